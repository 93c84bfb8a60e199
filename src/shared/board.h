#pragma once
// The board's numbering (die = 5 x row + column) and the die-picture names.

#include "shared/veldrin1.h"

#include <QChar>
#include <QString>

namespace shared {

inline int riga(int dado) {
    return dado / 5;
}
inline int colonna(int dado) {
    return dado % 5;
}
// The eight neighbours inside the grid; the board does not wrap.
bool adiacenti(int a, int b);

// One step of the drawn path, from the previous die of the word to the die
// just pressed (neighbours), in the dice' own pixel scale (every die has the
// same size): the point on the edge of the new die that faces the previous
// one (where its incoming segment ends), and the point on the edge of the
// previous die that faces the new one (where its outgoing segment ends).
struct PassoPercorso {
    double xNuovo, yNuovo;
    double xPrecedente, yPrecedente;
};
PassoPercorso passoPercorso(int precedente, int nuovo, double larghezza, double altezza);

// "velImg" + letter + face + ".gif".
QString nomeImmagine(QChar lettera, int faccia);
// The letter is the 7th character of a die-picture name, the face the 8th.
QChar letteraDado(const QString& nome);
int facciaDado(const QString& nome);
// The board is covered while die 1 shows the covered-die picture (letter
// case aside). A window that starts the clock as it closes leaves it off
// then, so the next press on a die starts a game with its announcement.
bool tavoloCoperto(const Veldrin1& s);

// The next face of a die: 1 -> 2 -> 3 -> 4 -> 1.
QString giraDado(const QString& nome);

} // namespace shared
