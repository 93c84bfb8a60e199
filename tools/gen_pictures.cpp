// Draws the program folder's pictures: the 26 x 4 letter dice, the covered
// die, the logo, the program icon, the hand pointer and the button icons.
//
// usage: verbagora_gen_pictures <output folder> <bold font> <title font>

#include "gen_gif.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kDie = 72; // every die picture is kDie x kDie pixels

const QColor kTray(0x2a, 0x1c, 0x10);  // the gap between the dice
const QColor kEdge(0x8c, 0x7a, 0x55);  // outer edge of the die
const QColor kRidge(0xff, 0xfb, 0xee); // light rim of the bevel
const QColor kFace(0xf3, 0xe9, 0xcc);  // ivory face
const QColor kInk(0x1e, 0x1a, 0x2e);   // the letter
const QColor kGreen(0x00, 0x40, 0x00); // the main window's background

QString gBoldFamily;
QString gTitleFamily;

QFont font(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The outline of a text centred on (cx, cy) by its inked extent.
QPainterPath centredText(const QString& text, const QFont& f, double cx, double cy) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF box = path.boundingRect();
    return path.translated(cx - box.center().x(), cy - box.center().y());
}

// A rounded square body with a bevel that looks the same from all four
// sides, so that a turned die still looks lit from the same place.
void drawDieBody(QPainter& p, const QRectF& r, const QColor& edge, const QColor& ridge,
                 const QColor& face, const QColor& centre) {
    p.setPen(Qt::NoPen);
    const double radius = r.width() * 0.17;
    p.setBrush(edge);
    p.drawRoundedRect(r, radius, radius);
    const QRectF rim = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(ridge);
    p.drawRoundedRect(rim, radius - 1.5, radius - 1.5);
    const QRectF inner = r.adjusted(4.5, 4.5, -4.5, -4.5);
    QRadialGradient glow(inner.center(), inner.width() * 0.62);
    glow.setColorAt(0.0, centre);
    glow.setColorAt(0.8, face);
    glow.setColorAt(1.0, face.darker(112));
    p.setBrush(glow);
    p.drawRoundedRect(inner, radius - 3, radius - 3);
}

QImage blank(int w, int h, const QColor& fill) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool saveGif(const PalettePicture& picture, const QString& folder, const QString& name) {
    return writeGif(picture, QDir(folder).filePath(name));
}

// Letters that read as another letter once turned carry a bar under them.
bool needsBar(QChar letter) {
    return QStringLiteral("MWNZ").contains(letter);
}

QImage letterDie(QChar letter) {
    QImage image = blank(kDie, kDie, kTray);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawDieBody(p, QRectF(1, 1, kDie - 2, kDie - 2), kEdge, kRidge, kFace, kFace.lighter(106));

    const QFont f = font(gBoldFamily, 50);
    const double bar = needsBar(letter) ? 6.0 : 0.0;
    QPainterPath glyph = centredText(QString(letter), f, kDie / 2.0, kDie / 2.0 - bar / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(glyph);
    if (bar > 0) {
        const QRectF box = glyph.boundingRect();
        p.drawRoundedRect(QRectF(kDie / 2.0 - 11, box.bottom() + 3, 22, 4), 1.5, 1.5);
    }
    return image;
}

// The back of a die: deep blue with a gold lattice and a medallion.
QImage coveredDie() {
    QImage image = blank(kDie, kDie, kTray);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1, 1, kDie - 2, kDie - 2);
    drawDieBody(p, body, QColor(0x0c, 0x14, 0x38), QColor(0x5a, 0x78, 0xc8),
                QColor(0x1b, 0x2f, 0x6b), QColor(0x2c, 0x48, 0x98));

    QPainterPath clip;
    clip.addRoundedRect(body.adjusted(4.5, 4.5, -4.5, -4.5), 8, 8);
    p.setClipPath(clip);
    const QColor gold(0xd8, 0xb0, 0x40);
    p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 110), 1.2));
    for (int k = -kDie; k <= 2 * kDie; k += 12) {
        p.drawLine(QPointF(k, 0), QPointF(k + kDie, kDie));
        p.drawLine(QPointF(k, kDie), QPointF(k + kDie, 0));
    }
    p.setClipping(false);

    const QPointF c(kDie / 2.0, kDie / 2.0);
    p.setPen(QPen(gold, 2.5));
    p.setBrush(QColor(0x12, 0x20, 0x50));
    p.drawEllipse(c, 15, 15);
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double radius = (i % 2 == 0) ? 10.0 : 4.0;
        const QPointF pt = c + QPointF(radius * std::sin(i * std::numbers::pi / 4),
                                       -radius * std::cos(i * std::numbers::pi / 4));
        if (i == 0) {
            star.moveTo(pt);
        } else {
            star.lineTo(pt);
        }
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(star);
    return image;
}

