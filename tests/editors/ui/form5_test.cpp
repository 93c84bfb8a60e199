// The personal-vocabulary editor's window: its load and its two modes, the
// confirmation of a new word, delete, help, the return to the game with its
// file and the close box that drops the changes.

#include "editor_window_fixture.h"
#include "editors/editor_fixture.h"
#include "editors/ui/form5.h"
#include "platform/ui/pointer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

using editors::Form5;

class Form5Test : public EditorWindowFixture {
protected:
    void SetUp() override {
        EditorWindowFixture::SetUp();
        // The vocabulary starts unsorted and in lower case, so the sorted upper-case file that a
        // return to the game writes can be told from one that was left alone.
        folder.write(QStringLiteral("VeldPriv.1"), "zorba\r\nabaco\r\nmelo\r\n");
    }

    // Builds the window directly and leaves it hidden, so a test can drive it without a modal
    // loop. form5Vars belongs to the app and outlasts the window, which is how the rules text
    // survives from one window to the next.
    std::unique_ptr<Form5> apri() { return std::make_unique<Form5>(*app, app->form5Vars); }

    static QStringList righe(const Form5& f) {
        QStringList parole;
        for (int r = 0; r < f.List1->model()->rowCount(); ++r)
            parole << f.List1->model()->index(r, 0).data().toString();
        return parole;
    }
    static void scegli(Form5& f, int riga) {
        f.List1->setCurrentIndex(f.List1->model()->index(riga, 0));
    }
    // Tells the mode from two independent signs, the entry fields on view and the three list
    // buttons disabled, and fails the test if they disagree. isVisibleTo is needed because a
    // window from apri may not be shown, and isVisible would then be false for its children. Help
    // stays enabled in both modes.
    static bool inInserimento(const Form5& f) {
        const bool mostrati = f.Text1->isVisibleTo(&f) && f.Label1->isVisibleTo(&f) &&
                              f.Command3d4->isVisibleTo(&f) && !f.Label2->isVisibleTo(&f);
        const bool spenti =
            !f.Command3d1->isEnabled() && !f.Command3d2->isEnabled() && !f.Command3d3->isEnabled();
        EXPECT_EQ(mostrati, spenti) << "a mode halfway";
        EXPECT_TRUE(f.Command3d5->isEnabled());
        return mostrati;
    }
};

TEST_F(Form5Test, LoadListsTheLinesUpperCasedAndSelectsTheFirst) {
    // A blank line becomes an empty entry, which sorts first, and a last line ended by a line feed
    // alone is still read as one.
    folder.write(QStringLiteral("VeldPriv.1"), "zorba\r\n\r\nabaco\n");
    // An open notice and an open dictionary file are set up as leftovers; opening the editor has
    // to close both.
    app->avvisa(QStringLiteral("INFO!"), QStringLiteral("Prova"), QStringLiteral("testo"));
    ASSERT_NE(app->avviso(), nullptr);
    platform::openFile(platform::freeFile(), shared::nomeDizionario(1), platform::FileMode::Binary);

    auto f = apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Edit vocabolario personale"));
    EXPECT_EQ(app->avviso(), nullptr);
    EXPECT_TRUE(nessunFileAperto());
    EXPECT_EQ(righe(*f), (QStringList{"", "ABACO", "ZORBA"}));
    EXPECT_EQ(f->voceSelezionata(), 0);
    EXPECT_FALSE(inInserimento(*f));
    EXPECT_EQ(f->Text1->maxLength(), 10);
}

TEST_F(Form5Test, AMissingFileIsCreatedEmptyAndNothingIsSelected) {
    folder.remove(QStringLiteral("VeldPriv.1"));
    auto f = apri();
    EXPECT_TRUE(folder.exists(QStringLiteral("VeldPriv.1")));
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), QByteArray());
    EXPECT_TRUE(righe(*f).isEmpty());
    EXPECT_EQ(f->voceSelezionata(), -1);
    // With an empty list the delete button gives this message, not the one about selecting a word
    // first that it shows when words are present.
    f->Command3d3_Click();
    EXPECT_EQ(services.messages.texts,
              QStringList{"Non ci sono parole da cancellare dal vocabolario privato!"});
}

