#pragma once
// A running game whose end the test brings about: the scores it ends with,
// and the clock ticking past the game length, with actions inside the
// time-up window and the high-score window that game over shows.

#include "game/ui/game_fixture.h"
#include "results/ui/form2.h"
#include "results/ui/form4.h"

#include <functional>

class EndOfGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The pictures of the buttons and the hand of the main window.
        for (const char* nome : {"verbagora.png", "ok.png", "azzera.png", "mano.png"})
            folder.copyFromStage(QString::fromLatin1(nome));
        start();
        partita(kTavolo);
        form().Text1->setText(QStringLiteral("PROVA"));
        services.sound.events.clear();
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

    // The tick that ends the game. `alTempoScaduto` runs inside the time-up
    // window before its "&OK"; `alRecord` inside the high-score window, if
    // game over shows it, before its "&Chiudi". True when it was shown.
    bool tempoScaduto(AlTempoScaduto alTempoScaduto = {}, AlRecord alRecord = {}) {
        s().secondiTrascorsi = s().durataPartita;
        bool mostrato = false;
        bool recordMostrato = false;
        onNextModal([&](QWidget* w) {
            auto* finestra = qobject_cast<results::Form2*>(w);
            ASSERT_NE(finestra, nullptr);
            mostrato = true;
            if (alTempoScaduto)
                alTempoScaduto(*finestra);
            onNextModal([&](QWidget* w4) {
                auto* record = qobject_cast<results::Form4*>(w4);
                ASSERT_NE(record, nullptr);
                recordMostrato = true;
                if (alRecord)
                    alRecord(*record);
                record->Command1_Click();
            });
            finestra->Command1_Click();
        });
        form().Timer1_Timer();
        EXPECT_TRUE(mostrato);
        // The high-score window's action waits in vain when it was not shown.
        cancelModalActions();
        pump();
        return recordMostrato;
    }
};
