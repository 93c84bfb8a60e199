// The high-score window: its three ways of opening and what each does to
// the timers and the main window, the table it lists and the file it
// writes, the close steps, the publication link and the pointer over it.

#include "end_of_game_fixture.h"
#include "platform/geometry.h"
#include "platform/ui/design.h"
#include "platform/ui/pointer.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

namespace {

using results::Form4;

// Each test opens the window through app and reads its effects on the main window, the timers, the
// shared state and the record file. app->record() tells whether the window still exists: it must
// be null once the window has closed.
class Form4Test : public EndOfGameFixture {
protected:
    // The base fixture is set up first and torn down last, so it surrounds the two settings made
    // here. Both settings outlive a test: the default locale belongs to the whole process, and
    // TearDown() has to put each one back.
    void SetUp() override {
        EndOfGameFixture::SetUp();
        // Rows group the digits by the locale's separator: a comma here.
        localePrima = QLocale();
        // The default must be saved before this call, since QLocale() returns whatever default is
        // current. The expected rows, such as "01,040", depend on this choice.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::setScreenPointer(platform::Pointer::Default);
    }
    void TearDown() override {
        platform::setScreenPointer(platform::Pointer::Default);
        QLocale::setDefault(localePrima);
        EndOfGameFixture::TearDown();
    }

