/*
 * Checks the mouse pointer at two levels: one override for the whole application, read back
 * through QGuiApplication, and a pointer on a single widget, read back through the widget's
 * cursor. The override is state shared by the process, so the ScreenPointer fixture resets it
 * after each test. The widget test needs no such reset, because its pointers go away with its
 * window.
 */
#include "platform/ui/pointer.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// BlankCursor stands for no override at all; no case expects that shape, so a missing override
// fails the comparison.
Qt::CursorShape overrideShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

class ScreenPointer : public testing::Test {
protected:
    void TearDown() override { platform::setScreenPointer(platform::Pointer::Default); }
};

TEST_F(ScreenPointer, EachKindOverridesEveryWindow) {
    // Hourglass comes twice, so the last step goes back to a kind shown before, with no Default in
    // between.
    const std::pair<platform::Pointer, Qt::CursorShape> cases[] = {
        {platform::Pointer::Hourglass, Qt::WaitCursor},
        {platform::Pointer::Arrow, Qt::ArrowCursor},
        {platform::Pointer::Icon, Qt::BitmapCursor},
        {platform::Pointer::Hourglass, Qt::WaitCursor},
    };
    for (const auto& [kind, shape] : cases) {
        platform::setScreenPointer(kind);
        EXPECT_EQ(platform::screenPointer(), kind);
        EXPECT_EQ(overrideShape(), shape);
    }
    // Qt keeps override cursors on a stack. Had each call above pushed one more, taking back a
    // single one would leave the rest behind and the pointer would not be null.
    platform::setScreenPointer(platform::Pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one override, fully taken back";
}

TEST_F(ScreenPointer, CustomShowsThePictureWithItsHotSpot) {
    QPixmap hand(32, 32);
    hand.fill(Qt::black);
    platform::setScreenPointer(platform::Pointer::Custom);
    platform::setScreenPointerImage(hand, 5, 1);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor->hotSpot(), QPoint(5, 1));
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
}

TEST_F(ScreenPointer, IconIsASmallSquareInsideASquare) {
    platform::setScreenPointer(platform::Pointer::Icon);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->shape(), Qt::BitmapCursor);
    const QImage image = cursor->pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(cursor->hotSpot(), QPoint(16, 16));
    // From the middle outwards: inner square, ring, border, transparent ground.
    const std::pair<int, QColor> along[] = {
        {16, Qt::black}, {13, Qt::black}, {11, Qt::white}, {8, Qt::black}, {2, Qt::transparent},
    };
    // Each position is read along row 16 and down column 16, so both axes must agree: 11 lies 5
    // pixels from the middle, in the white ring, either way.
    for (const auto& [x, colour] : along) {
        EXPECT_EQ(image.pixelColor(x, 16).rgba(), colour.rgba()) << x;
        EXPECT_EQ(image.pixelColor(16, x).rgba(), colour.rgba()) << x;
    }
}

TEST(WindowPointer, SetsAndClearsTheWindowsOwn) {
    QWidget window;
    auto* control = new QWidget(&window);
    platform::setWindowPointer(&window, platform::Pointer::Hourglass);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(control->cursor().shape(), Qt::WaitCursor) << "controls show the window's";
    platform::setWindowPointer(control, platform::Pointer::Custom);
    // WA_SetCursor tells a widget's own cursor from an inherited one, which the shape alone cannot
    // do.
    EXPECT_TRUE(control->testAttribute(Qt::WA_SetCursor));
    platform::setWindowPointer(control, platform::Pointer::Default);
    EXPECT_FALSE(control->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(control->cursor().shape(), Qt::WaitCursor);
    platform::setWindowPointer(&window, platform::Pointer::Default);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    platform::setWindowPointer(nullptr, platform::Pointer::Arrow); // ignored
}

} // namespace
