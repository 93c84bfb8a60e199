#pragma once
// The computer opponent: one random walk over the board per tick of its
// timer, looking up every prefix of three or more letters.

#include "shared/cerca_parola.h"
#include "shared/veldrin1.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

namespace opponent {

// The neighbour offsets in die numbers, direzione 1..8: left, right, up,
// down, down-left, down-right, up-left, up-right.
inline constexpr std::array<qint16, 8> direzioni{-1, 1, -5, 5, 4, 6, -6, -4};

// The longest word the walk forms.
constexpr int kMaxParolaCPU = 10;

// What the walk reads and shows of the main window.
class Finestra {
public:
    virtual ~Finestra() = default;
    // Whether the player's or the opponent's found words hold `parola`,
    // exactly.
    virtual bool paroleGiocatoreContiene(const QString& parola) const = 0;
    virtual bool paroleAvversarioContiene(const QString& parola) const = 0;
    // Appends to the opponent's found words and selects the new last entry.
    virtual void aggiungiParolaAvversario(const QString& parola) = 0;
    virtual void mostraPunteggioAvversario(const QString& testo) = 0;
    // The count of rejected candidates and the latest one.
    virtual void mostraScartate(const QString& testo) = 0;
    // A number that changes at every deal of a board.
    virtual qint32 partita() const = 0;
};

// The deepest attempts nest, one inside another's yield: a tick that finds
// this many attempts waiting plays nothing, so ticks that keep coming inside
// yields cannot grow the stack without end.
constexpr int kMaxTentativiAnnidati = 8;

// The opponent's variables; they outlive every attempt.
struct StatoAvversario {
    qint16 direzione = 0;  // the direction drawn last, 1..8
    qint32 scartate = 0;   // candidates rejected since program start
    bool inCorso = false;  // a live attempt is running, perhaps waiting in a yield
    quint64 tentativo = 0; // the number of the latest attempt
    int annidati = 0;      // attempts on the stack, the replaced ones included
};

// The lookup of a candidate: CercaParola, or a stand-in in tests.
using Ricerca = std::function<shared::EsitoRicerca(shared::Veldrin1&, const QString&)>;

// One attempt. A tick that arrives while an earlier attempt waits in a yield
// (under a message box, the acceptance dialog, the player's word check)
// plays a fresh attempt; the earlier one, when it resumes, ends without
// counting anything (a word it listed before still gets its points) and
// leaves the walk's variables to the fresh one. A tick plays nothing while
// the lookup's own message about a missing dictionary is open. An attempt
// during which a new board is dealt is dropped without scoring or counting
// anything further.
void tentativo(shared::Veldrin1& s, StatoAvversario& stato, Finestra& finestra);
void tentativo(shared::Veldrin1& s, StatoAvversario& stato, Finestra& finestra,
               const Ricerca& cerca);

} // namespace opponent