    // The table opened from the menu: unloaded, then shown modeless.
    Form4& vista() {
        // False asks for the modeless showing, so the call returns with the window still open and
        // the test can go on working with it.
        app->mostraRecord(false);
        Form4* f = app->record();
        // An EXPECT_ is used because ASSERT_ returns without a value and does not compile in a
        // function that returns a reference. The reference holds only until the window closes.
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // The file as the program writes it: these entries, then empty ones.
    static QByteArray fileRecord(const QByteArray& voci, int quante) {
        // quante has to be the number of entries already in voci, since the loop adds only what is
        // missing to reach kVociTabella. An empty entry has no name and a score of 0, and keeps
        // the space before the line end, because the tests compare whole files byte by byte.
        QByteArray testo = voci;
        for (int i = quante; i < results::kVociTabella; ++i)
            testo += ", 0 \r\n";
        return testo;
    }

    // The five controls that publish a score must be switched on or off together. Comparing them
    // as one vector checks them all, and a failure prints which position differs. The order is the
    // two boxes, the link, then the two labels.
    static std::vector<bool> pubblicazione(const Form4& f) {
        return {f.Text1->isEnabled(), f.Text2->isEnabled(), f.Label7->isEnabled(),
                f.Label4->isEnabled(), f.Label6->isEnabled()};
    }
    static const inline std::vector<bool> kAbilitata = {true, true, true, true, true};
    static const inline std::vector<bool> kDisabilitata = {false, false, false, false, false};

    QLocale localePrima;
};

// With no file and no matching entry, the table still fills up, selects its first entry and leaves
// publication off. Viewing must not create the file.
TEST_F(Form4Test, FromTheMenuTheTableShowsBesideTheRunningGame) {
    Form4& f = vista();
    EXPECT_TRUE(f.isVisible());
    // No modal widget is active here, so the main window's refusal of input comes from its being
    // disabled, not from modality. Closing therefore has to enable it again, which the end of the
    // test checks.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Hiscores Table"));
    // The game goes on, but the main window takes no input.
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_TRUE(form().Timer2->isActive());
    // The first view of a run without a file: 50 empty entries, nothing written.
    ASSERT_EQ(f.List1->count(), 51);
    // Row 0 of the list is the heading, so entry n stands in row n and 50 entries give 51 rows.
    // The same numbering holds for each currentRow() checked in these tests.
    EXPECT_EQ(f.List1->item(0)->text(), QStringLiteral(" N. - Giocatore    -  Punti"));
    // The name is padded to a fixed width and the score to five digits with the separator: 0 reads
    // 00,000 and 1040 reads 01,040.
    EXPECT_EQ(f.List1->item(50)->text(), QStringLiteral(" 50 -              -  00,000"));
    EXPECT_EQ(f.Label1->text(), QString());
    EXPECT_EQ(f.List1->currentRow(), 1);
    EXPECT_EQ(pubblicazione(f), kDisabilitata);
    EXPECT_FALSE(folder.exists(results::kNomeFileRecord));

    QTest::mouseClick(f.Command1, Qt::LeftButton);
    pump();
    EXPECT_EQ(app->record(), nullptr);
    EXPECT_TRUE(form().isEnabled());
    EXPECT_TRUE(form().Timer1->isActive());
}

TEST_F(Form4Test, TheWindowAndItsControlsAreAsDesigned) {
    Form4& f = vista();
    // At 1440 twips to the inch and 96 pixels to the inch, 15 twips make a pixel, so the window is
    // 515 by 412 pixels.
    EXPECT_EQ(f.size(), QSize(platform::twips(7725), platform::twips(6180)));
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // This is 8.25 points at 96 dots per inch: 8.25 * 96 / 72 = 11.
    EXPECT_EQ(f.font().pixelSize(), 11);
    EXPECT_TRUE(f.font().bold());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // A default QColor is invalid, and the loop tests isValid() to tell "nothing to compare" or
    // "transparent" from a real colour. noLabel is a filler in the same way: alignment is compared
    // for labels only.
    const QColor nero(Qt::black), nessuno;
    const Qt::Alignment centro = Qt::AlignCenter, destra = Qt::AlignRight | Qt::AlignTop,
                        sinistra = Qt::AlignLeft | Qt::AlignTop, noLabel;
    // One row describes one control. The fields that apply to a single kind of control are read
    // only in that kind's branch of the loop, so the other rows can hold 0, false or an empty
    // alignment there.
    struct Controllo {
        const char* nome;
        QWidget* w;
        const char* testo; // null: not checked (it shows the table's data)
        QColor fore, back; // fore invalid: not checked; back invalid: transparent
        double punti;
        bool grassetto, sottolineato;
        Qt::Alignment allineamento; // labels only
        bool bordo;
        bool abilitato;
        int massimo;                  // text boxes: their maximum length
        int left, top, width, height; // twips
    };
    // The rows describe the window as vista() opens it without a record file. That is why the
    // link, both boxes and their labels are expected disabled, and why texts that depend on the
    // data are null.
    const Controllo controlli[] = {
        {"Label3", f.Label3, "Il Verbagora : I migliori punteggi", nero, nessuno, 15.75, true,
         false, centro, false, true, 0, 390, 60, 6915, 435},
        {"Label1", f.Label1, nullptr, nero, QColor(0x00, 0xFF, 0xFF), 14.25, true, false, centro,
         true, true, 0, 390, 555, 3615, 375},
        {"Label2", f.Label2, "The Best", nero, QColor(0xFF, 0xFF, 0xFF), 15.75, true, false, centro,
         true, true, 0, 390, 930, 3615, 405},
        {"List1", f.List1, nullptr, nessuno, nessuno, 9, true, false, noLabel, false, true, 0, 420,
         1410, 3585, 3180},
        {"Command1", f.Command1, "&Chiudi", nessuno, nessuno, 36, true, false, noLabel, false, true,
         0, 4230, 570, 3075, 4035},
        {"Label5", f.Label5,
         "Se hai fatto il record massimo puoi cliccare il link sottostante, verrà aperta una "
         "finestra del browser che ti consentirà di pubblicare nella Rete il tuo risultato "
         "(Compila anche il campo E-Mail).",
         nero, nessuno, 8.25, false, false, sinistra, false, true, 0, 420, 4680, 6885, 495},
        {"Label4", f.Label4, "Mia E-Mail:", nero, nessuno, 8.25, false, false, destra, false, false,
         0, 420, 5190, 795, 315},
        {"Text2", f.Text2, nullptr, nessuno, nessuno, 8.25, false, false, noLabel, false, false, 40,
         1260, 5160, 3735, 315},
        {"Label6", f.Label6, "Note sul punteggio:", nero, nessuno, 8.25, false, false, destra,
         false, false, 0, 450, 5490, 795, 405},
        {"Text1", f.Text1, "Sono il migliore", nessuno, nessuno, 8.25, false, false, noLabel, false,
         false, 20, 1260, 5580, 2505, 315},
        {"Label7", f.Label7, "Registra record in Internet", QColor(0x00, 0x00, 0xC0), nessuno,
         14.25, false, true, sinistra, false, false, 0, 3870, 5580, 3495, 345},
    };
    for (const Controllo& c : controlli) {
        SCOPED_TRACE(c.nome);
        // A missing control ends the test here, because the checks that follow dereference the
        // pointer.
        ASSERT_NE(c.w, nullptr);
        EXPECT_EQ(c.w->geometry(), QRect(platform::twips(c.left), platform::twips(c.top),
                                         platform::twips(c.width), platform::twips(c.height)));
        // pixelSize() gives -1 for a font sized in points, so this also requires that the size was
        // set in pixels. Examples: 15.75 points give 21 pixels, 14.25 give 19 and 36 give 48.
        EXPECT_EQ(c.w->font().pixelSize(), static_cast<int>(std::lround(c.punti * 96 / 72)));
        EXPECT_EQ(c.w->font().bold(), c.grassetto);
        EXPECT_EQ(c.w->font().underline(), c.sottolineato);
        EXPECT_EQ(c.w->isEnabled(), c.abilitato);
        if (c.fore.isValid()) {
            EXPECT_EQ(c.w->palette().color(QPalette::Active, QPalette::WindowText), c.fore);
        }
        // The cast chooses the checks for the kind of control. The list matches none of the three
        // branches, so it gets only the common checks above and its own after the loop.
        if (auto* l = qobject_cast<QLabel*>(c.w)) {
            // A label paints its own background only when autoFillBackground() is set. A
            // transparent label must leave it off, whatever colour its palette holds.
            EXPECT_EQ(l->autoFillBackground(), c.back.isValid());
            if (c.back.isValid()) {
                EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::Window), c.back);
            }
            EXPECT_EQ(l->alignment(), c.allineamento);
            EXPECT_EQ(platform::hasSingleBorder(l), c.bordo);
            if (c.testo) {
                EXPECT_EQ(l->text(), QString::fromUtf8(c.testo));
            }
        } else if (auto* t = qobject_cast<QLineEdit*>(c.w)) {
            EXPECT_EQ(t->maxLength(), c.massimo);
            EXPECT_LE(t->text().size(), c.massimo);
            if (c.testo) {
                EXPECT_EQ(t->text(), QString::fromUtf8(c.testo));
            }
        } else if (auto* b = qobject_cast<QToolButton*>(c.w)) {
            // The text is compared with its ampersand, which marks the shortcut letter. A button's
            // row must always give a text, because it is used here without a null check.
            EXPECT_EQ(b->text(), QString::fromUtf8(c.testo));
        }
    }
    // While disabled, the publication labels show their text grey.
    const std::pair<const char*, const QLabel*> grigi[] = {
        {"Label7", f.Label7}, {"Label4", f.Label4}, {"Label6", f.Label6}};
    // The Disabled group is asked for by name, so the grey is checked whether or not the label is
    // disabled at that moment.
    for (const auto& [nome, w] : grigi) {
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::WindowText),
                  QColor(0x80, 0x80, 0x80))
            << nome;
    }
    EXPECT_FALSE(f.Text2->text().isEmpty());
    // Sorting by text would move the heading out of row 0 and break the match between row and
    // entry number. The order has to come from the scores alone.
    EXPECT_FALSE(f.List1->isSortingEnabled());
    // QFontInfo reports the font really in use, not the one requested. The columns are aligned
    // with spaces, which works only when all characters have the same width.
    EXPECT_TRUE(QFontInfo(f.List1->font()).fixedPitch());
    EXPECT_EQ(f.Command1->iconSize(), QSize(200, 200));
    EXPECT_EQ(f.Command1->toolTip(), QStringLiteral("Torna al gioco."));
    EXPECT_EQ(f.Label7->toolTip(),
              QStringLiteral(
                  "Clicca per registrare questo punteggio nella tabella mondiale su Internet"));
}

