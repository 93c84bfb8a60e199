// The time-up window: what each game end shows, plays and counts, the
// history of the run, the computer's persona, and its two ways out.

#include "end_of_game_fixture.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/ui/design.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

namespace {

using results::Form2;

// The tests set the scores with punti() and then call tempoScaduto(), which lets the real clock
// tick end the game and runs the given lambda while the time-up window is open. When the lambda
// returns, the fixture clicks "&OK" itself, so checks on the open window belong inside the lambda
// and checks on the next game after the call.
class Form2Test : public EndOfGameFixture {};

TEST_F(Form2Test, EachGameEndShowsItsOutcomeAndAppendsItsRow) {
    struct Caso {
        qint32 giocatore, computer;
        const char* vincitore;
        const char* suono;
        // The counts expected after this game, not the change it makes; they depend on the rows
        // above, so rows cannot be moved or removed alone.
        const char *vinte, *perse, *pari;
        const char* riga;
    };
    // One run: the counts and the history grow game by game. A score above
    // 32767 is shown and compared whole.
    const Caso casi[] = {
        {120, 80, "Ha vinto PROVA!", "collapse.wav", " 1", " 0", " 0",
         "  1) PROVA  120   Computer   80"},
        {80, 120, "Ha vinto (Computer)", "explode2.wav", " 1", " 1", " 0",
         "  2) PROVA   80   Computer  120"},
        {0, 0, "Partita PARI!", "SND0012.WAV", " 1", " 1", " 1", "  3) PROVA    0   Computer    0"},
        {500, 500, "Partita PARI!", "SND0012.WAV", " 1", " 1", " 2",
         "  4) PROVA  500   Computer  500"},
        {40000, 39999, "Ha vinto PROVA!", "collapse.wav", " 2", " 1", " 2",
         "  5) PROVA40000   Computer39999"},
    };
    // The window and its position from the first game end, against which the later ones are
    // compared.
    Form2* primo = nullptr;
    QPoint posto;
    int partita = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        ++partita;
        // Set again for each game, because closing the window deals a new board and puts the score
        // back to 0.
        punti(c.giocatore, c.computer);
        // The fake sound service gathers events across games; emptying it lets the check below
        // demand this outcome's sound and no other.
        services.sound.events.clear();
        tempoScaduto([&](Form2& f) {
            // Loaded at the first game end and kept, in its place, for the run.
            if (!primo) {
                primo = &f;
                posto = f.pos();
            }
            EXPECT_EQ(&f, primo);
            EXPECT_EQ(f.pos(), posto);
            // Both timers must stand still while the window is open, or game time would run on
            // behind it.
            EXPECT_FALSE(form().Timer1->isActive());
            EXPECT_FALSE(form().Timer2->isActive());
            EXPECT_EQ(f.Label1->text(), QString::fromUtf8(c.vincitore));
            EXPECT_EQ(f.Label3[0]->text(), QStringLiteral("PROVA"));
            EXPECT_EQ(f.Label4[0]->text(), QString::number(c.giocatore));
            EXPECT_EQ(f.Label4[1]->text(), QString::number(c.computer));
            EXPECT_EQ(services.sound.events, QStringList{QString::fromLatin1(c.suono)});
            EXPECT_EQ(f.Label9->text(), QString::fromLatin1(c.vinte));
            EXPECT_EQ(f.Label10->text(), QString::fromLatin1(c.perse));
            EXPECT_EQ(f.Label11->text(), QString::fromLatin1(c.pari));
            // Fatal, because the next line dereferences the row at partita - 1. It leaves just the
            // lambda, so the fixture still closes the window.
            ASSERT_EQ(f.List1->count(), partita);
            EXPECT_EQ(f.List1->item(partita - 1)->text(), QString::fromLatin1(c.riga));
            // The newest row is the current one, which other tests rely on when they read
            // currentItem().
            EXPECT_EQ(f.List1->currentRow(), partita - 1);
        });
        // "&OK" hides it; the next board is dealt and both timers run.
        ASSERT_NE(app->tempoScaduto(), nullptr);
        EXPECT_FALSE(app->tempoScaduto()->isVisible());
        // The score belongs to one game and starts again, while the counts and the history belong
        // to the run.
        EXPECT_EQ(s().punteggio, 0);
        EXPECT_TRUE(form().Timer1->isActive());
        EXPECT_TRUE(form().Timer2->isActive());
    }
    // Two won, one lost and two drawn.
    EXPECT_EQ(app->form2Vars.statPartite, 5);
}

