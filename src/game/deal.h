#pragma once
// The letter pools of the deal and the draw of one die.

#include <QChar>
#include <QString>

namespace game {

// The pools of a language: 1 Italian, 2 English, 3 Latin (the English pools).
// Any other number gets the Italian pools.
const QString& vocali(int lingua);
const QString& consonanti(int lingua);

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

} // namespace game
