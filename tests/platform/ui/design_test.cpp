// What the designs repeat: the single border of labels and the centring of
// windows on the screen.

#include "platform/ui/design.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// The colours of a bordered label, as drawn.
struct Drawn {
    QColor border[4]; // left, top, right, bottom edge, half way along
    QColor inside;
};

std::string hex(const QColor& c) {
    return c.name().toStdString();
}

Drawn draw(QLabel& label) {
    const QImage image = label.grab().toImage();
    const int w = image.width(), h = image.height();
    return {{image.pixelColor(0, h / 2), image.pixelColor(w / 2, 0), image.pixelColor(w - 1, h / 2),
             image.pixelColor(w / 2, h - 1)},
            image.pixelColor(2, 2)};
}

TEST(Design, TheSingleBorderIsADarkLineWhateverTheTextColour) {
    const struct {
        const char* name;
        QColor fore, back;
    } cases[] = {
        {"yellow on red", QColor(0xFF, 0xFF, 0x00), QColor(0xC0, 0x00, 0x00)},
        {"white on blue", Qt::white, QColor(0x00, 0x00, 0xFF)},
        {"black on light yellow", Qt::black, QColor(0xFF, 0xFF, 0xC0)},
    };
    QWidget window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel* label = platform::makeLabel(&window, QStringLiteral("0"), c.fore, c.back, 0, 0, 765,
                                            315, platform::tahoma(12), true, true);
        Drawn drawn = draw(*label);
        for (const QColor& edge : drawn.border)
            EXPECT_EQ(hex(edge), hex(platform::kColoreCornice));
        EXPECT_EQ(hex(drawn.inside), hex(c.back));
        // The text stands where it stands inside a frame of one pixel.
        EXPECT_EQ(label->contentsRect(), label->rect().adjusted(1, 1, -1, -1));

        // A label whose colours change later (the notice's blinking letters)
        // keeps its dark border; so does one resized.
        platform::setColours(label, c.back, c.fore);
        label->resize(80, 30);
        drawn = draw(*label);
        for (const QColor& edge : drawn.border)
            EXPECT_EQ(hex(edge), hex(platform::kColoreCornice));
        EXPECT_EQ(hex(drawn.inside), hex(c.fore));
    }
}

TEST(Design, AWindowIsCentredWithItsFrame) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        const char* name;
        QRect screen;
        QSize client;
        QMargins frame;
        QPoint position;
    } cases[] = {
        // The about box under a window manager that frames it 1 pixel wide
        // with a 20-pixel title bar: 622 x 414 outside.
        {"about box, framed", screen, QSize(620, 393), QMargins(1, 20, 1, 1), QPoint(201, 177)},
        {"no frame", screen, QSize(620, 393), QMargins(), QPoint(202, 187)},
        {"uneven frame", screen, QSize(435, 365), QMargins(4, 24, 2, 6), QPoint(291, 186)},
        {"second screen", QRect(1024, 0, 1280, 1024), QSize(620, 393), QMargins(1, 20, 1, 1),
         QPoint(1024 + 329, 305)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::centredPosition(c.screen, c.client, c.frame), c.position);
    }
}

// The offscreen platform frames a window when it shows, as a window manager
// does, so a window centred before it has a frame is placed by the frames
// of the windows on the screen and set right once its own frame is known.
class Centring : public testing::Test {
protected:
    static QWidget* window(QSize size) {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setFixedSize(size);
        return w;
    }
    static void show(QWidget* w) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // The frame's corner that centres the whole window, frame included.
    static QPoint centred(const QWidget* w) {
        const QRect screen = w->screen()->geometry();
        const QRect outer = w->frameGeometry();
        return screen.topLeft() +
               QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(1);
    }
};

TEST_F(Centring, AWindowAloneIsPlacedAgainOnceFramed) {
    QWidget* w = window(QSize(620, 393));
    platform::centreOnScreen(w);
    show(w);
    ASSERT_NE(w->frameGeometry().size(), w->size()) << "the platform frames no window";
    EXPECT_EQ(w->pos(), centred(w));
}

TEST_F(Centring, AWindowIsPlacedByTheFrameOfTheWindowsShowing) {
    QWidget* main = window(QSize(640, 470));
    main->move(0, 0);
    show(main);
    QWidget* w = window(QSize(620, 393));
    platform::centreOnScreen(w);
    const QPoint before = w->pos();
    show(w);
    EXPECT_EQ(w->pos(), centred(w));
    EXPECT_EQ(before, w->pos()) << "placed with its frame before it showed";
}

TEST_F(Centring, AShownWindowIsCentredWithItsFrameAndAMovedOneStays) {
    QWidget* w = window(QSize(435, 365));
    show(w);
    w->move(5, 5);
    platform::centreOnScreen(w);
    EXPECT_EQ(w->pos(), centred(w));

    QWidget* moved = window(QSize(300, 200));
    platform::centreOnScreen(moved);
    moved->move(10, 20);
    show(moved);
    EXPECT_EQ(moved->pos(), QPoint(10, 20));
}

} // namespace