// A small letter tile of the logo, tilted by the given angle.
void drawTile(QPainter& p, QChar letter, const QPointF& centre, double angle, const QColor& ink) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-7.5, -9, 15, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(r.translated(1.5, 1.5), 3, 3);
    drawDieBody(p, r, kEdge, kRidge, kFace, kFace.lighter(106));
    p.setBrush(ink);
    p.drawPath(centredText(QString(letter), font(gBoldFamily, 14), 0, 0.5));
    p.restore();
}

QImage logo() {
    QImage image = blank(150, 70, kGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // "Il" in the window's orange, with a dark outline and a drop shadow.
    // The title font's capital I has serifs, so "Il" never reads as two bars.
    QPainterPath il = centredText(QStringLiteral("Il"), font(gTitleFamily, 32), 21, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0x18, 0));
    p.drawPath(il.translated(2, 2));
    p.setPen(QPen(QColor(0x60, 0x20, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0x80, 0x00));
    p.drawPath(il);

    // A swash under "Il" leading into the tiles.
    p.setPen(QPen(QColor(0xff, 0xd0, 0x40), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath swash;
    swash.moveTo(40, 27);
    swash.cubicTo(70, 8, 105, 34, 144, 14);
    p.drawPath(swash);

    const QString word = QStringLiteral("VERBAGORA");
    const QColor inks[] = {QColor(0xb0, 0x10, 0x10), QColor(0x10, 0x30, 0xa0),
                           QColor(0x10, 0x70, 0x10)};
    for (int i = 0; i < word.size(); ++i) {
        const double x = 10.5 + i * 16.0;
        const double y = 50 + ((i % 2 == 0) ? -2.0 : 2.0);
        const double angle = (i % 3 == 0) ? -8.0 : ((i % 3 == 1) ? 6.0 : -3.0);
        drawTile(p, word[i], QPointF(x, y), angle, inks[i % 3]);
    }
    return image;
}

// The program icon: two dice, one tilted behind the other.
QImage programIcon() {
    QImage image = blank(64, 64, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto die = [&](QChar letter, const QPointF& centre, double angle, double size,
                   const QColor& ink) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        const QRectF r(-size / 2, -size / 2, size, size);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(r.translated(2, 2), size * 0.17, size * 0.17);
        drawDieBody(p, r, kEdge, kRidge, kFace, kFace.lighter(106));
        p.setBrush(ink);
        p.drawPath(centredText(QString(letter), font(gBoldFamily, int(size * 0.68)), 0, 0));
        p.restore();
    };
    die(QChar('B'), QPointF(41, 22), 14, 34, QColor(0x10, 0x30, 0xa0));
    die(QChar('V'), QPointF(25, 39), -8, 40, QColor(0xb0, 0x10, 0x10));
    return image;
}

// The 32 x 32 hand of the links, drawn pixel by pixel like a system pointer:
// index finger up, its tip the top pixel of column 14 at row 7 (the hot spot).
QImage handPointer() {
    static const char* const art[32] = {
        "................................", "................................",
        "................................", "................................",
        "................................", "................................",
        "................................", ".............XXXX...............",
        "............XooooX..............", "............XooooX..............",
        "............XooooX..............", "............XooooX..............",
        "............XooooX..............", "............XooooXXXX...........",
        "............XooooXoooXXXX.......", "............XooooXoooXoooXXX....",
        "............XooooXoooXoooXooX...", ".......XXXXXXooooXoooXoooXooX...",
        "......XooooooooooXoooXoooXooX...", "......XooooooooooXoooXoooXooX...",
        ".......XooooooooooooooooooooX...", "........XoooooooooooooooooooX...",
        ".........XooooooooooooooooooX...", "..........XoooooooooooooooooX...",
        "...........XooooooooooooooooX...", "...........XoooooooooooooooX....",
        "............XoooooooooooooX.....", ".............XXXXXXXXXXXXX......",
        "................................", "................................",
        "................................", "................................",
    };
    QImage image = blank(32, 32, Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (art[y][x] == 'X') {
                image.setPixelColor(x, y, Qt::black);
            } else if (art[y][x] == 'o') {
                image.setPixelColor(x, y, Qt::white);
            }
        }
    }
    return image;
}

// A button icon drawn as one thick stroke: a dark outline, the colour, and
// a light highlight up and to the left.
QImage strokeIcon(const QPainterPath& path, const QColor& outline, const QColor& colour,
                  const QColor& highlight, Qt::PenJoinStyle join) {
    QImage image = blank(32, 32, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 8, Qt::SolidLine, Qt::RoundCap, join));
    p.drawPath(path);
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, join));
    p.drawPath(path);
    p.setPen(QPen(highlight, 1.5, Qt::SolidLine, Qt::RoundCap, join));
    p.drawPath(path.translated(-0.8, -0.8));
    return image;
}