// Four ways of closing are each tried with two boards, so the window opens eight times. Whichever
// way is used, the window must be gone, the main window enabled and the clock set according to the
// first die's picture.
TEST_F(Form4Test, TheCloseStepsRunHoweverTheWindowCloses) {
    struct Modo {
        const char* nome;
        std::function<void(Form4&)> chiudi;
    };
    const Modo modi[] = {
        {"Chiudi", [](Form4& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
        {"The Best", [](Form4& f) { QTest::mouseClick(f.Label2, Qt::LeftButton); }},
        {"close box", [](Form4& f) { f.close(); }},
        {"unloaded by a caller", [this](Form4&) { app->scaricaRecord(); }},
    };
    // dado1 is the picture given to the first die before closing, and orologio is whether Timer1
    // must be running afterwards.
    struct Tavolo {
        const char* dado1;
        bool orologio;
    };
    // The clock stays off only while the board is covered.
    const Tavolo tavoli[] = {{"velImgA1.gif", true}, {"velDrin.gif", false}};
    for (const Modo& m : modi) {
        for (const Tavolo& t : tavoli) {
            SCOPED_TRACE(std::string(m.nome) + " " + t.dado1);
            Form4& f = vista();
            s().immaginiDadi[0] = QString::fromLatin1(t.dado1);
            // Opening from the menu leaves the clock running, so it is stopped by hand. If it runs
            // after the close, the close steps started it; with velDrin.gif it must stay stopped.
            form().Timer1->stop();
            m.chiudi(f);
            pump();
            EXPECT_EQ(app->record(), nullptr);
            EXPECT_EQ(form().Timer1->isActive(), t.orologio);
            EXPECT_TRUE(form().isEnabled());
        }
    }
}

TEST_F(Form4Test, EnterPressesChiudiWhenItHasTheFocus) {
    // First place: the publication boxes take the focus too.
    folder.write(results::kNomeFileRecord, "PROVA, 1200 \r\n");
    // Together with the file's only entry this makes the player's name and score match in first
    // place, which is what enables the publication boxes.
    s().punteggio = 1200;
    struct Caso {
        const char* nome;
        // The controls the focus moves to by Tab, in turn.
        std::vector<QWidget*> (*percorso)(Form4&);
        bool chiude;
    };
    const Caso casi[] = {
        {"Chiudi, as it opens", [](Form4&) { return std::vector<QWidget*>{}; }, true},
        {"the list", [](Form4& f) { return std::vector<QWidget*>{f.List1}; }, false},
        {"the note box", [](Form4& f) { return std::vector<QWidget*>{f.Text1}; }, false},
        {"Chiudi, back from the e-mail box",
         [](Form4& f) {
             // The focus has to leave the button and come back, so this case shows that Enter
             // works on regained focus and not only on the focus given at opening.
             return std::vector<QWidget*>{f.Text2, f.Command1};
         },
         true},
    };
    // A case that does not close the window leaves it open for the next vista(), which must again
    // come up with the focus on the button.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Form4& f = vista();
        // Tab skips disabled controls, so without this the cases that move to a box could not
        // reach it.
        ASSERT_TRUE(f.Text1->isEnabled());
        // It opens with the focus on "Chiudi", as the time-up window on "OK".
        attiva(&f);
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        for (QWidget* w : c.percorso(f))
            fuocoCon(&f, w);
        // The key goes to whichever widget has the focus, as a real key press would, so the
        // outcome depends on the path taken and not on a widget picked here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (c.chiude) {
            // The close may finish after the key event has returned, hence the wait of up to five
            // seconds, which ends as soon as record() is null. From then on f refers to a
            // destroyed window, so only the main window is read.
            EXPECT_TRUE(QTest::qWaitFor([&] { return app->record() == nullptr; }, 5000));
            EXPECT_TRUE(form().isEnabled());
        } else {
            pump();
            EXPECT_EQ(app->record(), &f);
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(form().isEnabled());
        }
    }
}

