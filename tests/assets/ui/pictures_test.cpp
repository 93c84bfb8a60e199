// The pictures as the windows load them: die faces turned a quarter at a
// time, the covered die, the hand pointer and the icons.

#include "assets/asset_names.h"
#include "support/program_folder.h"

#include <QDir>
#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

QImage load(const QString& name) {
    return QImage(QDir(ProgramFolder::stageDir()).filePath(name))
        .convertToFormat(QImage::Format_ARGB32);
}

// Share of pixels that differ between two pictures of the same size.
double difference(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

QImage turned(const QImage& image, int degrees) {
    return image.transformed(QTransform().rotate(degrees));
}

TEST(DiePictures, AllLoadAt72By72) {
    QStringList names = assets::dieNames();
    names << "velDrin.gif";
    for (const QString& name : names) {
        const QImage image = load(name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(72, 72)) << name.toStdString();
    }
}

// Turning a die with the right button shows the next face: the same letter
// turned clockwise by a further quarter.
TEST(DiePictures, FacesAreTheLetterTurnedClockwise) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        SCOPED_TRACE(std::string(1, c));
        const QImage upright = load(assets::dieName(QChar(c), 1));
        ASSERT_EQ(upright.size(), QSize(72, 72));
        EXPECT_EQ(load(assets::dieName(QChar(c), 2)), turned(upright, 90));
        EXPECT_EQ(load(assets::dieName(QChar(c), 3)), turned(upright, 180));
        EXPECT_EQ(load(assets::dieName(QChar(c), 4)), turned(upright, 270));
    }
}

// Letters that would read as another letter upside down are marked, so
// every face 1 differs from its face 3 except for the truly symmetric ones.
TEST(DiePictures, UprightFaceDiffersFromTheTurnedOne) {
    for (char c : std::string("ABCDEFGJKLMNPQRTUVWYZ")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_GT(
            difference(load(assets::dieName(QChar(c), 1)), load(assets::dieName(QChar(c), 3))),
            0.02);
    }
}

TEST(DiePictures, LettersAndTheCoveredDieAreTellApart) {
    const QImage covered = load("velDrin.gif");
    for (char a = 'A'; a <= 'Z'; ++a) {
        const QImage face = load(assets::dieName(QChar(a), 1));
        EXPECT_GT(difference(face, covered), 0.5) << a;
        // A big dark letter on a light face.
        int dark = 0;
        for (int y = 16; y < 56; ++y) {
            for (int x = 16; x < 56; ++x) {
                dark += qGray(face.pixel(x, y)) < 100;
            }
        }
        EXPECT_GT(dark, 40 * 40 / 10) << a;
        EXPECT_GT(qGray(face.pixel(8, 36)), 180) << a;
        for (char b = a + 1; b <= 'Z'; ++b) {
            EXPECT_GT(difference(face, load(assets::dieName(QChar(b), 1))), 0.01) << a << b;
        }
    }
}

// The pointer's hot spot (14, 7) is the tip of the pointing finger: the
// topmost drawn pixel of its column, with a clear background around the hand.
TEST(HandPointer, FingertipAtTheHotSpot) {
    const QImage hand = load("mano.png");
    ASSERT_EQ(hand.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(hand.pixel(14, 7)), 255);
    for (int y = 0; y < 7; ++y) {
        EXPECT_EQ(qAlpha(hand.pixel(14, y)), 0) << y;
    }
    EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(hand.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(hand.pixel(0, 31)), 0);
    // Outline and fill of a two-colour pointer.
    EXPECT_EQ(hand.pixel(14, 12), qRgb(255, 255, 255));
    EXPECT_EQ(hand.pixel(12, 12), qRgb(0, 0, 0));
}

TEST(Icons, SizesAndColours) {
    struct Case {
        const char* name;
        QSize size;
        bool (*ink)(QRgb);
    };
    const Case cases[] = {
        {"verbagora.png", QSize(64, 64), [](QRgb) { return true; }},
        {"ok.png", QSize(32, 32), [](QRgb p) { return qGreen(p) > qRed(p) + 60; }},
        {"azzera.png", QSize(32, 32), [](QRgb p) { return qRed(p) > qGreen(p) + 60; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage icon = load(c.name);
        ASSERT_EQ(icon.size(), c.size);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0); // the button shows through
        int inked = 0;
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    ++opaque;
                    inked += c.ink(icon.pixel(x, y));
                }
            }
        }
        EXPECT_GT(opaque, icon.width() * icon.height() / 8);
        EXPECT_GT(inked, opaque / 3);
    }
}

// The logo blends with the main window's dark green background.
TEST(Logo, OnTheWindowBackground) {
    const QImage logo = load("verbagora.gif");
    ASSERT_FALSE(logo.isNull());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(logo.width() - 1, 0), QPoint(0, logo.height() - 1),
          QPoint(logo.width() - 1, logo.height() - 1)}) {
        EXPECT_EQ(logo.pixel(corner), qRgb(0x00, 0x40, 0x00));
    }
    int drawn = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            drawn += logo.pixel(x, y) != qRgb(0x00, 0x40, 0x00);
        }
    }
    EXPECT_GT(drawn, logo.width() * logo.height() / 5);
}

} // namespace
