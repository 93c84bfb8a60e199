#include "platform/ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
