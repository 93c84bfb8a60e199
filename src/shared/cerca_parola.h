#pragma once
// The opponent's word lookup: the dictionary block of the word's length,
// then the personal vocabulary.

#include "shared/veldrin1.h"

#include <QString>

namespace shared {

// The file number the lookup keeps for the dictionary; no other reader uses it.
constexpr int kFileCercaParola = 9;

// What a lookup found out about a word.
enum class EsitoRicerca {
    Trovata,         // in the dictionary or the personal vocabulary
    Assente,         // in neither
    Interrotta,      // the dictionary was closed under the lookup while it
                     // waited in a yield, or its file number was in use
    SenzaDizionario, // the dictionary is missing (the message has been shown)
};

// Looks up `parola` (upper case, 3 to 15 letters) in the files of s.lingua.
// Yields before every record read. A length outside 3..15 raises 9; errors
// other than 52 and 55 reach the caller.
EsitoRicerca CercaParola(Veldrin1& s, const QString& parola);

// Whether a lookup is showing its message about a missing dictionary.
bool avvisoDizionarioAperto();

} // namespace shared