// At game over the table is modal and the timers stand still, unlike the opening from the menu.
// The lambda runs while the table is open, and the checks after it see the state once it has
// closed.
TEST_F(Form4Test, GameOverAboveOneThousandRecordsTheScoreThenDealsTheNextBoard) {
    punti(1040, 200);
    // This is a copy, so it still holds the finished game's board when the next one is dealt.
    const auto tavoloPrima = s().immaginiDadi;
    const bool mostrato = tempoScaduto({}, [&](Form4& f) {
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        EXPECT_FALSE(form().isEnabled());
        // Loading the window uses up the new-record flag, and the entry is already in the file
        // while the table is still on screen.
        EXPECT_FALSE(s().nuovoRecord);
        EXPECT_EQ(folder.read(results::kNomeFileRecord), fileRecord("PROVA, 1040 \r\n", 1));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("PROVA"));
        EXPECT_EQ(f.List1->item(1)->text(), QStringLiteral(" 01 - PROVA        -  01,040"));
        EXPECT_EQ(f.List1->currentRow(), 1);
        EXPECT_EQ(pubblicazione(f), kAbilitata);
        // The board of the game just ended stays until the window closes.
        EXPECT_EQ(s().immaginiDadi, tavoloPrima);
    });
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(app->record(), nullptr);
    // Closing the table lets game over continue: a different board is dealt, the score returns to
    // 0 and both timers start again.
    EXPECT_NE(s().immaginiDadi, tavoloPrima);
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_TRUE(form().isEnabled());
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_TRUE(form().Timer2->isActive());
}

