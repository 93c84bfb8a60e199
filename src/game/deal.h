#pragma once
// The deal: its letter pools, the pool each die of it draws from, and the
// draw of one die.

#include <QChar>
#include <QString>

namespace game {

// The pools of a language: 1 Italian, 2 English, 3 Latin (the English pools).
// Any other number gets the Italian pools.
const QString& vocali(int lingua);
const QString& consonanti(int lingua);

// A deal goes over the board three times, and the last pass stands; the
// covered board takes one pass.
constexpr int passateDelLancio(bool dadi) {
    return dadi ? 3 : 1;
}

// The pool of the deal's die number `tiro`, counted from 0 over all its
// passes: vowels and consonants alternate from die to die, a vowel first,
// and the alternation runs on from one pass to the next. With 25 dice the
// second pass starts with a consonant, and the board that stands has its
// vowels on the even dice.
const QString& serbatoioDelTiro(int lingua, int tiro);

struct Estrazione {
    QChar lettera;
    int faccia; // 1..4
};

// Reseeds the generator from the time of day, then draws the face and the
// letter of one die, in this order. A letter repeated in the pool is drawn
// proportionally more often. An empty pool gives a null letter.
Estrazione pescaDado(const QString& serbatoio);

// The picture file of a die: "velImg" + letter + face + ".gif".
QString nomeDado(const Estrazione& estrazione);

// pescaDado, then the picture file name of the drawn die.
QString nomeDadoPescato(const QString& serbatoio);

// The picture of the deal's die number `tiro`: drawn from its pool when
// dealing, the covered die (no draw) for the covered board.
QString dadoDelLancio(bool dadi, int lingua, int tiro);

} // namespace game
