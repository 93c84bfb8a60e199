#pragma once
// A running game whose end the test brings about: the scores it ends with,
// and the clock ticking past the game length, with actions inside the
// time-up window and the high-score window that game over shows.

#include "results/ui/form2.h"
#include "results/ui/form4.h"
#include "support/ui/game_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

class EndOfGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The pictures of the buttons and the hand of the main window.
        for (const char* nome : {"verbagora.png", "ok.png", "azzera.png", "mano.png"})
            folder.copyFromStage(QString::fromLatin1(nome));
        nuovaEsecuzione();
    }

    // The program started afresh on the same folder, a game running on
    // kTavolo for PROVA, nothing shown or played yet.
    void nuovaEsecuzione() {
        app.reset();
        pump();
        start();
        partita(kTavolo);
        form().Text1->setText(QStringLiteral("PROVA"));
        services.sound.events.clear();
        services.messages.texts.clear();
    }

    // The scores as the word check leaves them: the labels and the player's
    // score.
    void punti(qint32 giocatore, qint32 computer) {
        s().punteggio = giocatore;
        s().punteggioCPU = computer;
        form().Label10->setText(QString::number(giocatore));
        form().Label11->setText(QString::number(computer));
    }

    using AlTempoScaduto = std::function<void(results::Form2&)>;
    using AlRecord = std::function<void(results::Form4&)>;

    // The tick that ends the game: the real clock fires once past the game
    // length. `alTempoScaduto` runs inside the time-up window before its
    // "&OK"; `alRecord` inside the high-score window, if game over shows it,
    // before its "&Chiudi". True when it was shown. The end of the program
    // (a run-time error report, "&Annulla") comes out of here as
    // platform::ProgramEnded.
    bool tempoScaduto(AlTempoScaduto alTempoScaduto = {}, AlRecord alRecord = {}) {
        s().secondiTrascorsi = s().durataPartita;
        bool mostrato = false;
        bool recordMostrato = false;
        bool finito = false;
        onNextModal([&](QWidget* w) {
            auto* finestra = qobject_cast<results::Form2*>(w);
            ASSERT_NE(finestra, nullptr);
            mostrato = true;
            // The next game's clock, started at the end of this tick, never
            // ticks during the test.
            form().Timer1->setInterval(kMaiScatta);
            if (alTempoScaduto)
                alTempoScaduto(*finestra);
            onNextModal([&](QWidget* w4) {
                auto* record = qobject_cast<results::Form4*>(w4);
                if (!record) {
                    ADD_FAILURE() << "another window instead of the high-score table: "
                                  << w4->windowTitle().toStdString();
                    w4->hide();
                    return;
                }
                recordMostrato = true;
                if (alRecord)
                    alRecord(*record);
                record->Command1_Click();
            });
            QTest::mouseClick(finestra->Command1, Qt::LeftButton);
        });
        // Connected after the program's own handler: the tick has run to its
        // end when this runs.
        const Uscita uscita{
            QObject::connect(form().Timer1, &QTimer::timeout, [&] { finito = true; })};
        form().Timer1->start(1);
        const bool tempoFinito = QTest::qWaitFor([&] { return finito; }, 10000);
        EXPECT_TRUE(tempoFinito) << "the tick that ends the game did not come or did not end";
        EXPECT_TRUE(mostrato);
        form().Timer1->setInterval(kMaiScatta);
        pump();
        return recordMostrato;
    }

    // The window `w` made the active window, as the player's click does.
    static void attiva(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // The offscreen platform keeps a window that hid while active its
        // focus window, so showing it again activates nothing there.
        if (QApplication::activeWindow() != w)
            QApplication::setActiveWindow(w);
    }

    // The window `w` made the active window, then the focus moved onto
    // `control` by Tab from the control that has it, as the player does.
    static void fuocoCon(QWidget* w, QWidget* control) {
        attiva(w);
        for (int i = 0; i < 10 && QApplication::focusWidget() != control; ++i) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

private:
    static constexpr int kMaiScatta = 100000000;

    // However the tick is left (the end of the program comes out of it),
    // nothing of it stays behind: the high-score window's action, which
    // waits in vain when the window was not shown, and the connection.
    struct Uscita {
        QMetaObject::Connection tick;
        ~Uscita() {
            QObject::disconnect(tick);
            cancelModalActions();
        }
    };
};
