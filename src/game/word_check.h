#pragma once
// The player's word check: what a submitted word is, before any control of
// the window changes, and the notice that refuses it. The main window plays
// and shows what the outcome carries, and opens the acceptance dialog.

#include "shared/veldrin1.h"

#include <QString>
#include <functional>
#include <optional>

namespace game {

enum class EsitoParola {
    Vuota,          // nothing composed
    TroppoCorta,    // fewer than 3 letters
    GiaTua,         // already in the player's list
    GiaAvversario,  // already in the opponent's list
    NelDizionario,  // found in the main dictionary
    NelVocabolario, // found in the personal vocabulary
    Sconosciuta,    // in neither: the acceptance dialog decides
    Interrotta,     // the scan lost its file, or the game it belongs to ended
};

// The longest word the player can submit.
constexpr int kMaxParolaGiocatore = 10;

// The submitted word: the composed text without surrounding blanks, in upper
// case, cut to 10 letters.
QString parolaDaVerificare(const QString& composta);

// Whether a found-word list (lower case) holds a word.
using ElencoTrovate = std::function<bool(const QString& minuscola)>;

// The checks that need no file: empty, too short, already found by the
// player or by the opponent, in this order. Nothing when the word goes on to
// the lexicon.
std::optional<EsitoParola> esitoSenzaLessico(const QString& parola, const ElencoTrovate& list1,
                                             const ElencoTrovate& list2);

// The notice that refuses a word, and the sound played before it.
struct Rifiuto {
    QString suono;
    QString intestazione;
    QString titolo;
    QString testo;
    // The composed word is cleared afterwards, with the clear-word sound;
    // otherwise it stays on the board to be extended.
    bool cancellaParola = false;
};

// The refusal of an outcome of esitoSenzaLessico, for the submitted word in
// the language `nomeLingua`; nothing for an outcome that is no refusal.
std::optional<Rifiuto> rifiuto(EsitoParola esito, const QString& parola, const QString& nomeLingua);

// The lexicon of s.lingua: the dictionary block of the word's length, read
// one record at a time with a yield before each, then the personal
// vocabulary. A missing dictionary shows its message and ends the program.
// Interrotta when every file was closed under the scan, or when `superata`
// says after the scan that the word's game is over.
EsitoParola cercaNelLessico(const shared::Veldrin1& s, const QString& parola,
                            const std::function<bool()>& superata);

} // namespace game
