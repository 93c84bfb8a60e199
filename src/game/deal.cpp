/*
 * Draws dice for the board and names their pictures: the die's number selects a pool by its
 * parity, pescaDado draws a letter and a face, and the pair becomes a file name. No state is kept
 * here between draws.
 */
#include "game/deal.h"

#include "platform/random.h"
#include "shared/board.h"
#include "shared/veldrin1.h"

#include <algorithm>

namespace game {

namespace {

// The repeats are the odds: A holds 3 of the 10 places, U only one.
const QString kVocaliItaliano = QStringLiteral("AAAEEIIOOU");
const QString kConsonantiItaliano = QStringLiteral("BBBCCCDDDFFGGHLLLMMMNNNPPQRRRSSSTTVVZ");
// English and Latin share these; Y stands in both.
const QString kVocaliInglese = QStringLiteral("AAAEEIIOOUY");
const QString kConsonantiInglese = QStringLiteral("BBBCCCDDDFFGGHLLLMMMNNNPPQRRRSSSTTVVZJKWXY");

bool poolInglese(int lingua) {
    return lingua == 2 || lingua == 3;
}

} // namespace

const QString& vocali(int lingua) {
    return poolInglese(lingua) ? kVocaliInglese : kVocaliItaliano;
}

const QString& consonanti(int lingua) {
    return poolInglese(lingua) ? kConsonantiInglese : kConsonantiItaliano;
}

const QString& serbatoioDelTiro(int lingua, int tiro) {
    return tiro % 2 == 0 ? vocali(lingua) : consonanti(lingua);
}

Estrazione pescaDado(const QString& serbatoio) {
    platform::randomize();
    const double r1 = platform::rnd();
    const double r2 = platform::rnd();

    Estrazione e;
    // 0.6 gives 2 + 1 = face 3; the clamp holds the result within 1 to 4.
    e.faccia = std::clamp(static_cast<int>(r1 * 4) + 1, 1, 4);
    const int lunghezza = static_cast<int>(serbatoio.size());
    // Must come before the letter's clamp, whose upper bound of 0 would lie below its lower bound.
    if (lunghezza == 0) {
        e.lettera = QChar();
        return e;
    }
    const int k = std::clamp(static_cast<int>(r2 * lunghezza) + 1, 1, lunghezza);
    e.lettera = serbatoio.at(k - 1);
    return e;
}

QString nomeDado(const Estrazione& estrazione) {
    return shared::nomeImmagine(estrazione.lettera, estrazione.faccia);
}

QString nomeDadoPescato(const QString& serbatoio) {
    return nomeDado(pescaDado(serbatoio));
}

QString dadoDelLancio(bool dadi, int lingua, int tiro) {
    return dadi ? nomeDadoPescato(serbatoioDelTiro(lingua, tiro)) : shared::kDadoCoperto;
}

} // namespace game
