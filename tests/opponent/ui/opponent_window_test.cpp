// The opponent playing in the main window at the expert level.

#include "game/settings_file.h"
#include "game/ui/game_fixture.h"
#include "platform/names.h"
#include "shared/board.h"

#include <QElapsedTimer>
#include <QSet>

namespace {

class OpponentWindowTest : public GameFixture {
protected:
    // Every word of three letters that a walk can form on the board.
    static QSet<QString> paroleDiTre(const char* lettere) {
        QSet<QString> parole;
        for (int a = 0; a < 25; ++a)
            for (int b = 0; b < 25; ++b)
                for (int c = 0; c < 25; ++c)
                    if (a != b && b != c && a != c && shared::adiacenti(a, b) &&
                        shared::adiacenti(b, c)) {
                        const char parola[] = {lettere[a], lettere[b], lettere[c]};
                        parole.insert(QString::fromLatin1(parola, 3));
                    }
        return parole;
    }
};

TEST_F(OpponentWindowTest, TheExpertFillsItsListAndScoresWhileTheGameRuns) {
    game::OpzioniIni livello;
    livello.livello[3] = true;
    livello.intervalloTimer2 = 100;
    folder.write(QString::fromLatin1(game::kNomeIni), platform::toAnsi(game::testoIni(livello)));
    const QSet<QString> parole = paroleDiTre(kTavolo);
    QByteArray vocabolario;
    for (const QString& p : parole)
        vocabolario += p.toLatin1() + "\r\n";
    folder.write(shared::nomeVocabolario(1), vocabolario);

    start();
    ASSERT_TRUE(form().MenuExpert->isChecked());
    const int intervallo = form().Timer2->interval();
    ASSERT_EQ(intervallo, 100);
    partita(kTavolo);
    form().Timer2->setInterval(intervallo);
    form().Timer2->start();

    // Every attempt finds a word of three letters unless the list has it.
    QElapsedTimer orologio;
    orologio.start();
    while (form().List2->count() < 5 && orologio.elapsed() < 20000)
        pump();

    const int trovate = form().List2->count();
    ASSERT_GE(trovate, 5);
    for (int i = 0; i < trovate; ++i) {
        const QString voce = form().List2->item(i)->text();
        EXPECT_TRUE(parole.contains(voce.toUpper())) << voce.toStdString();
        EXPECT_EQ(voce, voce.toLower());
    }
    EXPECT_EQ(form().List2->currentRow(), trovate - 1);
    EXPECT_EQ(form().Label11->text(), QString::number(180 * trovate));
    EXPECT_EQ(s().punteggioCPU, 180 * trovate);
    // The four-letter prefixes are rejected and counted on the hidden label.
    EXPECT_TRUE(form().Label8->text().startsWith(QLatin1Char(' ')));
    EXPECT_FALSE(form().Label8->isVisible());
    EXPECT_EQ(form().List1->count(), 0);
}

TEST_F(OpponentWindowTest, APlayersSubmissionDuringTheLookupEndsTheAttemptUncounted) {
    start();
    partita(kTavolo);
    bool inviata = false;
    // The first yield is the opponent's, before its first record read.
    platform::setYieldHook([&] {
        if (inviata)
            return;
        inviata = true;
        premi({0, 1, 2});
        form().Command2_Click();
    });
    form().Timer2_Timer();
    platform::setYieldHook({});

    ASSERT_TRUE(inviata);
    EXPECT_EQ(form().List1->count(), 1);
    EXPECT_EQ(s().punteggio, 180);
    EXPECT_EQ(form().List2->count(), 0);
    EXPECT_EQ(s().punteggioCPU, 0);
    EXPECT_EQ(form().vars.avversario.scartate, 0);
    EXPECT_EQ(form().Label8->text(), QString());
    EXPECT_FALSE(form().vars.avversario.inCorso);
}

} // namespace
