// The opponent at game over: a tick of its timer that was already on its
// way when the clock ended the game plays nothing in the time-up window.

#include "results/ui/form2.h"
#include "support/ui/game_fixture.h"

#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

class OpponentAtGameOverTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The pictures of the buttons and the hand of the main window.
        for (const char* nome : {"verbagora.png", "ok.png", "azzera.png", "mano.png"})
            folder.copyFromStage(QString::fromLatin1(nome));
    }
};

// Timer2 and the clock both fall due while the event loop is busy, Timer2
// first: its tick is queued for the main window, then the clock's tick ends
// the game, stops Timer2 and opens the time-up window, whose event loop
// delivers the queued tick. That tick must find Timer2 stopped and play
// nothing while the window is open.
TEST_F(OpponentAtGameOverTest, ATickQueuedBeforeTheGameEndedPlaysNothing) {
    start();
    partita(kTavolo);
    game::Form1& f = form();
    f.Timer1->stop();
    f.Timer2->stop();
    s().secondiTrascorsi = s().durataPartita; // the next second ends the game

    // A marker posted right after the tick's own queued call: it arrives
    // once that call has been delivered.
    int tickConsegnati = 0;
    QObject marcatore;
    QObject::connect(f.Timer2, &QTimer::timeout, &marcatore, [&] {
        QMetaObject::invokeMethod(
            &marcatore, [&] { ++tickConsegnati; }, Qt::QueuedConnection);
    });
    bool mostrato = false;
    bool consegnatoNellaFinestra = false;
    bool timer2Fermo = false;
    quint64 tentativiNellaFinestra = 0;
    QStringList list2NellaFinestra;
    qint32 scartateNellaFinestra = -1;
    const quint64 prima = app->statoAvversario.tentativo;
    onNextModal([&](QWidget* w) {
        auto* finestra = qobject_cast<results::Form2*>(w);
        if (!finestra) {
            ADD_FAILURE() << "another window instead of the time-up window";
            w->close();
            return;
        }
        mostrato = true;
        consegnatoNellaFinestra = QTest::qWaitFor([&] { return tickConsegnati > 0; }, 10000);
        timer2Fermo = !f.Timer2->isActive();
        tentativiNellaFinestra = app->statoAvversario.tentativo - prima;
        for (int i = 0; i < f.List2->count(); ++i)
            list2NellaFinestra << f.List2->item(i)->text();
        scartateNellaFinestra = app->statoAvversario.scartate;
        // The next game's timers, started when the window closes, never fire
        // during the test.
        f.Timer1->setInterval(100000000);
        f.Timer2->setInterval(100000000);
        QTest::mouseClick(finestra->Command1, Qt::LeftButton);
    });

    f.Timer2->start(1);
    f.Timer1->start(2);
    // Nothing runs the event loop meanwhile: both are due when it next runs.
    QThread::msleep(30);
    const bool nuovaPartita =
        QTest::qWaitFor([&] { return mostrato && s().secondiTrascorsi == 0; }, 10000);

    ASSERT_TRUE(nuovaPartita);
    ASSERT_TRUE(consegnatoNellaFinestra) << "no tick was on its way at game over";
    EXPECT_TRUE(timer2Fermo);
    EXPECT_EQ(tentativiNellaFinestra, 0u);
    EXPECT_EQ(list2NellaFinestra, QStringList());
    EXPECT_EQ(scartateNellaFinestra, 0);
    // The next game runs with both timers.
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_TRUE(f.Timer2->isActive());
}

} // namespace
