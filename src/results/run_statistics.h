#pragma once
// The statistics of the run that the time-up window keeps: games won, lost
// and drawn, the outcome of the game just ended and the history row it
// appends. Nothing here is saved; it lives as long as the program runs.

#include <QString>
#include <QtGlobal>
#include <array>

namespace results {

// The sounds of the three outcomes.
inline const QString kSuonoPersa = QStringLiteral("explode2.wav");
inline const QString kSuonoVinta = QStringLiteral("collapse.wav");
inline const QString kSuonoPari = QStringLiteral("SND0012.WAV");

// The computer's name before any level has been ticked at a game end.
inline const QString kPersonaIniziale = QStringLiteral("(Computer)");

// The time-up window's own variables, kept for the whole run.
struct StatoForm2 {
    qint32 statPartite = 0; // games ended; also the number of the history row
    qint32 statVinte = 0;
    qint32 statPerse = 0;
    qint32 statPari = 0;
    // The final scores of the game just ended: [0] the player, [1] the
    // computer. Kept whole, so a score above 32767 compares and shows as it is.
    std::array<qint32, 2> punteggiFinali{};
    QString rigaStorico;
    // The computer's name in Label3(1): it keeps the last persona set.
    QString persona = kPersonaIniziale;
};

// What the main window shows at the end of a game.
struct FinePartita {
    QString nomeGiocatore;      // Text1, unchanged (may be empty)
    QString etichettaGiocatore; // caption of Label10
    QString etichettaComputer;  // caption of Label11
    // The ticks of the level items, in the order of shared::kLivelli.
    std::array<bool, 4> livelli{};
};

enum class Conteggio { Vinte, Perse, Pari };

struct EsitoPartita {
    QString testo; // the winner line, Label1
    Conteggio conteggio;
    QString suono; // played through Suona
};

// The persona after a game end: the ticked levels are tested in the order
// Bimbolo, Dubo, Genialdo, Zolt and the last ticked one wins; with none
// ticked the current text stays.
QString personaDaLivelli(const std::array<bool, 4>& livelli, const QString& attuale);

// A score label's caption as a whole number: its leading numeric part, 0
// when there is none, halves to the even neighbour, held within 32 bits.
qint32 punteggioDaEtichetta(const QString& caption);

// The outcome by a signed comparison of the two final scores.
EsitoPartita esitoPartita(qint32 giocatore, qint32 computer, const QString& nomeGiocatore,
                          const QString& persona);

// The history row: the last three digits of the game number, ") ", the name
// unpadded, the player's score in five characters, "   Computer" and the
// computer's score in five characters.
QString rigaStorico(qint32 partita, const QString& nomeGiocatore, qint32 puntiGiocatore,
                    qint32 puntiComputer);

// Counts one game end into the statistics: the game number, the persona, the
// final scores, the count of the outcome and the history row. Returns the
// outcome, whose text and sound the window shows and plays.
EsitoPartita registraFinePartita(StatoForm2& stato, const FinePartita& fine);

// A count as the window shows it: decimal with a leading blank.
QString testoConteggio(qint32 conteggio);

} // namespace results
