/*
 * Checks that Return and Enter click the focused button once enterPressesFocusedButton is applied
 * to a window, and that a text box or a chord with Ctrl or Alt clicks nothing. The fixture builds
 * and activates the window, press() moves the focus and sends the key, and the buttons log their
 * clicks for the test to compare.
 */
#include "platform/ui/enter_key.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A shown window with the kinds of button the windows use and a text box
// (a plain window: a dialog has default-button rules of its own); the focus
// is moved for real before each key.
class EnterKey : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        tool = new QToolButton(&window);
        push = new QPushButton(QStringLiteral("Push"), &window);
        // An auto-default push button clicks on Enter by itself; with that off, the click must
        // come from the code under test.
        push->setAutoDefault(false);
        text = new QLineEdit(&window);
        for (QWidget* w : {static_cast<QWidget*>(tool), static_cast<QWidget*>(push),
                           static_cast<QWidget*>(text)})
            layout->addWidget(w);
        QObject::connect(tool, &QToolButton::clicked, [this] { clicks << QStringLiteral("tool"); });
        QObject::connect(push, &QPushButton::clicked, [this] { clicks << QStringLiteral("push"); });
        platform::enterPressesFocusedButton(&window);
        window.show();
        window.activateWindow();
        // Widgets get the keyboard focus only in an active window, so the tests cannot start
        // before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        focus->setFocus(Qt::TabFocusReason);
        // A failed check leaves press() before the key is sent, but the calling test goes on.
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, key, modifiers);
    }

    QWidget window;
    QToolButton* tool = nullptr;
    QPushButton* push = nullptr;
    QLineEdit* text = nullptr;
    QStringList clicks;
};

TEST_F(EnterKey, PressesTheFocusedButtonOfEitherKind) {
    press(tool, Qt::Key_Return);
    // The keypad's Enter arrives with a modifier of its own, which must not count as a chord.
    press(tool, Qt::Key_Enter, Qt::KeypadModifier);
    press(push, Qt::Key_Return);
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("tool"), QStringLiteral("tool"),
                                   QStringLiteral("push")}));
}

TEST_F(EnterKey, LeavesOtherControlsAndOtherChordsAlone) {
    press(text, Qt::Key_Return);
    press(tool, Qt::Key_Return, Qt::ControlModifier);
    press(push, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(clicks.isEmpty()) << clicks.join(QLatin1Char(' ')).toStdString();
}

} // namespace
