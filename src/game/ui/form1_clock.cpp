// The main window's clock: the announced start, the new game, the tick and
// the end of a game.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "platform/text.h"
#include "platform/ui/design.h"
#include "shared/options.h"

namespace game {

void Form1::StartPartita() {
    shared::Veldrin1& s = app_.s;
    Timer1->stop();
    Timer2->stop();
    // The first ticked level names the opponent (none before one is chosen).
    QString livello;
    for (QAction* voce : vociLivello()) {
        if (voce->isChecked()) {
            livello = voce->text().remove(QLatin1Char('&'));
            break;
        }
    }
    app_.avvisa(QStringLiteral("START"), QStringLiteral("Inizio partita"),
                QStringLiteral("Si inizia una nuova partita di ") +
                    QString::number(s.durataPartita) + QStringLiteral(" secondi.\r\n") +
                    QStringLiteral("Il dizionario usato è : ") + s.nomeLingua +
                    QStringLiteral("\r\n") + QStringLiteral("Il livello dell'avversario è : ") +
                    livello + QStringLiteral("\r\n") +
                    QStringLiteral("Cliccare il pulsante <OK> per giocare."),
                true);
}

void Form1::menuNuovo_Click() {
    Timer1->start();
    Timer2->start();
    app_.s.secondiTrascorsi = 0;
    Picture2->cancella();
    LanciaDadi(true);
    AzzeraParola();
}

void Form1::Timer1_Timer() {
    shared::Veldrin1& s = app_.s;
    ++s.secondiTrascorsi;
    if (s.secondiTrascorsi > s.durataPartita) {
        // From here until the next board is dealt neither the clock nor the
        // opponent moves.
        Timer1->stop();
        Timer2->stop();
        app_.mostraTempoScaduto();
        if (s.punteggio > 1000) {
            s.nuovoRecord = true;
            // Unloading a showing high-score window starts the clock again.
            app_.scaricaRecord();
            Timer1->stop();
            Timer2->stop();
            app_.mostraRecord(true);
        }
        LanciaDadi(true);
        AzzeraParola();
        s.secondiTrascorsi = 0;
        Timer1->start();
        Timer2->start();
    }
    // The last die of the word being composed blinks.
    if (s.ultimoDado >= 0) {
        Dado* dado = Picture1[static_cast<size_t>(s.ultimoDado)];
        dado->line1.visibile = !dado->line1.visibile;
        dado->update();
    }
    const int x = platform::clng(static_cast<double>(Picture2->width()) / s.durataPartita *
                                 s.secondiTrascorsi);
    Picture2->rettangoloPieno(0, 0, x, Picture2->height(), platform::kBluMarino);
    Label4->setText(QString::number(s.secondiTrascorsi) + QStringLiteral("s"));
    Label4->adjustSize();
}

} // namespace game
