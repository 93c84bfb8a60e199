/*
 * Works out die positions, neighbours and path points on the 5 x 5 board, and builds, reads and
 * turns the picture names that hold each die's letter and face.
 */
#include "shared/board.h"

#include <cstdlib>

namespace shared {

bool adiacenti(int a, int b) {
    if (a < 0 || a > 24 || b < 0 || b > 24 || a == b)
        return false;
    // Rows and columns are compared apart because consecutive numbers may not touch: 4 is row 0,
    // column 4, but 5 is row 1, column 0.
    return std::abs(riga(a) - riga(b)) <= 1 && std::abs(colonna(a) - colonna(b)) <= 1;
}

PassoPercorso passoPercorso(int precedente, int nuovo, double w, double h) {
    // Each end lies on the middle of an edge or on a corner, toward the other die.
    const double dx = colonna(nuovo) - colonna(precedente);
    const double dy = riga(nuovo) - riga(precedente);
    // Maps -1, 0, 1 to 0, half and full size. From die 6 to 7 at 40 x 40, the new point is (0,
    // 20), the previous (40, 20).
    auto bordo = [&](double verso, double misura) { return misura / 2 * (1 + verso); };
    return {bordo(-dx, w), bordo(-dy, h), bordo(dx, w), bordo(dy, h)};
}

QString nomeImmagine(QChar lettera, int faccia) {
    return QStringLiteral("velImg") + lettera.toUpper() + QString::number(faccia) +
           QStringLiteral(".gif");
}

QChar letteraDado(const QString& nome) {
    return nome.size() >= 7 ? nome.at(6).toUpper() : QChar();
}

int facciaDado(const QString& nome) {
    if (nome.size() < 8 || !nome.at(7).isDigit())
        return 0;
    return nome.at(7).digitValue();
}

QString giraDado(const QString& nome) {
    // An unreadable face counts as 0 and so becomes 1.
    int faccia = facciaDado(nome) + 1;
    if (faccia > 4)
        faccia = 1;
    return nome.left(7) + QString::number(faccia) + nome.right(4);
}

bool tavoloCoperto(const Veldrin1& s) {
    return s.immaginiDadi[0].compare(kDadoCoperto, Qt::CaseInsensitive) == 0;
}

} // namespace shared