// The limit at game over is strict: 1040 is recorded above, 1000 is not. The exit command in the
// next test does record 1000.
TEST_F(Form4Test, GameOverAtExactlyOneThousandShowsNoTable) {
    punti(1000, 200);
    EXPECT_FALSE(tempoScaduto());
    EXPECT_FALSE(folder.exists(results::kNomeFileRecord));
}

TEST_F(Form4Test, TheExitCommandsShowingStopsEverythingAsItLoads) {
    punti(1000, 200);
    // The exit command's steps for a score above 999, with the clock found
    // running again when the window loads.
    form().Timer2->stop();
    form().Timer1->stop();
    // The flag must be set before the window loads, since loading reads and clears it. The window
    // is unloaded next so that the showing below really loads it afresh.
    s().nuovoRecord = true;
    app->scaricaRecord();
    s().fineGioco = true;
    // With both timers running again just before the showing, finding them stopped inside it
    // proves that loading the window stopped them, not the two stops above.
    form().Timer1->start();
    form().Timer2->start();
    bool mostrato = false;
    // The handler is registered before the showing because mostraRecord(true) is modal and returns
    // only after the window closes. The handler must therefore close it, which its last line does.
    onNextModal([&](QWidget* w) {
        mostrato = true;
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        EXPECT_FALSE(s().fineGioco);
        EXPECT_FALSE(s().nuovoRecord);
        EXPECT_EQ(folder.read(results::kNomeFileRecord), fileRecord("PROVA, 1000 \r\n", 1));
        static_cast<Form4*>(w)->Command1_Click();
    });
    app->mostraRecord(true);
    EXPECT_TRUE(mostrato);
}

