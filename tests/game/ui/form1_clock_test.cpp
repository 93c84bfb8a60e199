// Game start, the clock and game over.

#include "support/ui/game_fixture.h"

namespace {

// Drives the game's clock by calling the timer handler directly instead of waiting for real
// seconds, then checks the elapsed time, the bar, the reset at game over and the notice at the
// start. SetUp starts a game on the fixed board kTavolo before each test, so elapsed time counts
// from zero. The tests change the shared state s() to reach a case quickly and read the results
// from it, from the form's controls and from the pixels of the bar. A handler given to onNextModal
// must be registered before the call that opens the window, because that call waits until the
// window is gone.
class ClockTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        partita(kTavolo);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            form().Timer1_Timer();
    }
    // The right end of the bar: the first column left unfilled.
    int barra() const {
        const QImage& img = app->principale()->Picture2->immagine();
        const QRgb blu = qRgb(0x00, 0x00, 0x80);
        int x = 0;
        // The width test comes first so that a completely filled bar ends the scan at the edge
        // instead of reading a pixel outside the image. The result is 0 for an empty bar and the
        // full width for a full one.
        while (x < img.width() && img.pixel(x, img.height() / 2) == blu)
            ++x;
        return x;
    }
};

TEST_F(ClockTest, TheFirstTickShowsOneSecond) {
    ticks(1);
    EXPECT_EQ(form().Label4->text(), QStringLiteral("1s"));
    EXPECT_EQ(s().secondiTrascorsi, 1);
}

TEST_F(ClockTest, TheBarRoundsHalvesToEven) {
    s().durataPartita = 60;
    // 90 pixels for 60 seconds make 1.5 pixels a tick, so odd ticks fall exactly on a half.
    form().Picture2->resize(90, 20);
    form().Picture2->cancella();
    ticks(1);
    EXPECT_EQ(barra(), 2); // 1.5 goes to 2
    form().Picture2->cancella();
    ticks(2);
    // Three ticks in all give 3 × 1.5 = 4.5. Rounding halves up would give 5 here, while 1.5 gives
    // 2 under both rules, so this is the case that tells them apart.
    EXPECT_EQ(barra(), 4); // 4.5 goes to 4
    // These make 60 ticks, and 60 × 1.5 fills all 90 pixels. The game is not over yet: the label
    // still reads 60s.
    ticks(57);
    EXPECT_EQ(barra(), 90);
    EXPECT_EQ(form().Label4->text(), QStringLiteral("60s"));
}

TEST_F(ClockTest, TheTickAfterTheLastSecondDealsTheNextGame) {
    s().durataPartita = 60;
    // The pressed dice, the list entry and the score leave something for game over to clear.
    // Without them the checks for empty values below would prove nothing.
    premi({0, 1});
    form().List1->addItem(QStringLiteral("ora"));
    s().punteggio = 1040;
    const auto tavoloPrima = s().immaginiDadi;
    // Reaching the full duration does not end the game; the list keeps its word until tick 61.
    ticks(60);
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_EQ(form().List1->count(), 1);
    // Game over shows the time-up window, then the record window for 1040.
    onNextModal([](QWidget* tempoScaduto) {
        // The handler for the second window is registered while the first is still open, so that
        // it is in place when game over moves on.
        onNextModal([](QWidget* record) { record->close(); });
        tempoScaduto->hide();
    });
    ticks(1);
    EXPECT_EQ(form().Label4->text(), QStringLiteral("0s"));
    EXPECT_EQ(barra(), 0);
    EXPECT_EQ(s().secondiTrascorsi, 0);
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_EQ(form().List1->count(), 0);
    EXPECT_EQ(s().ultimoDado, -1);
    EXPECT_EQ(s().parolaComposta, QString());
    EXPECT_NE(s().immaginiDadi, tavoloPrima);
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_TRUE(form().Timer2->isActive());
}

TEST_F(ClockTest, TheLastDiesMarkerBlinks) {
    premi({0, 1});
    const game::Dado* d = form().Picture1[1];
    EXPECT_TRUE(d->line1.visibile);
    ticks(1);
    EXPECT_FALSE(d->line1.visibile);
    ticks(1);
    EXPECT_TRUE(d->line1.visibile);
    // The marker has now gone visible, hidden, visible, hidden. Pressing the next die while it is
    // hidden shows that the press itself brings it back.
    ticks(1);
    premi({2}); // the previous die's marker shows again
    EXPECT_TRUE(d->line1.visibile);
}

TEST_F(ClockTest, NewGameAbandonsTheRunningOne) {
    ticks(30);
    s().punteggio = 500;
    form().menuNuovo_Click();
    EXPECT_EQ(s().secondiTrascorsi, 0);
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_EQ(form().Label10->text(), QStringLiteral("0"));
    EXPECT_EQ(form().Label4->text(), QStringLiteral("30s")); // until the next tick
    EXPECT_EQ(barra(), 0);
}

TEST_F(ClockTest, TheStartNoticeNamesTheTickedLevel) {
    struct Caso {
        QAction* voce;
        const char* livello;
    } casi[] = {
        {nullptr, ""},
        {form().MenuBim, "Junior (Bimbolo)"},
        {form().MenuDubo, "Principiante (Dubo)"},
        {form().MenuMedio, "Medio (Zolt)"},
        {form().MenuExpert, "Esperto (Genialdo)"},
    };
    s().durataPartita = 300;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.livello);
        // The row with a null item matches none of the four, so no level is ticked and the notice
        // must leave its name blank.
        for (QAction* voce : {form().MenuBim, form().MenuDubo, form().MenuMedio, form().MenuExpert})
            voce->setChecked(voce == c.voce);
        // Both timers are restarted for each row, so the checks that they are stopped depend on
        // this call of StartPartita and not on the previous one.
        form().Timer1->start();
        form().Timer2->start();
        const auto tavoloPrima = s().immaginiDadi;
        // The checks inside the handler run only if a window opens, so this flag makes a missing
        // notice fail the test.
        bool mostrato = false;
        onNextModal([&](QWidget*) {
            mostrato = true;
            // Nothing runs and nothing is dealt while the notice is open.
            EXPECT_FALSE(form().Timer1->isActive());
            EXPECT_FALSE(form().Timer2->isActive());
            EXPECT_EQ(s().immaginiDadi, tavoloPrima);
            app->scaricaAvviso();
        });
        form().StartPartita();
        EXPECT_TRUE(mostrato);
        EXPECT_EQ(s().msgIntestazione, QStringLiteral("START"));
        EXPECT_EQ(s().msgTitolo, QStringLiteral("Inizio partita"));
        EXPECT_EQ(s().msgTesto, QStringLiteral("Si inizia una nuova partita di 300 secondi.\r\n"
                                               "Il dizionario usato è : Italiano\r\n"
                                               "Il livello dell'avversario è : ") +
                                    QString::fromUtf8(c.livello) +
                                    QStringLiteral("\r\nCliccare il pulsante <OK> per giocare."));
        // StartPartita announces only; its callers deal and start the clock.
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        EXPECT_EQ(s().immaginiDadi, tavoloPrima);
    }
}

TEST_F(ClockTest, TheAcceptanceDialogStopsTheClock) {
    onNextModal([&](QWidget* w) {
        EXPECT_FALSE(form().Timer1->isActive());
        // Only the game clock pauses for the dialog; Timer2 keeps running.
        EXPECT_TRUE(form().Timer2->isActive());
        QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton);
    });
    premi({5, 6, 7});
    form().Command2_Click();
    EXPECT_TRUE(form().Timer1->isActive());
}

} // namespace
