#include "platform/ui/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(Fonts, PointSizesBecomePixelsAt96Dpi) {
    const std::pair<double, int> cases[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {18, 24}, {24, 32}};
    for (const auto& [points, pixels] : cases) {
        EXPECT_EQ(platform::designFont("Tahoma", points).pixelSize(), pixels) << points;
    }
    const QFont font = platform::designFont("MS Sans Serif", 8.25, true, true);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
}

TEST(Fonts, DesignFamiliesAreTheRegisteredOnes) {
    // The runner registered the staged fonts, or the system's copies.
    QTemporaryDir empty;
    platform::registerFonts(empty.path());
    const QStringList families = QFontDatabase::families();
    if (!families.contains("Tahoma") || !families.contains("Liberation Mono")) {
        GTEST_SKIP() << "design fonts not installed (fonts-wine, fonts-liberation2)";
    }
    EXPECT_EQ(QFontInfo(platform::designFont("Tahoma", 8.25)).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(platform::designFont("MS Sans Serif", 8.25)).family(),
              QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(platform::designFont("Courier New", 9.75)).family(),
              QStringLiteral("Liberation Mono"));
}

// A text drawn black on white, its baseline at 80.
QImage drawn(const QFont& font, const QString& text, int width) {
    QImage image(width, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(10, 80), text);
    painter.end();
    return image;
}

// The darkness of a text drawn black on white.
double ink(const QFont& font, const QString& text) {
    const QImage image = drawn(font, text, 800);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            sum += 255 - line[x];
        }
    }
    return sum;
}

// Every size the windows show bold Tahoma at: the main window (8.25, the link
// 9), the notice (its text 12, its headline 36), the dialog (9.75, 20.25).
void expectEveryBoldIsBold() {
    if (!QFontDatabase::families().contains("Tahoma")) {
        GTEST_SKIP() << "Tahoma not installed (fonts-wine)";
    }
    const QString text = QStringLiteral("Parola composta BENE! Dizionario");
    for (const double points : {8.25, 9.0, 9.75, 12.0, 20.25, 36.0}) {
        const double regular = ink(platform::designFont("Tahoma", points), text);
        const double bold = ink(platform::designFont("Tahoma", points, true), text);
        EXPECT_GT(bold, 1.15 * regular) << points;
    }
}

TEST(Fonts, BoldTahomaDrawsHeavierThanRegular) {
    expectEveryBoldIsBold();
}

// The height of the ink of a text drawn black on white.
int inkHeight(const QFont& font, const QString& text) {
    const QImage image = drawn(font, text, 200);
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

// MS Sans Serif is a bitmap of one regular strike (8.25 points): bold and the
// other sizes of the designs (the dictionary editor's 13.5-point bold title)
// must still draw bold and at their size, in the strike's proportions.
TEST(Fonts, MsSansSerifDrawsBoldAndAtEverySize) {
    if (!QFontDatabase::families().contains("MS Sans Serif") ||
        !QFontDatabase::families().contains("Tahoma")) {
        GTEST_SKIP() << "design fonts not installed (fonts-wine)";
    }
    const QString text = QStringLiteral("Dizionario principale (120) Parole");
    for (const double points : {8.25, 9.75, 13.5}) {
        SCOPED_TRACE(points);
        const QFont regular = platform::designFont("MS Sans Serif", points);
        const QFont bold = platform::designFont("MS Sans Serif", points, true);
        EXPECT_GT(ink(bold, text), 1.15 * ink(regular, text));
        // The strike's x-height is 6 of its 11 pixels.
        const int xHeight = static_cast<int>(std::lround(regular.pixelSize() * 6.0 / 11.0));
        for (const QFont& font : {regular, bold}) {
            EXPECT_NEAR(inkHeight(font, QStringLiteral("x")), xHeight, 1)
                << QFontInfo(font).family().toStdString() << (font.bold() ? " bold" : "");
        }
    }
    // The size the strike has stays the bitmap's.
    EXPECT_EQ(QFontInfo(platform::designFont("MS Sans Serif", 8.25)).family(),
              QStringLiteral("MS Sans Serif"));
}

// The packaged bold Tahoma carries the regular glyphs: a folder that holds it
// (an older staging, or the system's copies) must not make bold text regular.
TEST(Fonts, ABoldFaceWithRegularGlyphsIsLeftOut) {
    const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
    if (!wine.exists("tahoma.ttf") || !wine.exists("tahomabd.ttf")) {
        GTEST_SKIP() << "fonts-wine not installed";
    }
    QTemporaryDir folder;
    for (const char* name : {"tahoma.ttf", "tahomabd.ttf"}) {
        ASSERT_TRUE(QFile::copy(wine.filePath(name), QDir(folder.path()).filePath(name)));
    }
    EXPECT_TRUE(platform::registerFonts(folder.path()));
    expectEveryBoldIsBold();
}

} // namespace