TEST_F(Form4Test, AGameEndingWhileTheMenusTableIsOpen) {
    // With a record the open table is unloaded, its close steps run, and the
    // record showing follows with the timers stopped.
    QPointer<Form4> aperta = &vista();
    punti(1200, 100);
    EXPECT_TRUE(tempoScaduto({}, [&](Form4& f) {
        // The record is shown in a newly loaded window, not in the one the menu had opened.
        EXPECT_NE(&f, aperta.data());
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().isEnabled());
    }));
    // A QPointer becomes null when its object is destroyed, so this proves that the first window
    // was deleted and not just hidden.
    EXPECT_TRUE(aperta.isNull());
    EXPECT_TRUE(form().isEnabled());

    // Without one it stays open, and the next game runs behind it.
    aperta = &vista();
    // 600 is below the limit, so game over neither unloads the open table nor shows another. The
    // main window stays disabled because that table is still open, while its clock runs for the
    // new game.
    punti(600, 100);
    EXPECT_FALSE(tempoScaduto());
    EXPECT_EQ(app->record(), aperta.data());
    EXPECT_TRUE(aperta->isVisible());
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(form().Timer1->isActive());
}

TEST_F(Form4Test, ARecordIsSortedInAndTheFileRewrittenByteForByte) {
    folder.write(results::kNomeFileRecord, "ANNA, 2000 \r\nBRUNO, 1500 \r\n");
    // 1800 falls between 2000 and 1500, so the new entry takes row 2 and BRUNO moves down to row
    // 3. Second place is still good enough for publication.
    punti(1800, 100);
    EXPECT_TRUE(tempoScaduto({}, [](Form4& f) {
        EXPECT_EQ(f.Label1->text(), QStringLiteral("ANNA"));
        EXPECT_EQ(f.List1->item(2)->text(), QStringLiteral(" 02 - PROVA        -  01,800"));
        EXPECT_EQ(f.List1->item(3)->text(), QStringLiteral(" 03 - BRUNO        -  01,500"));
        EXPECT_EQ(f.List1->currentRow(), 2);
        EXPECT_EQ(pubblicazione(f), kAbilitata);
    }));
    EXPECT_EQ(folder.read(results::kNomeFileRecord),
              fileRecord("ANNA, 2000 \r\nPROVA, 1800 \r\nBRUNO, 1500 \r\n", 3));
}

