/*
 * Turns the score labels and level ticks of a finished game into the run's statistics.
 * registraFinePartita drives it and writes everything that lasts into StatoForm2; the other
 * functions work from their arguments alone. The persona and both scores are settled before
 * esitoPartita runs, because the outcome compares those scores and the winner line may name that
 * persona.
 */
#include "results/run_statistics.h"

#include "platform/text.h"
#include "shared/options.h"

#include <cmath>
#include <limits>

namespace results {

namespace {

// The levels in the order the time-up window tests them, as indices into
// shared::kLivelli: Medio is tested after Esperto, so it wins over it.
constexpr std::array<size_t, 4> kOrdinePersona = {0, 1, 3, 2};

// The last `larghezza` characters of `testo` after `larghezza` blanks.
QString ultimi(const QString& testo, qsizetype larghezza) {
    // The blanks put in front guarantee enough characters, so the result has exactly the width
    // asked for: with width 3, "7" becomes "  7" and "12345" becomes "345".
    return (QString(larghezza, QLatin1Char(' ')) + testo).right(larghezza);
}

} // namespace

QString personaDaLivelli(const std::array<bool, 4>& livelli, const QString& attuale) {
    QString persona = attuale;
    // There is no early exit, since a later ticked level must replace an earlier one: with indices
    // 2 and 3 both ticked, 3 is tested first and 2 then overrides it.
    for (const size_t i : kOrdinePersona) {
        if (livelli[i])
            persona = shared::kLivelli[i].persona;
    }
    return persona;
}

qint32 punteggioDaEtichetta(const QString& caption) {
    // The labels hold 32-bit scores, so holding the value at the limits only
    // guards against a caption that is not one.
    const double valore = std::nearbyint(platform::val(caption));
    // A NaN would fail both limit tests below and reach clng.
    if (std::isnan(valore))
        return 0;
    if (valore <= std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    // A caption of 3000000000 ends here as 2147483647.
    if (valore >= std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return platform::clng(valore);
}

EsitoPartita esitoPartita(qint32 giocatore, qint32 computer, const QString& nomeGiocatore,
                          const QString& persona) {
    if (giocatore < computer)
        return {QStringLiteral("Ha vinto ") + persona, Conteggio::Perse, kSuonoPersa};
    if (giocatore > computer)
        return {QStringLiteral("Ha vinto ") + nomeGiocatore + QLatin1Char('!'), Conteggio::Vinte,
                kSuonoVinta};
    return {QStringLiteral("Partita PARI!"), Conteggio::Pari, kSuonoPari};
}

QString rigaStorico(qint32 partita, const QString& nomeGiocatore, qint32 puntiGiocatore,
                    qint32 puntiComputer) {
    return ultimi(platform::str(partita), 3) + QStringLiteral(") ") + nomeGiocatore +
           ultimi(platform::str(puntiGiocatore), 5) + QStringLiteral("   Computer") +
           ultimi(platform::str(puntiComputer), 5);
}

EsitoPartita registraFinePartita(StatoForm2& stato, const FinePartita& fine) {
    // Raised before the history row is built, so the first game is numbered 1.
    stato.statPartite += 1;
    stato.persona = personaDaLivelli(fine.livelli, stato.persona);
    stato.punteggiFinali[0] = punteggioDaEtichetta(fine.etichettaGiocatore);
    stato.punteggiFinali[1] = punteggioDaEtichetta(fine.etichettaComputer);

    const EsitoPartita esito = esitoPartita(stato.punteggiFinali[0], stato.punteggiFinali[1],
                                            fine.nomeGiocatore, stato.persona);
    // Exactly one counter moves for each game end, which keeps statPartite equal to the sum of the
    // three.
    switch (esito.conteggio) {
    case Conteggio::Vinte:
        stato.statVinte += 1;
        break;
    case Conteggio::Perse:
        stato.statPerse += 1;
        break;
    case Conteggio::Pari:
        stato.statPari += 1;
        break;
    }

    stato.rigaStorico = rigaStorico(stato.statPartite, fine.nomeGiocatore, stato.punteggiFinali[0],
                                    stato.punteggiFinali[1]);
    return esito;
}

QString testoConteggio(qint32 conteggio) {
    return platform::str(conteggio);
}

} // namespace results