TEST_F(Form2Test, TheComputerIsNamedByTheTickedLevelAndKeepsTheLastName) {
    // The order of the cases matters: the first has no level and no earlier name, while the last
    // has no level either but must keep the name set by the case before it.
    struct Caso {
        std::vector<QAction*> spuntate;
        const char* persona;
    } casi[] = {
        {{}, "(Computer)"},
        {{form().MenuExpert, form().MenuMedio}, "Zolt (CPU)"},
        {{form().MenuBim}, "Bimbolo (CPU)"},
        {{}, "Bimbolo (CPU)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.persona);
        // Sets the items both ways, so a tick left from the previous case is removed.
        for (QAction* voce : form().vociLivello())
            voce->setChecked(std::find(c.spuntate.begin(), c.spuntate.end(), voce) !=
                             c.spuntate.end());
        // The computer wins each time, so its persona also appears in the winner line.
        punti(40, 60);
        tempoScaduto([&](Form2& f) {
            EXPECT_EQ(f.Label3[1]->text(), QString::fromLatin1(c.persona));
            EXPECT_EQ(f.Label1->text(),
                      QStringLiteral("Ha vinto ") + QString::fromLatin1(c.persona));
            // The history always says "Computer".
            EXPECT_TRUE(
                f.List1->currentItem()->text().endsWith(QStringLiteral("   Computer   60")));
        });
    }
}

TEST_F(Form2Test, TheScoresHaveADarkBorder) {
    punti(300, 100);
    tempoScaduto([](Form2& f) {
        // The window is painted into an image, so the test sees the drawn result and not just the
        // properties of the labels.
        const QImage visto = f.grab().toImage();
        // The left and top edges of each score, yellow text on red or blue.
        const struct {
            const char* nome;
            // A position in the window's own coordinates; if the score labels move in the design,
            // these points have to move with them.
            QPoint bordo;
        } bordi[] = {
            {"left edge, player", QPoint(154, 58)},
            {"top edge, player", QPoint(170, 48)},
            {"left edge, computer", QPoint(210, 58)},
            {"top edge, computer", QPoint(230, 48)},
        };
        for (const auto& p : bordi) {
            SCOPED_TRACE(p.nome);
            // Colours are compared as "#rrggbb" text, which makes a failure readable.
            EXPECT_EQ(visto.pixelColor(p.bordo).name().toStdString(),
                      platform::kColoreCornice.name().toStdString());
        }
    });
}

TEST_F(Form2Test, ThePlayerIsDarkRedTheComputerDarkBlueTheDrawsGreen) {
    punti(300, 100);
    tempoScaduto([](Form2& f) {
        // trasparente is left default-constructed and therefore invalid; in the table below it
        // stands for a label without a background of its own.
        const QColor nero(Qt::black), giallo(0xFF, 0xFF, 0x00), rosso(0xC0, 0x00, 0x00),
            blu(0x00, 0x00, 0xC0), verde(0x00, 0x80, 0x00), trasparente;
        const struct {
            const char* nome;
            const QLabel* label;
            QColor fore, back;
        } etichette[] = {
            {"Label1, the winner", f.Label1, nero, trasparente},
            {"Label3(0), the player's name", f.Label3[0], rosso, trasparente},
            {"Label4(0), the player's score", f.Label4[0], giallo, rosso},
            {"Label4(1), the computer's score", f.Label4[1], giallo, blu},
            {"Label3(1), the computer's persona", f.Label3[1], blu, trasparente},
            {"Label5, the heading", f.Label5, nero, trasparente},
            {"Label6, won", f.Label6, giallo, rosso},
            {"Label9, won", f.Label9, giallo, rosso},
            {"Label7, lost", f.Label7, giallo, blu},
            {"Label10, lost", f.Label10, giallo, blu},
            {"Label8, drawn", f.Label8, giallo, verde},
            {"Label11, drawn", f.Label11, giallo, verde},
            {"Label2, the question", f.Label2, nero, trasparente},
        };
        for (const auto& e : etichette) {
            SCOPED_TRACE(e.nome);
            const QPalette& p = e.label->palette();
            EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText).name().toStdString(),
                      e.fore.name().toStdString());
            // A plain label paints its palette's Window colour only when this flag is on, so the
            // flag has to agree with whether a background is expected.
            EXPECT_EQ(e.label->autoFillBackground(), e.back.isValid());
            // Without a filled background the Window colour is never painted, so its value is not
            // checked.
            if (e.back.isValid()) {
                EXPECT_EQ(p.color(QPalette::Active, QPalette::Window).name().toStdString(),
                          e.back.name().toStdString());
            }
        }
    });
}