TEST_F(Form4Test, ThePlayersEntrySelectsItsRowAndFirstOrSecondMayBePublished) {
    // riga is the row that must be selected, which is also 1 when nothing matches. pubblica is
    // therefore true only for a real match in row 1 or 2: two equal entries select row 2 and allow
    // it, while a match in row 3 does not.
    struct Caso {
        const char* file;
        const char* nome;
        qint32 punteggio;
        int riga;
        bool pubblica;
    } casi[] = {
        // The last matching entry wins.
        {"PROVA, 1200 \r\nPROVA, 1200 \r\n", "PROVA", 1200, 2, true},
        {"ANNA, 1300 \r\nPROVA, 1200 \r\nPROVA, 1200 \r\n", "PROVA", 1200, 3, false},
        // Name and score must both match, letter case included.
        {"prova, 1200 \r\n", "PROVA", 1200, 1, false},
        {"PROVA, 1200 \r\n", "PROVA", 1100, 1, false},
        // An empty name with no points matches every empty entry.
        {"", "", 0, 50, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        // These variables belong to app and outlive the window. They are reset so that each case
        // starts from the file written for it and not from what an earlier case left.
        app->form4Vars = {};
        folder.write(results::kNomeFileRecord, c.file);
        form().Text1->setText(QString::fromLatin1(c.nome));
        // The score is set directly, with no game over, so the table only looks for a matching
        // entry and must not add one.
        s().punteggio = c.punteggio;
        Form4& f = vista();
        EXPECT_EQ(f.List1->currentRow(), c.riga);
        EXPECT_EQ(pubblicazione(f), c.pubblica ? kAbilitata : kDisabilitata);
        // A view writes nothing.
        EXPECT_EQ(folder.read(results::kNomeFileRecord), QByteArray(c.file));
        f.Command1_Click();
        pump();
    }
}

TEST_F(Form4Test, TheLinkOpensTheScorePageWithTheValuesEncoded) {
    // The duration reappears as Tempo=60 in the expected address.
    s().durataPartita = 60;
    punti(1500, 100);
    EXPECT_TRUE(tempoScaduto({}, [&](Form4& f) {
        f.Text1->setText(QStringLiteral(" Ciao a tutti! "));
        f.Text2->setText(QStringLiteral("a b@c.it"));
        QTest::mouseClick(f.Label7, Qt::LeftButton);
        // The second click shows that the link stays usable after the first: each click must open
        // the page, giving two targets below.
        QTest::mouseClick(f.Label7, Qt::LeftButton);
        // The window stays as it was.
        EXPECT_TRUE(f.isVisible());
        // The encoding works on a copy, so the box keeps the text as it was typed, spaces
        // included.
        EXPECT_EQ(f.Text1->text(), QStringLiteral(" Ciao a tutti! "));
    }));
    const QRegularExpression indirizzo(QStringLiteral(
        "^https://verbagora\\.example/verbagora\\.asp\\?Nome=PROVA&programma=Verbagora_[A-Z]{3}"
        "&data=\\d\\d-\\d\\d-\\d{4}&punti=1500&Tempo=60&Note=Ciao_a_tutti_&E_MAIL=a%20b%40c\\.it"
        "&ora=\\d\\d%3A\\d\\d&Language=1$"));
    ASSERT_EQ(services.desktop.targets.size(), 2);
    // The pattern covers the whole address from start to end. Date, time and the three letters
    // after the programme name are matched by shape only, since they are not fixed by the test.
    for (const QString& t : services.desktop.targets)
        EXPECT_TRUE(indirizzo.match(t).hasMatch()) << t.toStdString();
}

// Without a matching entry the view leaves the link disabled, and a click on it must not reach the
// desktop service.
TEST_F(Form4Test, ADisabledLinkOpensNothing) {
    Form4& f = vista();
    ASSERT_FALSE(f.Label7->isEnabled());
    QTest::mouseClick(f.Label7, Qt::LeftButton);
    EXPECT_TRUE(services.desktop.targets.isEmpty());
}

TEST_F(Form4Test, TheHandOverTheLinkTheArrowOverTheBackgroundAndTheBoxes) {
    folder.write(results::kNomeFileRecord, "PROVA, 1200 \r\n");
    s().punteggio = 1200;
    Form4& f = vista();
    ASSERT_TRUE(f.Label7->isEnabled());
    // Sends one mouse move straight to the widget, without moving the real pointer, and returns
    // the pointer in force afterwards. The result also depends on the moves before it, because a
    // control with no handler leaves the pointer unchanged.
    const auto muovi = [](QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        return platform::screenPointer();
    };
    using platform::Pointer;
    EXPECT_EQ(muovi(f.Label7, {5, 5}), Pointer::Custom);
    // The hand of the main window, with its hot spot at the fingertip.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(14, 7));
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage(),
              form().Picture4->pixmap().toImage());
    // A control without a pointer handler keeps the hand.
    EXPECT_EQ(muovi(f.List1->viewport(), {5, 5}), Pointer::Custom);
    EXPECT_EQ(muovi(f.Label1, {5, 5}), Pointer::Custom);
    EXPECT_EQ(muovi(f.Text1, {5, 5}), Pointer::Arrow);
    // The move back to the link restores the hand, so that the arrow over the next control is a
    // real change and not left over from the previous one.
    EXPECT_EQ(muovi(f.Label7, {5, 5}), Pointer::Custom);
    EXPECT_EQ(muovi(f.Text2, {5, 5}), Pointer::Arrow);
    EXPECT_EQ(muovi(f.Label7, {5, 5}), Pointer::Custom);
    EXPECT_EQ(muovi(&f, {2, 2}), Pointer::Arrow);
    // A disabled link takes no mouse events.
    f.Label7->setEnabled(false);
    // The move before this one left the arrow, so a disabled link that still handled the event
    // would show up as the hand.
    EXPECT_EQ(muovi(f.Label7, {5, 5}), Pointer::Arrow);
}

} // namespace
