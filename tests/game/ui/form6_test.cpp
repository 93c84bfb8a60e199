// The word-acceptance dialog: the answer it gives, the state every showing
// starts from, the word-rules text, and the notice and game clock around it.

#include "app/ui/app.h"
#include "game/ui/form1.h"
#include "game/ui/form6.h"
#include "game/ui/form8.h"
#include "platform/ui/design.h"
#include "shared/dictionary_file.h"
#include "support/program_folder.h"
#include "support/ui/modal.h"

#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using game::Form6;
using shared::SceltaParola;

class Form6Test : public testing::Test {
protected:
    // Shows the dialog for `parola` and runs `azione` on it while it is open.
    void mostra(const QString& parola, std::function<void(Form6*)> azione) {
        // The word goes into the shared state first, because the dialog takes it from there when
        // it is shown.
        app.s.parolaInserita = parola;
        bool aperto = false;
        // The callback must be registered before the dialog opens: mostraAccettazione() returns
        // only after the dialog has been closed, so nothing placed after it could close it.
        onNextModal([&](QWidget* w) {
            aperto = true;
            auto* f = qobject_cast<Form6*>(w);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f, app.accettazione());
            azione(f);
            // An action that forgets to close the dialog would block the test for good. It is
            // reported as a failure and the dialog is closed here.
            if (f->isVisible()) {
                ADD_FAILURE() << "the dialog is still open; closing it with OK";
                f->Command1_Click();
            }
        });
        app.mostraAccettazione();
        // Without this check a dialog that never opened would pass, since none of the action's
        // expectations would have run.
        EXPECT_TRUE(aperto);
    }
    static void clicca(QAbstractButton* b) {
        // The click lands near the left edge, where a radio button has its circle. The middle of a
        // wide button may lie outside the part that reacts.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

    // The folder is declared before the app, which is built from its path. Members are destroyed
    // in reverse order, so the folder outlives the app.
    ProgramFolder folder;
    app::App app{folder.path()};
};

TEST_F(Form6Test, AnswerFollowsTheSelectedOption) {
    struct Caso {
        const char* nome;
        // Options are numbered from 1, hence the n - 1 when the array is indexed.
        std::vector<int> opzioni; // clicked in this order
        SceltaParola risposta;
    };
    const Caso casi[] = {
        {"untouched", {}, SceltaParola::NonInserire},
        {"insert and score", {1}, SceltaParola::InserisciEConta},
        {"insert without points", {2}, SceltaParola::InserisciSenzaPunti},
        {"first then second", {1, 2}, SceltaParola::InserisciSenzaPunti},
        {"second then back to third", {2, 3}, SceltaParola::NonInserire},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Reset for each case, so an answer left over from the case before can't satisfy the
        // check.
        app.s.sceltaParola = SceltaParola::Nessuna;
        mostra(QStringLiteral("zorba"), [&](Form6* f) {
            QRadioButton* opzioni[] = {f->Option1, f->Option2, f->Option3};
            for (int n : c.opzioni) {
                clicca(opzioni[n - 1]);
                // Counting the checked buttons proves that the three exclude each other, whichever
                // order they are clicked in.
                int selezionate = 0;
                for (QRadioButton* o : opzioni)
                    selezionate += o->isChecked() ? 1 : 0;
                EXPECT_EQ(selezionate, 1);
                EXPECT_TRUE(opzioni[n - 1]->isChecked());
            }
            clicca(f->Command1);
        });
        EXPECT_EQ(app.s.sceltaParola, c.risposta);
        ASSERT_NE(app.accettazione(), nullptr);
        EXPECT_FALSE(app.accettazione()->isVisible()); // hidden, not unloaded
    }
}

