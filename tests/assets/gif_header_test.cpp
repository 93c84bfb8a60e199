// The GIF pictures are well-formed files of the sizes the board layout needs.

#include "assets/asset_names.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct GifHeader {
    bool valid = false;
    int width = 0;
    int height = 0;
    std::string problem;
};

int le16(const QByteArray& b, int at) {
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

// Reads the signature and the logical screen descriptor, and checks that the
// file goes on with a colour table, an image and the trailer.
GifHeader readGif(const QString& name) {
    GifHeader h;
    QFile f(QDir(ProgramFolder::stageDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        h.problem = "missing";
        return h;
    }
    const QByteArray b = f.readAll();
    if (b.size() < 14 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a"))) {
        h.problem = "no GIF signature";
        return h;
    }
    h.width = le16(b, 6);
    h.height = le16(b, 8);
    const auto flags = static_cast<unsigned char>(b[10]);
    int at = 13;
    if (flags & 0x80) {
        at += 3 * (2 << (flags & 7)); // global colour table
    }
    if (at >= b.size() || (b[at] != ',' && b[at] != '!')) {
        h.problem = "no image after the header";
        return h;
    }
    if (b.back() != ';') {
        h.problem = "no trailer";
        return h;
    }
    h.valid = true;
    return h;
}

TEST(GifPictures, DiceAreValidAndAllOneSize) {
    QStringList dice = assets::dieNames();
    dice << "velDrin.gif";
    for (const QString& name : dice) {
        const GifHeader h = readGif(name);
        ASSERT_TRUE(h.valid) << name.toStdString() << ": " << h.problem;
        EXPECT_EQ(h.width, 72) << name.toStdString();
        EXPECT_EQ(h.height, 72) << name.toStdString();
    }
}

// The logo is not moved by the layout: it stands at (466, 328) in a window of
// 640 x 470 pixels, menu bar and frame included, and must fit inside.
TEST(GifPictures, LogoFitsItsPlaceInTheWindow) {
    const GifHeader h = readGif("verbagora.gif");
    ASSERT_TRUE(h.valid) << h.problem;
    EXPECT_GE(h.width, 100);
    EXPECT_LE(466 + h.width, 640 - 8);
    EXPECT_GE(h.height, 40);
    EXPECT_LE(328 + h.height, 470 - 20 - 30);
}

// Five dice in a row, then 47 pixels, then the word column of 133 pixels,
// all inside the 640-pixel window.
TEST(GifPictures, BoardAndColumnFitTheWindowWidth) {
    const GifHeader die = readGif("velImgA1.gif");
    ASSERT_TRUE(die.valid);
    EXPECT_LE(12 + 5 * die.width + 47 + 133, 640 - 8);
    EXPECT_LE(10 + 5 * die.height, 470 - 20 - 30);
}

} // namespace
