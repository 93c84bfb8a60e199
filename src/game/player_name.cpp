/*
 * Filters the player's name through one character test, for a whole text or for a single edit
 * whose cursor must follow the cuts.
 */
#include "game/player_name.h"

#include <algorithm>

namespace game {

bool carattereNomeAmmesso(QChar c) {
    return c.unicode() <= 0xFF && c.isPrint();
}

QString nomeAmmesso(const QString& nome) {
    QString risultato;
    risultato.reserve(nome.size());
    for (const QChar c : nome) {
        if (carattereNomeAmmesso(c))
            risultato.append(c);
    }
    return risultato;
}

QString modificaNome(const QString& prima, QString dopo, int& pos) {
    pos = std::clamp(pos, 0, static_cast<int>(dopo.size()));
    // Backwards, so a removal does not shift the characters still to be tested.
    for (int i = static_cast<int>(dopo.size()) - 1; i >= 0; --i) {
        if (!carattereNomeAmmesso(dopo.at(i))) {
            dopo.remove(i, 1);
            if (i < pos)
                --pos;
        }
    }
    const int limite = std::max(kMaxNomeDigitato, static_cast<int>(prima.size()));
    // Five letters pasted at position 4 of a ten-letter name give 15 with the cursor at 9: the
    // excess is 3, positions 6 to 8 go and the cursor lands on 6.
    const int eccesso = static_cast<int>(dopo.size()) - limite;
    if (eccesso > 0) {
        // The inserted text ends at the cursor: its tail goes.
        const int da = std::max(0, pos - eccesso);
        dopo.remove(da, pos - da);
        pos = da;
        if (dopo.size() > limite)
            dopo.truncate(limite);
    }
    return dopo;
}

} // namespace game
