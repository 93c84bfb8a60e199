// A record whose file cannot be written ends in the run-time error report,
// at game over as from the exit command: never a record lost without a word.

#include "end_of_game_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

class RecordWriteFailureTest : public EndOfGameFixture {};

TEST_F(RecordWriteFailureTest, AFailedRewriteEndsInTheRunTimeErrorReportOnBothPaths) {
    // A directory under the file's name: the rewrite fails with error 75.
    ASSERT_TRUE(QDir(folder.path()).mkdir(results::kNomeFileRecord));
    struct Caso {
        const char* nome;
        std::function<void()> fine; // how the record comes
        // Runs once, as the time-up window hides: its "&OK" yields there,
        // before game over goes on to the record.
        std::function<void()> allaChiusura;
    };
    const Caso casi[] = {
        {"game over", [this] { tempoScaduto(); }, {}},
        // A press on the board would start another game and take the score
        // of the one just ended with it.
        {"game over, a die pressed as the time-up window hides", [this] { tempoScaduto(); },
         [this] { QTest::mouseClick(form().Picture1[12], Qt::LeftButton); }},
        // Under the error report, as its menu item runs it: the tests' end of
        // the program, an exception, would leak what Qt's frames of the item
        // hold.
        {"the exit command",
         [this] { platform::guarded([this] { form().MenuFine_Click(); }); },
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovaEsecuzione(); // the case before has ended the program
        punti(1500, 100);

        bool fatto = false;
        platform::setYieldHook([&] {
            const results::Form2* tempo = app->tempoScaduto();
            if (c.allaChiusura && !fatto && tempo && !tempo->isVisible()) {
                fatto = true;
                c.allaChiusura();
            }
            QCoreApplication::processEvents();
        });
        int stato = -1;
        try {
            c.fine();
        } catch (const platform::ProgramEnded& fine) {
            stato = fine.status;
        }
        platform::setYieldHook({});

        EXPECT_EQ(fatto, bool(c.allaChiusura));
        EXPECT_EQ(stato, 1) << "the program went on";
        EXPECT_EQ(
            services.messages.texts,
            QStringList{QStringLiteral("Errore di run-time '75':\n\nPath/File access error")});
        // The score offered was the game's, and no other game began.
        EXPECT_EQ(s().punteggio, 1500);
        EXPECT_NE(titoloAvviso(), QStringLiteral("Inizio partita"));
        EXPECT_TRUE(QFileInfo(folder.filePath(results::kNomeFileRecord)).isDir());
    }
}

} // namespace