// The load places the window itself; the toolkit's own placement of a
// shown dialog must not be what centres it.
TEST_F(Form6Test, LoadCentresTheWindowOnTheScreen) {
    // The dialog is built directly and never shown, so its position can come only from the load.
    Form6 f(app);
    ASSERT_NE(f.screen(), nullptr);
    const QRect schermo = f.screen()->geometry();
    EXPECT_EQ(f.size(), QSize(627, 332));
    // The screen's own origin is added for screens that don't start at 0. On one of 1920 x 1080
    // the offsets are 646 and 374, as the halves are rounded down.
    EXPECT_EQ(f.pos(), QPoint(schermo.x() + (schermo.width() - 627) / 2,
                              schermo.y() + (schermo.height() - 332) / 2));
}

TEST_F(Form6Test, EnterAnswersAndEscapeDoesNothing) {
    mostra(QStringLiteral("zorba"), [](Form6* f) {
        clicca(f->Option1);
        // An ordinary QDialog closes on Escape. This one must stay open, so that only the OK
        // button gives an answer.
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        // The key is sent to the option and not to the button, which shows that Enter answers from
        // wherever the focus is.
        QTest::keyClick(f->Option1, Qt::Key_Return);
    });
    EXPECT_EQ(app.s.sceltaParola, SceltaParola::InserisciEConta);
}

TEST_F(Form6Test, TheOptionsAreDrawnInTheActiveBorderColour) {
    mostra(QStringLiteral("zorba"), [](Form6* f) {
        // The whole window is grabbed, so the pixels are those the user sees, including anything
        // painted behind the buttons.
        const QImage visto = f->grab().toImage();
        for (QRadioButton* o : {f->Option1, f->Option2, f->Option3}) {
            SCOPED_TRACE(o->text().toStdString());
            // Above the text, half way along: the button's bare face.
            const QPoint faccia = o->geometry().topLeft() + QPoint(o->width() / 2, 1);
            // Colours are compared as text so that a failure prints them in readable form.
            EXPECT_EQ(visto.pixelColor(faccia).name().toStdString(),
                      platform::kColoreBordoAttivo.name().toStdString());
        }
        f->Command1_Click();
    });
}

TEST_F(Form6Test, ShowsTheWordAndTheLanguage) {
    // No main window is loaded in this test, so the language name is set by hand.
    app.s.nomeLingua = QStringLiteral("Latino");
    mostra(QStringLiteral("rosam"), [](Form6* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Il Verbagora - Conferma accettazione parola"));
        EXPECT_EQ(f->Label2->text(), QStringLiteral("ROSAM"));
        EXPECT_EQ(f->Label3->text(), QStringLiteral("Dizionario in Latino"));
        EXPECT_TRUE(f->Label1->text().startsWith(QStringLiteral("Questa parola  non è stata")));
        // With no close button in the title bar, the dialog can't be left without an answer that
        // way.
        EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
        f->Command1_Click();
    });
}

TEST_F(Form6Test, LongWordStaysClearOfTheRules) {
    // Ten of the widest letters. The label must grow to its full text yet still end before the
    // rules box begins.
    mostra(QStringLiteral("wwwwwwwwww"), [](Form6* f) {
        const QRect parola = f->Label2->geometry();
        EXPECT_GE(parola.width(), f->Label2->sizeHint().width());
        EXPECT_GE(parola.left(), 0);
        EXPECT_LT(parola.right(), f->Text1->geometry().left());
        f->Command1_Click();
    });
}