TEST_F(Form2Test, TheIconIsDrawnAtItsDesignSizeClearOfThePersonaAndTheHistory) {
    // "Genialdo (CPU)" has the most letters of the persona names, which puts the label beside the
    // icon at its fullest.
    form().MenuExpert->setChecked(true);
    punti(300, 100);
    tempoScaduto([](Form2& f) {
        // The position is given in twips and converted, while the size of 32 by 32 is already in
        // pixels.
        const QRect disegno(platform::twips(5430), platform::twips(180), 32, 32);
        EXPECT_TRUE(f.Picture3->geometry() == disegno)
            << "at " << f.Picture3->x() << "," << f.Picture3->y() << " " << f.Picture3->width()
            << " x " << f.Picture3->height();
        // Drawn with the icon and without: the icon changes its own place
        // and nothing of the controls beside it.
        const QImage con = f.grab().toImage();
        // Hiding the icon and painting again leaves the icon as the one difference between the two
        // images.
        f.Picture3->hide();
        const QImage senza = f.grab().toImage();
        f.Picture3->show();
        const QRect icona = f.Picture3->geometry();
        // Here the two images must differ: if the icon's area looked the same with and without it,
        // nothing would have been drawn there.
        EXPECT_FALSE(con.copy(icona) == senza.copy(icona)) << "no icon drawn";
        const std::pair<const char*, QWidget*> accanto[] = {{"the persona", f.Label3[1]},
                                                            {"the history", f.List1}};
        // For the neighbours the test is the reverse: were they overlapped by the icon, their
        // areas would change when it is hidden.
        for (const auto& [nome, w] : accanto) {
            SCOPED_TRACE(nome);
            EXPECT_TRUE(con.copy(w->geometry()) == senza.copy(w->geometry()))
                << "covered by the icon";
        }
    });
}

TEST_F(Form2Test, TheHistoryAsksForCourierAFixedPitchFace) {
    punti(300, 100);
    tempoScaduto([](Form2& f) {
        // The face the design names; the font configuration maps it to a
        // fixed-pitch face, so the columns of the rows line up.
        EXPECT_EQ(f.List1->font().family().toStdString(), "Courier");
        // font() gives the face that was asked for; QFontInfo gives the one actually used, and
        // that is the one that must be fixed-pitch.
        const QFontInfo reso(f.List1->font());
        EXPECT_TRUE(reso.fixedPitch()) << reso.family().toStdString();
    });
}

TEST_F(Form2Test, AnEmptyNameWinsWithNothingBeforeTheMark) {
    // The fixture starts the game with PROVA in this box, so it has to be emptied before the tick
    // that ends the game.
    form().Text1->setText(QString());
    punti(200, 100);
    tempoScaduto([](Form2& f) {
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Ha vinto !"));
        EXPECT_EQ(f.Label3[0]->text(), QString());
        // With no name, the five-character score column follows directly after "  1) ".
        EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("  1)   200   Computer  100"));
    });
}

TEST_F(Form2Test, ANoticeStillShowingIsClosed) {
    app->avvisa(QStringLiteral("BENE!"), QStringLiteral("Complimenti, parola accettata!"),
                QStringLiteral("testo"));
    ASSERT_NE(app->avviso(), nullptr);
    punti(300, 100);
    // Checked while the time-up window is open, so the notice has to be gone by then and not
    // merely after "&OK". The assertion before the tick proves there was a notice to close.
    tempoScaduto([&](Form2&) { EXPECT_EQ(app->avviso(), nullptr); });
}

