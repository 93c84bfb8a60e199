// The main window's pointer feedback: the hand over the web link, the arrow
// around it, and the link's click.

#include "menus/links.h"
#include "platform/ui/pointer.h"
#include "support/ui/game_fixture.h"

#include <QGuiApplication>

namespace {

class PointerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        folder.copyFromStage(QStringLiteral("mano.png"));
        start();
        form().show();
        pump(20);
        // The mouse stands somewhere no test moves to: a move to where it
        // stands already is no move.
        QTest::mouseMove(form().client, QPoint(4, 4));
        QTest::mouseMove(form().client, QPoint(5, 5));
        platform::setScreenPointer(platform::Pointer::Default);
    }
    void TearDown() override {
        // The program never takes the screen-wide pointer back; each test
        // starts without one.
        platform::setScreenPointer(platform::Pointer::Default);
        GameFixture::TearDown();
    }
    // The mouse over the middle of a control (of the window's background
    // when none is given, left of the board).
    void sopra(QWidget* w) { QTest::mouseMove(w, w->rect().center()); }
    void sulloSfondo() { QTest::mouseMove(form().client, QPoint(4, 4)); }

    static const QCursor* schermo() { return QGuiApplication::overrideCursor(); }
};

TEST_F(PointerTest, BeforeAnyMoveEveryControlShowsItsOwn) {
    EXPECT_EQ(schermo(), nullptr);
    EXPECT_EQ(form().Label12->cursor().hotSpot(), game::Form1::kPuntaMano);
    // A control without a pointer handler sets nothing.
    sopra(form().List1);
    sopra(form().Picture1[12]);
    EXPECT_EQ(schermo(), nullptr);
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Default);
}

TEST_F(PointerTest, TheLinkShowsTheHandOfPicture4AndItsSurroundingsTheArrow) {
    game::Form1& f = form();
    const std::pair<const char*, QWidget*> intorno[] = {
        {"background", f.client}, {"frame", f.Shape1[0]},          {"player's score", f.Label10},
        {"Punti", f.Label7},      {"opponent's score", f.Label11}, {"logo", f.Picture3},
    };
    for (const auto& [nome, controllo] : intorno) {
        SCOPED_TRACE(nome);
        sopra(f.Label12);
        EXPECT_EQ(platform::screenPointer(), platform::Pointer::Custom);
        ASSERT_NE(schermo(), nullptr);
        EXPECT_EQ(schermo()->shape(), Qt::BitmapCursor);
        EXPECT_EQ(schermo()->hotSpot(), QPoint(14, 7));
        EXPECT_EQ(schermo()->pixmap().toImage(), f.Picture4->pixmap().toImage());
        if (controllo == f.client) {
            sulloSfondo();
        } else if (controllo == f.Shape1[0]) {
            // The frame's left edge, beside the dice it surrounds.
            QTest::mouseMove(f.client, controllo->mapToParent(QPoint(1, controllo->height() / 2)));
        } else {
            sopra(controllo);
        }
        EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);
        ASSERT_NE(schermo(), nullptr);
        EXPECT_EQ(schermo()->shape(), Qt::ArrowCursor);
    }
}

TEST_F(PointerTest, LeavingTheLinkForAControlWithoutAHandlerKeepsTheHand) {
    game::Form1& f = form();
    for (QWidget* senza : std::initializer_list<QWidget*>{f.List1, f.Text1, f.Command2, f.Label5,
                                                          f.Picture1[4], f.Picture2}) {
        SCOPED_TRACE(senza->metaObject()->className());
        sopra(f.Label12);
        sopra(senza);
        EXPECT_EQ(platform::screenPointer(), platform::Pointer::Custom);
    }
    sopra(f.Label10);
    sopra(f.List1);
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);
}

TEST_F(PointerTest, ClickingTheLinkOpensTheHomePageAndKeepsThePointer) {
    game::Form1& f = form();
    sopra(f.Label12);
    QTest::mouseClick(f.Label12, Qt::LeftButton, {}, f.Label12->rect().center());
    EXPECT_EQ(services.desktop.targets, QStringList{menus::linkSito()});
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Custom);
    // The right button is no click, nor is the press alone.
    QTest::mouseClick(f.Label12, Qt::RightButton, {}, f.Label12->rect().center());
    QTest::mousePress(f.Label12, Qt::LeftButton, {}, f.Label12->rect().center());
    EXPECT_EQ(services.desktop.targets.size(), 1);
    QTest::mouseRelease(f.Label12, Qt::LeftButton, {}, f.Label12->rect().center());
    EXPECT_EQ(services.desktop.targets.size(), 2);
    EXPECT_EQ(f.Label12->text(), QLatin1String(menus::kSitoAutore));
}

} // namespace