TEST_F(Form5Test, ConfirmationShowsItsMessageAndLeavesTheModeItSays) {
    const QString domanda =
        QStringLiteral("La parola deve essere composta da 3 a 10 caratteri, vuoi continuare?");
    struct Caso {
        const char* nome;
        const char* testo;
        // Holds a value just for the two short words, true for OK and false for Cancel; the other
        // cases leave no answer queued.
        std::optional<bool> risposta; // to the short-word question
        QStringList messaggi;
        bool restaInserimento;
        QStringList lista;
    };
    const QStringList prima = {"ABACO", "MELO", "ZORBA"};
    const Caso casi[] = {
        {"empty", "", {}, {}, false, prima},
        {"short, OK keeps the text", "ab", true, {domanda}, true, prima},
        {"short, Cancel", "ab", false, {domanda}, false, prima},
        {"a digit",
         "ca1",
         {},
         {"Sono stati utilizzati uno o più caratteri non contemplati "
          "dall'alfabeto italiano oppure caratteri numerici!"},
         false,
         prima},
        {"a letter outside Italian",
         "jazz",
         {},
         {"Sono stati utilizzati uno o più caratteri non "
          "contemplati dall'alfabeto italiano oppure "
          "caratteri numerici!"},
         false,
         prima},
        {"in the dictionary",
         "Casa",
         {},
         {"Parola già inserita nel vocabolario generale!"},
         false,
         prima},
        {"in the list, typed in lower case",
         "zorba",
         {},
         {"Parola già inserita nel vocabolario personale!"},
         false,
         prima},
        {"new", "Bosco", {}, {}, false, {"ABACO", "BOSCO", "MELO", "ZORBA"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.messages.texts.clear();
        if (c.risposta)
            services.messages.answer(*c.risposta);
        auto f = apri();
        // ZORBA is last, so BOSCO goes in above it and moves it from row 2 to row 3; a selection
        // kept by row number would end on MELO.
        scegli(*f, 2);
        f->Command3d2_Click();
        ASSERT_TRUE(inInserimento(*f));
        EXPECT_EQ(f->focusWidget(), f->Text1);
        f->Text1->setText(QString::fromUtf8(c.testo));
        f->Command3d4_Click();
        EXPECT_EQ(services.messages.texts, c.messaggi);
        EXPECT_EQ(inInserimento(*f), c.restaInserimento);
        if (c.restaInserimento) {
            EXPECT_EQ(f->Text1->text(), QString::fromUtf8(c.testo));
        }
        EXPECT_EQ(righe(*f), c.lista);
        // The selection stays on its word wherever the new one went.
        EXPECT_EQ(righe(*f).value(f->voceSelezionata()), "ZORBA");
        // Confirming changes the list alone; the file waits for the return button, also after a
        // word was added.
        EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "zorba\r\nabaco\r\nmelo\r\n");
    }
}

TEST_F(Form5Test, EnterConfirmsAndEscLeavesTheEntryWithoutClosing) {
    auto f = apri();
    f->show();
    f->Command3d2_Click();
    QTest::keyClicks(f->Text1, QStringLiteral("bosco"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_FALSE(inInserimento(*f));
    EXPECT_TRUE(righe(*f).contains("BOSCO"));

    f->Command3d2_Click();
    EXPECT_TRUE(f->Text1->text().isEmpty()) << "each entry starts empty";
    // Two letters would raise the short-word question on a confirmation, so the empty message list
    // at the end shows that Esc skips the check.
    QTest::keyClicks(f->Text1, QStringLiteral("xy"));
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    EXPECT_FALSE(inInserimento(*f));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

// Enter presses the button that has the focus, as Space does; the focus
// reaches each button with the Tab key in the shown, active window.
TEST_F(Form5Test, EnterPressesTheFocusedButton) {
    struct Caso {
        const char* nome;
        QToolButton* Form5::*pulsante;
        bool inserimento; // the button shows while a word is entered
        std::function<void(Form5&)> verifica;
    };
    // The cases share one file. The first saves it sorted, which leaves the later windows the same
    // list, and the ABACO deleted in the third is not saved, so the last case finds it again.
    const Caso casi[] = {
        {"Torna al gioco", &Form5::Command3d1, false,
         [this](Form5& f) {
             EXPECT_FALSE(f.isVisible());
             EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "ABACO\r\nMELO\r\nZORBA\r\n");
         }},
        {"Nuova parola", &Form5::Command3d2, false,
         [](Form5& f) {
             EXPECT_TRUE(inInserimento(f));
             EXPECT_EQ(f.focusWidget(), f.Text1);
         }},
        {"Cancella parola", &Form5::Command3d3, false,
         [](Form5& f) {
             EXPECT_EQ(righe(f), (QStringList{"MELO", "ZORBA"}));
         }},
        {"Help", &Form5::Command3d5, false,
         [this](Form5&) {
             EXPECT_EQ(services.messages.texts,
                       (QStringList{"ERRORE 0001: File contenente le regole sulle parole non "
                                    "trovato: REGPAROL.TXT",
                                    QString()}));
         }},
        {"Conferma", &Form5::Command3d4, true,
         [](Form5& f) {
             EXPECT_FALSE(inInserimento(f));
             EXPECT_EQ(righe(f), (QStringList{"ABACO", "BOSCO", "MELO", "ZORBA"}));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.messages.texts.clear();
        auto f = apri();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        if (c.inserimento) {
            QTest::mouseClick(f->Command3d2, Qt::LeftButton);
            QTest::keyClicks(f->Text1, QStringLiteral("bosco"));
        }
        QToolButton* pulsante = (*f).*c.pulsante;
        for (int i = 0; i < 12 && QApplication::focusWidget() != pulsante; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), pulsante);
        QTest::keyClick(pulsante, Qt::Key_Return);
        c.verifica(*f);
    }
}

TEST_F(Form5Test, TheCheckShowsTheHourglassOnItsWindowAndIgnoresASecondConfirmation) {
    // Three of these words have four letters like LANA, and the check yields three times; ORA
    // belongs to another block.
    nuovoDizionario({"CASA", "CANE", "MARE", "ORA"});
    auto f = apri();
    f->Command3d2_Click();
    f->Text1->setText(QStringLiteral("lana"));
    QList<Qt::CursorShape> puntatori;
    // The hook confirms again from inside the first yield, in the middle of the running check. A
    // second scan would add yields of its own to the three expected and could insert LANA twice.
    platform::setYieldHook([&] {
        puntatori << f->cursor().shape();
        if (puntatori.size() == 1)
            f->Command3d4_Click(); // Enter again while the block is scanned
    });
    f->Command3d4_Click();
    // The hook holds references to locals of this test, so it is removed before they go out of
    // scope.
    platform::setYieldHook({});
    EXPECT_EQ(puntatori, QList<Qt::CursorShape>(3, Qt::WaitCursor));
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(righe(*f).count("LANA"), 1);
    EXPECT_FALSE(inInserimento(*f));
}

TEST_F(Form5Test, ClosingTheWindowDuringTheCheckDropsItsOutcome) {
    nuovoDizionario({"CASA", "CANE", "MARE"});
    bool chiuso = false;
    nelVocabolario([&](Form5* f) {
        f->Command3d2_Click();
        // CASA is in the dictionary, so a check that ran to its normal end would show the message
        // for a known word; the empty message list proves that the outcome was dropped.
        f->Text1->setText(QStringLiteral("casa"));
        platform::setYieldHook([&] {
            // The flag stops later yields from touching the window once it has accepted the close.
            if (!chiuso)
                chiuso = f->close();
        });
        f->Command3d4_Click();
        platform::setYieldHook({});
    });
    app->mostraEditorVocabolario();
    EXPECT_TRUE(chiuso);
    EXPECT_TRUE(services.messages.texts.isEmpty());
    EXPECT_EQ(app->editorVocabolario(), nullptr);
}

TEST_F(Form5Test, DeleteSelectsTheWordAboveOrTheNewFirst) {
    struct Caso {
        const char* file;
        int scelta; // -1: none
        QStringList resto;
        int selezione;
        QStringList messaggi;
    };
    // Deleting row r selects row r - 1, or 0 when r was 0: from three words, 2 gives 1, 1 gives 0
    // and 0 gives the new first word. When the only word goes, nothing is left to select and the
    // result is -1.
    const Caso casi[] = {
        {"aaa\r\nbbb\r\nccc\r\n", 2, {"AAA", "BBB"}, 1, {}},
        {"aaa\r\nbbb\r\nccc\r\n", 1, {"AAA", "CCC"}, 0, {}},
        {"aaa\r\nbbb\r\nccc\r\n", 0, {"BBB", "CCC"}, 0, {}},
        {"aaa\r\n", 0, {}, -1, {}},
        {"aaa\r\nbbb\r\n",
         -1,
         {"AAA", "BBB"},
         -1,
         {"Occorre prima selezionare la parola da cancellare!"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        SCOPED_TRACE(c.scelta);
        services.messages.texts.clear();
        folder.write(QStringLiteral("VeldPriv.1"), c.file);
        auto f = apri();
        // clearSelection leaves the view's current index where it was, so the editor has to look
        // at the selection and not at the current row.
        if (c.scelta < 0)
            f->List1->clearSelection();
        else
            scegli(*f, c.scelta);
        f->Command3d3_Click();
        EXPECT_EQ(righe(*f), c.resto);
        EXPECT_EQ(f->voceSelezionata(), c.selezione);
        EXPECT_EQ(services.messages.texts, c.messaggi);
        EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), c.file);
    }
}

TEST_F(Form5Test, HelpShowsTheRulesReadOncePerRunWithReturnsAlone) {
    const QString mancante = QStringLiteral(
        "ERRORE 0001: File contenente le regole sulle parole non trovato: REGPAROL.TXT");
    auto f = apri();
    f->Command3d5_Click();
    EXPECT_EQ(services.messages.texts, (QStringList{mancante, QString()}));
    // A failed read stores nothing, which is why the next help request looks for the file again
    // and finds it.
    EXPECT_TRUE(app->form5Vars.testoRegole.isEmpty());

    // The last line has no line end, yet the stored text closes it with a return like the first.
    // The message box gets line feeds in place of the returns.
    folder.write(QStringLiteral("REGPAROL.TXT"), "Prima regola\r\nSeconda regola");
    f->Command3d2_Click();
    f->Text1->setText(QStringLiteral("ab"));
    f->Command3d1->setFocus();
    services.messages.texts.clear();
    f->Command3d5_Click();
    EXPECT_EQ(app->form5Vars.testoRegole, QStringLiteral("Prima regola\rSeconda regola\r"));
    EXPECT_EQ(services.messages.texts, QStringList{"Prima regola\nSeconda regola\n"});
    EXPECT_EQ(f->focusWidget(), f->Text1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("ab"));

    // Read once per run: neither a changed file nor a new window reads it again.
    folder.write(QStringLiteral("REGPAROL.TXT"), "Regola nuova\r\n");
    f = apri();
    services.messages.texts.clear();
    f->Command3d5_Click();
    EXPECT_EQ(services.messages.texts, QStringList{"Prima regola\nSeconda regola\n"});
    EXPECT_TRUE(form().vars.testoRegole.isEmpty()) << "the main window keeps its own copy";
}

TEST_F(Form5Test, ReturnWritesTheSortedUpperCaseLinesAndTheClockFollowsTheBoard) {
    for (const bool coperto : {true, false}) {
        SCOPED_TRACE(coperto ? "covered board" : "dealt board");
        // The blank line is kept through load and save: it sorts to row 0, so after BOSCO is added
        // MELO is at row 3, and the saved file begins with an empty line.
        folder.write(QStringLiteral("VeldPriv.1"), "zorba\r\n\r\nmelo\r\nabaco\r\n");
        if (coperto)
            form().LanciaDadi(false);
        else
            tavolo(kTavolo);
        // The covered die's name in other letters is still the covered die.
        if (coperto)
            s().immaginiDadi[0] = QStringLiteral("VELDRIN.GIF");
        // The clock is stopped beforehand, so its state after the editor closes is the editor's
        // doing: on for a dealt board, off for a covered one.
        form().Timer1->stop();
        nelVocabolario([](Form5* f) {
            f->Command3d2_Click();
            f->Text1->setText(QStringLiteral("bosco"));
            f->Command3d4_Click();
            f->List1->setCurrentIndex(f->List1->model()->index(3, 0)); // MELO
            f->Command3d3_Click();
            QTest::mouseClick(f->Command3d1, Qt::LeftButton);
            EXPECT_FALSE(f->isVisible());
        });
        app->mostraEditorVocabolario();
        EXPECT_EQ(app->editorVocabolario(), nullptr) << "closing unloads it";
        EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "\r\nABACO\r\nBOSCO\r\nZORBA\r\n");
        EXPECT_EQ(app->orologioAcceso(), !coperto);
        form().Timer1->stop();
    }
}

// A hand-edited vocabulary may hold a line of megabytes. The list draws it
// as any word too long for the box, by its start, and never hands its view
// more than a screenful of it, so the window opens and draws at once; the
// line goes back to the file whole.
TEST_F(Form5Test, AHugeLineIsDrawnByItsStartAndSavedWhole) {
    const QByteArray lunga(100, 'Q'); // wider than the box, short all the same
    const QByteArray enorme(4 * 1024 * 1024, 'Q');
    QImage immagini[2];
    for (int i = 0; i < 2; ++i) {
        const QByteArray& riga = i == 0 ? lunga : enorme;
        SCOPED_TRACE(riga.size());
        folder.write(QStringLiteral("VeldPriv.1"), "zorba\r\n" + riga + "\r\nabaco\r\n");
        auto f = apri();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        for (int r = 0; r < f->List1->model()->rowCount(); ++r)
            EXPECT_LT(f->List1->model()->index(r, 0).data().toString().size(), 1000) << r;
        // Both lines are wider than the box, so their visible starts must give the same pixels;
        // the image of the short one is the reference for the huge one.
        immagini[i] = f->List1->grab().toImage();
        QTest::mouseClick(f->Command3d1, Qt::LeftButton);
        EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "ABACO\r\n" + riga + "\r\nZORBA\r\n");
    }
    EXPECT_EQ(immagini[0], immagini[1]) << "the huge line looks like any long one";
}

TEST_F(Form5Test, AnEmptyListLeavesAnEmptyFile) {
    folder.write(QStringLiteral("VeldPriv.1"), "melo\r\n");
    auto f = apri();
    // Loading selected MELO, so the delete needs no click in the list. Saving the now empty list
    // must leave a file of zero bytes and not remove it.
    f->Command3d3_Click();
    f->Command3d1_Click();
    EXPECT_TRUE(folder.exists(QStringLiteral("VeldPriv.1")));
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), QByteArray());
}

