#include "menus/ui/about_pictures.h"

#include "platform/ui/design.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace menus {

namespace {

// Pointers are drawn like the system's: black outlines round white shapes,
// without antialiasing, on a transparent ground.
QPixmap tela() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    return picture;
}

void contorno(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
}

} // namespace

QCursor manoCheScrive() {
    QPixmap picture = tela();
    QPainter p(&picture);
    contorno(p);
    // The sheet, ruled, the last line written up to the pen.
    p.drawRect(1, 12, 20, 18);
    p.drawLine(4, 17, 17, 17);
    p.drawLine(4, 21, 17, 21);
    p.drawLine(4, 25, 10, 25);
    // The pen, its tip on the last line, and the hand holding it: the back
    // of the hand, the fingers along the pen and the thumb.
    p.drawPolygon(QPolygon({{11, 25}, {13, 20}, {23, 10}, {26, 13}, {16, 23}}));
    p.drawEllipse(19, 3, 11, 11);
    p.drawRoundedRect(15, 13, 9, 5, 2, 2);
    p.drawRoundedRect(17, 16, 8, 5, 2, 2);
    p.drawEllipse(15, 7, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({{11, 25}, {12, 22}, {14, 24}}));
    p.end();
    return QCursor(picture, 11, 25);
}

QCursor manoCheIndica() {
    QPixmap picture = tela();
    QPainter p(&picture);
    contorno(p);
    // The index finger up, its tip at the hot spot.
    p.drawRoundedRect(10, 6, 5, 15, 2, 2);
    // The folded fingers, the palm and the thumb.
    p.drawRoundedRect(14, 13, 4, 8, 2, 2);
    p.drawRoundedRect(17, 14, 4, 8, 2, 2);
    p.drawRoundedRect(20, 15, 4, 8, 2, 2);
    p.drawRoundedRect(10, 19, 14, 9, 3, 3);
    p.drawRoundedRect(5, 17, 7, 5, 2, 2);
    // Inside the palm the fingers' outlines do not show.
    p.setPen(Qt::NoPen);
    p.drawRect(11, 20, 13, 7);
    p.drawRect(10, 18, 2, 3);
    p.end();
    return QCursor(picture, 12, 6);
}

QPixmap softwareItaliano() {
    QPixmap picture(60, 47);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const QRect bandiera(9, 8, 42, 30);
    const int terzo = bandiera.width() / 3;
    p.fillRect(bandiera.x(), bandiera.y(), terzo, bandiera.height(), platform::kVerdeBandiera);
    p.fillRect(bandiera.x() + 2 * terzo, bandiera.y(), terzo, bandiera.height(),
               platform::kRossoBandiera);
    p.setPen(platform::kGrigioScuro);
    p.setBrush(Qt::NoBrush);
    p.drawRect(bandiera.adjusted(0, 0, -1, -1));
    p.end();
    return picture;
}

} // namespace menus