TEST_F(Form2Test, OnlyItsButtonsLeaveIt) {
    punti(300, 100);
    tempoScaduto([](Form2& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Tempo scaduto"));
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        // Qt delivers shortcuts such as Alt+O to the active window, so the window is made active
        // before the keys are sent.
        QApplication::setActiveWindow(&f);
        // A plain QDialog closes on Escape; this window must stay, since leaving it means choosing
        // between the next game and the end of the program.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        // Alt+O is "&OK", which presses the button for a moment first.
        QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
        // Waits instead of checking at once, because the button stays pressed for a moment before
        // its click hides the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 2000));
    });
}

TEST_F(Form2Test, EnterPressesTheButtonThatHasTheFocus) {
    struct Caso {
        const char* nome;
        // A pointer to member lets the table name a button before any window exists; it is applied
        // to the open window as f.*c.pulsante.
        QToolButton* Form2::*pulsante;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        bool fine; // the program ends; else the next game runs
    };
    const Caso casi[] = {
        {"Return on OK", &Form2::Command1, Qt::Key_Return, Qt::NoModifier, false},
        {"keypad Enter on OK", &Form2::Command1, Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Return on Annulla", &Form2::Command2, Qt::Key_Return, Qt::NoModifier, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        punti(300, 100);
        // A copy of the board's pictures, kept to prove afterwards that a new board was dealt.
        const auto tavoloPrima = s().immaginiDadi;
        bool nascosta = false;
        tempoScaduto([&](Form2& f) {
            fuocoCon(&f, f.*c.pulsante);
            // The key goes to whichever widget has the focus, not to the button by name, so the
            // test shows that focus decides what Enter presses.
            QWidget* fuoco = QApplication::focusWidget();
            // In the child the hook is cleared so that ending the program really exits, with
            // status 0. If the key did nothing, the child would reach _Exit(3) and the expected
            // status would not match.
            if (c.fine) {
                // The end of the program is the real one, in a child
                // process; the key presses the button at once. The child
                // paints nothing: the painting threads stay in the parent.
                EXPECT_EXIT(
                    {
                        platform::setEndProgramHook({});
                        QTest::keyClick(fuoco, c.tasto, c.modificatori);
                        std::_Exit(3);
                    },
                    ::testing::ExitedWithCode(0), "");
                // The key was pressed in the child alone, so in this process the window is still
                // open and the fixture's own click on "&OK" closes it.
                return;
            }
            QTest::keyClick(fuoco, c.tasto, c.modificatori);
            // Stored and checked after the tick, when the next game is running.
            nascosta = QTest::qWaitFor([&] { return !f.isVisible(); }, 5000);
        });
        if (!c.fine) {
            EXPECT_TRUE(nascosta);
            EXPECT_NE(s().immaginiDadi, tavoloPrima);
            EXPECT_TRUE(form().Timer1->isActive());
            EXPECT_TRUE(form().Timer2->isActive());
        }
    }
}

TEST_F(Form2Test, AnnullaEndsTheProgramAndClosesEveryFile) {
    punti(1500, 100);
    // Ends a game the normal way first, so the window exists, hidden, before its button is used.
    tempoScaduto();
    Form2* f = app->tempoScaduto();
    ASSERT_NE(f, nullptr);
    folder.write(QStringLiteral("dati.txt"), "riga\r\n");
    // A file is left open on a free number, giving the end of the program something to close.
    const int numero = platform::freeFile();
    platform::openFile(numero, QStringLiteral("dati.txt"), platform::FileMode::Input);
    try {
        // Called directly and not through a click, so ProgramEnded comes straight to this try
        // block. Returning normally counts as a failure.
        f->Command2_Click();
        ADD_FAILURE() << "the program went on";
    } catch (const platform::ProgramEnded& fine) {
        EXPECT_EQ(fine.status, 0);
    }
    // The number is still known here, which shows that the file was closed on the way out and not
    // by this test.
    EXPECT_FALSE(platform::isOpen(numero));
}

} // namespace