TEST_F(Form5Test, TheCloseBoxDropsEveryChange) {
    tavolo(kTavolo);
    // A board is dealt and the clock stopped, the same state in which the return button starts the
    // clock again; the close box has to leave it off.
    form().Timer1->stop();
    nelVocabolario([](Form5* f) {
        f->Command3d2_Click();
        f->Text1->setText(QStringLiteral("bosco"));
        f->Command3d4_Click();
        // One word is added and ABACO removed, so a save of either change would show in the file.
        f->List1->setCurrentIndex(f->List1->model()->index(0, 0));
        f->Command3d3_Click();
        EXPECT_TRUE(f->close());
    });
    app->mostraEditorVocabolario();
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "zorba\r\nabaco\r\nmelo\r\n");
    EXPECT_FALSE(app->orologioAcceso());
    EXPECT_EQ(app->editorVocabolario(), nullptr);
    // The next opening reads the file again.
    EXPECT_EQ(righe(*apri()), (QStringList{"ABACO", "MELO", "ZORBA"}));
}

TEST_F(Form5Test, AMissingDictionaryAtTheCheckEndsTheProgramUnsaved) {
    auto f = apri();
    f->Command3d2_Click();
    // BOSCO passes the checks for length and letters, so the confirmation gets as far as the
    // dictionary, which is removed only after the window has opened.
    f->Text1->setText(QStringLiteral("bosco"));
    folder.remove(shared::nomeDizionario(1));
    EXPECT_THROW(f->Command3d4_Click(), platform::ProgramEnded);
    EXPECT_EQ(services.messages.texts,
              QStringList{"Errore 0002: Non trovato file di vocabolario SLESSICO.1"});
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "zorba\r\nabaco\r\nmelo\r\n");
}