TEST_F(Form6Test, EveryShowingStartsAfresh) {
    folder.write(QStringLiteral("REGPAROL.TXT"), "Prima regola\r\nSeconda regola\r\n");
    mostra(QStringLiteral("abc"), [](Form6* f) {
        EXPECT_TRUE(f->Option3->isChecked());
        // The file's CR LF pairs become single line feeds in the box.
        EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Prima regola\nSeconda regola\n"));
        clicca(f->Option1);
        f->Command1_Click();
    });
    EXPECT_EQ(app.s.sceltaParola, SceltaParola::InserisciEConta);

    // The file is replaced between two showings, so the new text appears only if it is read each
    // time. Its last line has no line end, and one is added.
    folder.write(QStringLiteral("REGPAROL.TXT"), "Regola nuova, senza fine riga");
    mostra(QStringLiteral("def"), [](Form6* f) {
        EXPECT_TRUE(f->Option3->isChecked());
        EXPECT_FALSE(f->Option1->isChecked());
        EXPECT_EQ(f->Label2->text(), QStringLiteral("DEF"));
        EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Regola nuova, senza fine riga\n"));
        f->Command1_Click();
    });
    // Leaving the options alone gives the third answer again and overwrites the one from the first
    // showing.
    EXPECT_EQ(app.s.sceltaParola, SceltaParola::NonInserire);
}

TEST_F(Form6Test, LongRulesScrollInAReadableBox) {
    QByteArray regole;
    for (int i = 0; i < 200; ++i)
        regole += "Regola numero " + QByteArray::number(i) + "\r\n";
    // The name is in small letters here and in capitals in the test before; the rules have to be
    // found either way.
    folder.write(QStringLiteral("regparol.txt"), regole);
    mostra(QStringLiteral("abc"), [](Form6* f) {
        // The box is read-only but not disabled, since a disabled one wouldn't let the user
        // scroll. A scroll range above 0 shows that the text is taller than the box.
        EXPECT_TRUE(f->Text1->isEnabled());
        EXPECT_TRUE(f->Text1->isReadOnly());
        EXPECT_GT(f->Text1->verticalScrollBar()->maximum(), 0);
        f->Command1_Click();
    });
}

TEST_F(Form6Test, MissingRulesFileIsNamed) {
    mostra(QStringLiteral("abc"), [](Form6* f) {
        EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("File REGPAROL.txt non trovato"));
        f->Command1_Click();
    });
    // The dialog still works and answers without its rules.
    EXPECT_EQ(app.s.sceltaParola, SceltaParola::NonInserire);
}

TEST_F(Form6Test, OpeningClosesAShowingNotice) {
    app.s.msgIntestazione = QStringLiteral("OOPS!");
    app.mostraAvviso(false);
    ASSERT_NE(app.avviso(), nullptr);
    mostra(QStringLiteral("abc"), [this](Form6* f) {
        // Checked while the dialog is open, which shows that the notice goes away at opening and
        // not when the dialog closes.
        EXPECT_EQ(app.avviso(), nullptr);
        f->Command1_Click();
    });
}

// A main window needs its dictionary and pictures; empty ones will do.
void preparaFinestraPrincipale(const ProgramFolder& folder) {
    folder.write(QStringLiteral("SLESSICO.1"), shared::componiDizionario({}));
    QImage immagine(32, 32, QImage::Format_RGB32);
    immagine.fill(Qt::gray);
    // The pictures are PNG data under .gif names, as the loader goes by the content.
    for (const char* nome : {"velDrin.gif", "verbagora.gif"})
        ASSERT_TRUE(immagine.save(folder.filePath(QString::fromLatin1(nome)), "PNG"));
}

TEST_F(Form6Test, GameClockStandsStillWhileOpen) {
    preparaFinestraPrincipale(folder);
    // Creating the main window loads the dictionary and both pictures, so the files must already
    // be there.
    game::Form1& principale = app.form1();
    principale.Timer1->start();
    mostra(QStringLiteral("abc"), [&](Form6* f) {
        EXPECT_FALSE(principale.Timer1->isActive());
        // Lets events run for a while, so a timer restarted by one of them would be noticed by the
        // next check.
        pump(50);
        EXPECT_FALSE(principale.Timer1->isActive());
        f->Command1_Click();
    });
    EXPECT_TRUE(principale.Timer1->isActive());
    // The clock was running before the dialog and is running again after it, so the test stops it
    // itself.
    principale.Timer1->stop();
}

} // namespace
