#pragma once
// The deal worked out from the generator's raw draws, so tests check the
// deal against its rules rather than against the code's own helpers.

#include "game/deal.h"
#include "platform/random.h"

#include <QString>
#include <array>

// One die: the generator is reseeded, then the first draw picks the face
// (integer part of 4 x r1, plus 1) and the second the letter (the k-th of the
// pool, k = integer part of r2 x its length, plus 1).
inline QString dadoDalleEstrazioni(const QString& pool) {
    platform::randomize();
    const double r1 = platform::rnd();
    const double r2 = platform::rnd();
    const int faccia = static_cast<int>(r1 * 4) + 1;
    const int k = static_cast<int>(r2 * static_cast<double>(pool.size())) + 1;
    return QStringLiteral("velImg") + pool.at(k - 1) + QString::number(faccia) +
           QStringLiteral(".gif");
}

// The board a deal of `lingua` leaves once the generator holds `seme`: three
// passes of 25 dice, a vowel first and then consonant and vowel in turn
// across the passes, the third pass standing.
inline std::array<QString, 25> tavolaDalleEstrazioni(int lingua, quint64 seme) {
    platform::setRandomSeed(seme);
    std::array<QString, 25> nomi;
    for (int n = 0; n < 75; ++n) {
        const QString& pool = n % 2 == 0 ? game::vocali(lingua) : game::consonanti(lingua);
        const QString nome = dadoDalleEstrazioni(pool);
        if (n >= 50)
            nomi[static_cast<size_t>(n - 50)] = nome;
    }
    return nomi;
}
