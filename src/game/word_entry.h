#pragma once
// The word the player composes on the board: a press on a die, the turn of
// a die to its next face, and the clearing of the word. The main window
// maps each outcome to its beep, sound and notice, and draws the path.

#include "shared/veldrin1.h"

#include <QString>

namespace game {

enum class EsitoPressione {
    GiaUsato,     // the die is in the word already: nothing changes
    NonAdiacente, // the die does not touch the last one: nothing changes
    Aggiunto,     // the die's letter ends the word, the die is its last one
};

struct Pressione {
    EsitoPressione esito;
    // The die the path steps from to the added die: the word's last die
    // before the press, -1 when the added die starts the word (a dot).
    int precedente = -1;
};

// A left or middle press on die `dado` (0..24) while a game runs. An
// accepted die is marked used, its letter appended to s.parolaComposta and
// it becomes s.ultimoDado; a refused press changes nothing, so the next
// press is again tested against the same last die.
Pressione premiDado(shared::Veldrin1& s, int dado);

// The right button: die `dado` shows its next face (1 -> 2 -> 3 -> 4 -> 1),
// also when it is in the word, whose letters, path and marks stay. Returns
// the die's new picture name.
const QString& giraDadoDelTavolo(shared::Veldrin1& s, int dado);

// An empty word: no letters, no last die (-1), no die used.
void svuotaParola(shared::Veldrin1& s);

} // namespace game