TEST_F(Form5Test, AFailedWriteOnReturnKeepsTheOldFileAndEndsTheProgram) {
    auto f = apri();
    f->Command3d2_Click();
    f->Text1->setText(QStringLiteral("bosco"));
    f->Command3d4_Click();
    {
        // The four words with their line ends take 7 + 7 + 6 + 7 = 27 bytes, so a limit of 8 makes
        // the write fail. The old file must stay whole, which a save straight over it could not
        // guarantee.
        LimiteFile limite(8);
        EXPECT_THROW(f->Command3d1_Click(), platform::ProgramEnded);
    }
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Errore non e' possibile scrivere sul disco nella "
                                         "posizione: ") +
                          folder.path() + QStringLiteral(" - Il programma verra' terminato.")});
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), "zorba\r\nabaco\r\nmelo\r\n");
}

TEST_F(Form5Test, AFifoOpensAsAnEmptyListAndItsSaveEndsTheProgramUnwritten) {
    folder.remove(QStringLiteral("VeldPriv.1"));
    const QString fifo = folder.filePath(QStringLiteral("VeldPriv.1"));
    // Opening a fifo normally blocks until the other end is opened, and nothing opens it here, so
    // a load or save that treated it as a plain file would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    auto f = apri();
    EXPECT_TRUE(righe(*f).isEmpty());
    f->Command3d2_Click();
    f->Text1->setText(QStringLiteral("bosco"));
    f->Command3d4_Click();
    EXPECT_EQ(righe(*f), QStringList{"BOSCO"});
    EXPECT_THROW(f->Command3d1_Click(), platform::ProgramEnded);
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Errore non e' possibile scrivere sul disco nella "
                                         "posizione: ") +
                          folder.path() + QStringLiteral(" - Il programma verra' terminato.")});
    // isFile is true for regular files alone, so this fails if the save replaced the fifo with a
    // new file.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "still the fifo";
}

TEST_F(Form5Test, OpenedTheMenuWayOnAStoppedGameAndANewGameAfter) {
    // A running game is needed here: comeDalMenu then has to cover the dice and stop both timers
    // before the editor shows, which the checks inside the window confirm.
    partita(kTavolo);
    nelVocabolario([this](Form5* f) {
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        EXPECT_EQ(app->editorVocabolario(), f);
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        EXPECT_EQ(s().immaginiDadi[0], shared::kDadoCoperto);
        f->Command3d1_Click();
        EXPECT_FALSE(form().Timer1->isActive()) << "the covered board keeps the clock off";
    });
    comeDalMenu(&app::App::mostraEditorVocabolario);
    // The new game starts after the editor has closed, so the running clock and the dealt dice
    // come from it and not from the return button.
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_NE(s().immaginiDadi[0], shared::kDadoCoperto);
    form().Timer1->stop();
    form().Timer2->stop();
}

} // namespace
