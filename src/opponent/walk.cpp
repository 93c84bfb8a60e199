#include "opponent/walk.h"

#include "platform/random.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "shared/board.h"
#include "shared/cerca_parola.h"
#include "shared/score.h"

#include <cstdlib>
#include <limits>

namespace opponent {

namespace {

// Marks an attempt as running, whichever way it ends. An attempt that a
// fresh one has replaced leaves the mark to the fresh one.
class Guardia {
public:
    explicit Guardia(StatoAvversario& stato) : stato_(stato), numero_(++stato.tentativo) {
        stato_.inCorso = true;
        ++stato_.annidati;
    }
    ~Guardia() {
        --stato_.annidati;
        if (!sostituito())
            stato_.inCorso = false;
    }
    Guardia(const Guardia&) = delete;
    Guardia& operator=(const Guardia&) = delete;

    // A fresh attempt started while this one waited in a yield: the walk's
    // shared variables are no longer this attempt's.
    bool sostituito() const { return stato_.tentativo != numero_; }

private:
    StatoAvversario& stato_;
    const quint64 numero_;
};

QChar lettera(const shared::Veldrin1& s, int dado) {
    return shared::letteraDado(s.immaginiDadi[static_cast<size_t>(dado)]);
}

} // namespace

void tentativo(shared::Veldrin1& s, StatoAvversario& stato, Finestra& finestra) {
    tentativo(s, stato, finestra, shared::CercaParola);
}

void tentativo(shared::Veldrin1& s, StatoAvversario& stato, Finestra& finestra,
               const Ricerca& cerca) {
    // The attempt lives in shared variables and the lookup in one fixed file
    // number, so only one attempt is live at a time: a tick that finds one
    // waiting in a yield takes the walk over, and the fresh lookup closes the
    // waiting one's file, whose next read then ends it. The lookup's own
    // message stays alone: a fresh attempt would open another inside it.
    if (shared::avvisoDizionarioAperto() || stato.annidati >= kMaxTentativiAnnidati)
        return;
    Guardia guardia(stato);
    const qint32 partita = finestra.partita();

    platform::randomize();
    s.dadoCPU = static_cast<qint16>(25 * platform::rnd());
    s.parolaCPU = lettera(s, s.dadoCPU);
    std::array<bool, shared::kDadi> usato{};
    usato[static_cast<size_t>(s.dadoCPU)] = true;

    for (int n = 2; n <= kMaxParolaCPU; ++n) {
        int estrazioni = 0;
        int candidato = 0;
        for (;;) {
            stato.direzione = static_cast<qint16>(8 * platform::rnd()) + 1;
            candidato = s.dadoCPU + direzioni[static_cast<size_t>(stato.direzione - 1)];
            ++estrazioni;
            // Off the board, or across an edge of it: drawn again.
            if (!shared::adiacenti(s.dadoCPU, candidato))
                continue;
            if (estrazioni > 26)
                return;
            if (!usato[static_cast<size_t>(candidato)])
                break;
        }

        usato[static_cast<size_t>(candidato)] = true;
        s.parolaCPU += lettera(s, candidato);
        s.dadoCPU = static_cast<qint16>(candidato);
        if (n < 3)
            continue;

        // The candidate is this attempt's own: a fresh attempt started in
        // the lookup's yield writes the walk's variables.
        const QString parola = s.parolaCPU;
        const shared::EsitoRicerca esito = cerca(s, parola);
        // A board dealt meanwhile belongs to another game; a fresh attempt
        // has taken over the walk.
        if (finestra.partita() != partita || guardia.sostituito())
            return;
        if (esito == shared::EsitoRicerca::Trovata) {
            const QString minuscola = parola.toLower();
            if (finestra.paroleGiocatoreContiene(minuscola) ||
                finestra.paroleAvversarioContiene(minuscola))
                return;
            finestra.aggiungiParolaAvversario(minuscola);
            platform::yield();
            if (finestra.partita() != partita)
                return;
            const qint32 lunghezza = static_cast<qint32>(minuscola.size());
            s.punteggioCPU += shared::punteggioParola(lunghezza);
            finestra.mostraPunteggioAvversario(QString::number(s.punteggioCPU));
            // The listed word has its points; the walk itself is gone.
            if (guardia.sostituito())
                return;
        } else if (esito == shared::EsitoRicerca::Interrotta) {
            return;
        } else {
            // Not found, or no dictionary to look in.
            if (stato.scartate < std::numeric_limits<qint32>::max())
                ++stato.scartate;
            finestra.mostraScartate(platform::str(stato.scartate) + QLatin1Char(' ') + parola);
        }
    }
}

} // namespace opponent