const QColor kIconGreen[] = {{0x0a, 0x40, 0x0a}, {0x2c, 0xb8, 0x2c}, {0xa8, 0xf0, 0xa0}};

QImage tickIcon() {
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(13, 25);
    tick.lineTo(27, 7);
    return strokeIcon(tick, kIconGreen[0], kIconGreen[1], kIconGreen[2], Qt::RoundJoin);
}

QImage crossIcon() {
    QPainterPath cross;
    cross.moveTo(7, 7);
    cross.lineTo(25, 25);
    cross.moveTo(25, 7);
    cross.lineTo(7, 25);
    return strokeIcon(cross, QColor(0x50, 0x08, 0x08), QColor(0xd8, 0x24, 0x24),
                      QColor(0xff, 0xa0, 0x90), Qt::BevelJoin);
}

// The vocabulary editor's "new word": a green plus.
QImage plusIcon() {
    QPainterPath plus;
    plus.moveTo(16, 6);
    plus.lineTo(16, 26);
    plus.moveTo(6, 16);
    plus.lineTo(26, 16);
    return strokeIcon(plus, kIconGreen[0], kIconGreen[1], kIconGreen[2], Qt::BevelJoin);
}

// The vocabulary editor's help: a white question mark on a blue disc.
QImage helpIcon() {
    QImage image = blank(32, 32, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(12, 11), 18);
    disc.setColorAt(0, QColor(0x6a, 0x9c, 0xf0));
    disc.setColorAt(1, QColor(0x12, 0x34, 0x9a));
    p.setPen(QPen(QColor(0x0a, 0x1a, 0x50), 1.5));
    p.setBrush(disc);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(centredText(QStringLiteral("?"), font(gBoldFamily, 22), 16, 16.5));
    return image;
}

QString registerFont(const char* path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "cannot load the font %s\n", path);
        return {};
    }
    return families.front();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <output folder> <bold font> <title font>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    gBoldFamily = registerFont(argv[2]);
    gTitleFamily = registerFont(argv[3]);
    if (gBoldFamily.isEmpty() || gTitleFamily.isEmpty() || !QDir().mkpath(folder)) {
        return 1;
    }

    bool ok = true;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // Face 1 upright, faces 2 to 4 turned clockwise by 90, 180, 270 degrees.
        const PalettePicture upright = quantise(letterDie(QChar(c)));
        for (int face = 1; face <= 4; ++face) {
            const QString name = QStringLiteral("velImg%1%2.gif").arg(QChar(c)).arg(face);
            ok = saveGif(turnClockwise(upright, face - 1), folder, name) && ok;
        }
    }
    ok = saveGif(quantise(coveredDie()), folder, QStringLiteral("velDrin.gif")) && ok;
    ok = saveGif(quantise(logo()), folder, QStringLiteral("verbagora.gif")) && ok;
    ok = save(programIcon(), folder, QStringLiteral("verbagora.png")) && ok;
    ok = save(handPointer(), folder, QStringLiteral("mano.png")) && ok;
    ok = save(tickIcon(), folder, QStringLiteral("ok.png")) && ok;
    ok = save(crossIcon(), folder, QStringLiteral("azzera.png")) && ok;
    ok = save(plusIcon(), folder, QStringLiteral("nuova.png")) && ok;
    ok = save(helpIcon(), folder, QStringLiteral("aiuto.png")) && ok;
    return ok ? 0 : 1;
}
