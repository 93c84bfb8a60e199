#pragma once
// The score of a word, the same for the player and the opponent.

#include <QtGlobal>

namespace shared {

// 20 x L x L points for a word of L letters.
constexpr qint32 punteggioParola(int lunghezza) {
    return 20 * lunghezza * lunghezza;
}

} // namespace shared
