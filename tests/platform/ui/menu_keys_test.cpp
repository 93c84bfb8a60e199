#include "platform/ui/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A shown, active window whose menus share access keys as the main
// window's do: L for two submenus, P for a submenu and an item.
class MenuKeysTest : public testing::Test {
protected:
    void SetUp() override {
        auto* client = new QWidget(&window);
        auto* layout = new QVBoxLayout(client);
        text = new QLineEdit(client);
        background = new QLabel(QStringLiteral("sfondo"), client);
        layout->addWidget(text);
        layout->addWidget(background);
        window.setCentralWidget(client);

        opzioni = window.menuBar()->addMenu(QStringLiteral("&Opzioni"));
        item(opzioni, QStringLiteral("&Suono"));
        lingua = opzioni->addMenu(QStringLiteral("&Lingua dizionario"));
        item(lingua, QStringLiteral("&Italiano"));
        item(lingua, QStringLiteral("&Latino"));
        livello = opzioni->addMenu(QStringLiteral("&Livello di gioco"));
        item(livello, QStringLiteral("&Junior"));
        item(livello, QStringLiteral("&Esperto"));
        opzioni->addSeparator();
        spessore = opzioni->addMenu(QStringLiteral("S&pessore linea"));
        item(spessore, QStringLiteral("&Stretta"));
        item(spessore, QStringLiteral("&Larga"));
        item(opzioni, QStringLiteral("&Parole ammesse"));
        aiuto = window.menuBar()->addMenu(QStringLiteral("&?"));
        item(aiuto, QStringLiteral("&Help"));

        platform::applyMenuKeys(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        text->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), text);
    }

    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void item(QMenu* menu, const QString& caption) {
        QAction* a = menu->addAction(caption);
        QObject::connect(a, &QAction::triggered, [this, a] { run << a->text(); });
    }

    // Where the keyboard sends a key: the open menu, or the focus.
    static QWidget* keyboard() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::focusWidget();
    }

    // Alt pressed and released: the menu bar takes the keyboard.
    static void alt() {
        QWidget* w = keyboard();
        ASSERT_NE(w, nullptr);
        QTest::keyPress(w, Qt::Key_Alt);
        QTest::keyRelease(w, Qt::Key_Alt);
    }

    // A key as typed: a lower-case letter alone, an upper-case one with
    // Shift, or a named key.
    static void type(const std::string& key) {
        QWidget* w = keyboard();
        ASSERT_NE(w, nullptr) << key;
        if (key == "Return")
            QTest::keyClick(w, Qt::Key_Return);
        else if (key == "Right")
            QTest::keyClick(w, Qt::Key_Right);
        else if (key == "Down")
            QTest::keyClick(w, Qt::Key_Down);
        else if (key == "?")
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Question, QStringLiteral("?"),
                                Qt::ShiftModifier);
        else if (key.size() == 1 && std::isupper(static_cast<unsigned char>(key[0])))
            QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(key[0]),
                                QString::fromStdString(key), Qt::ShiftModifier);
        else
            QTest::keyClick(w, key[0]);
    }

    // The open menu's caption and its highlighted item, "-" for none.
    static std::string highlighted(const QMenu* menu) {
        const QAction* a = menu ? menu->activeAction() : nullptr;
        return a ? a->text().toStdString() : "-";
    }

    QMainWindow window;
    QLineEdit* text = nullptr;
    QLabel* background = nullptr;
    QMenu *opzioni = nullptr, *lingua = nullptr, *livello = nullptr, *spessore = nullptr,
          *aiuto = nullptr;
    QStringList run;
};

struct SharedKeyCase {
    const char* name;
    std::vector<std::string> keys; // typed into "Opzioni" once it is open
    std::string highlight;         // highlighted in "Opzioni"
    std::string submenu;           // the submenu open on it, "-" for none
    std::string subHighlight;      // highlighted in that submenu
    QStringList run;               // the items that ran
    friend void PrintTo(const SharedKeyCase& c, std::ostream* os) { *os << c.name; }
};

class SharedAccessKeys : public MenuKeysTest, public testing::WithParamInterface<SharedKeyCase> {};

TEST_P(SharedAccessKeys, MoveTheHighlightAndOpenNothingUntilEnter) {
    const SharedKeyCase& c = GetParam();
    alt();
    type("o");
    ASSERT_EQ(QApplication::activePopupWidget(), opzioni);
    for (const std::string& key : c.keys)
        type(key);
    EXPECT_EQ(run.join(QStringLiteral(", ")).toStdString(),
              c.run.join(QStringLiteral(", ")).toStdString());
    if (!c.run.isEmpty())
        return; // running an item closes the menus
    ASSERT_TRUE(opzioni->isVisible());
    EXPECT_EQ(highlighted(opzioni), c.highlight);
    const QMenu* open = nullptr;
    for (const QMenu* m : {lingua, livello, spessore})
        if (m->isVisible())
            open = m;
    EXPECT_EQ(open ? open->title().toStdString() : "-", c.submenu);
    EXPECT_EQ(highlighted(open), c.subHighlight);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SharedAccessKeys,
    testing::Values(
        SharedKeyCase{"firstOfTwo", {"l"}, "&Lingua dizionario", "-", "-", {}},
        SharedKeyCase{"secondOfTwo", {"l", "l"}, "&Livello di gioco", "-", "-", {}},
        SharedKeyCase{"backToTheFirst", {"l", "l", "l"}, "&Lingua dizionario", "-", "-", {}},
        SharedKeyCase{"withShift", {"L", "L"}, "&Livello di gioco", "-", "-", {}},
        SharedKeyCase{"enterOpensWithItsFirstItem",
                      {"l", "l", "Return"},
                      "&Livello di gioco",
                      "&Livello di gioco",
                      "&Junior",
                      {}},
        SharedKeyCase{"rightOpensWithItsFirstItem",
                      {"l", "Right"},
                      "&Lingua dizionario",
                      "&Lingua dizionario",
                      "&Italiano",
                      {}},
        SharedKeyCase{"theSubmenusLetterThen", {"l", "l", "Return", "e"}, "", "", "", {"&Esperto"}},
        SharedKeyCase{
            "twoEntersRunItsFirstItem", {"l", "l", "Return", "Return"}, "", "", "", {"&Junior"}},
        SharedKeyCase{"aSubmenuAndAnItem", {"p"}, "S&pessore linea", "-", "-", {}},
        SharedKeyCase{
            "theItemAfterASubmenu", {"p", "p", "Return"}, "", "", "", {"&Parole ammesse"}},
        // The next one after the highlighted item, round to the first; the
        // menu opens with its first item highlighted.
        SharedKeyCase{"afterTheHighlightedItem", {"p", "l"}, "&Lingua dizionario", "-", "-", {}},
        SharedKeyCase{
            "fromAnItemReachedWithTheArrows", {"Down", "l"}, "&Livello di gioco", "-", "-", {}},
        // A letter of one item only acts at once.
        SharedKeyCase{"aLetterOfOneItemRunsIt", {"s"}, "", "", "", {"&Suono"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt pressed and released, then a character typed with Shift: the menu
// bar opens the menu of that access key.
TEST_F(MenuKeysTest, TheMenuBarTakesACharacterTypedWithShift) {
    const struct {
        const char* key;
        QMenu* menu;
    } cases[] = {{"?", aiuto}, {"O", opzioni}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        alt();
        ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
        type(c.key);
        EXPECT_EQ(QApplication::activePopupWidget(), c.menu);
        TearDown();
        text->setFocus(Qt::TabFocusReason);
    }
}

// Alt, then a click on the window: the menu bar lets go of the keyboard and
// the focus is back where it was, so typed letters reach it. A click on a
// menu's title opens that menu, as it always does.
TEST_F(MenuKeysTest, AClickOnTheWindowEndsTheMenuBarsHold) {
    QMenuBar* bar = window.menuBar();
    const QRect titolo = bar->actionGeometry(aiuto->menuAction());
    const struct {
        const char* name;
        QWidget* where;
        QPoint at;
        QMenu* opens; // nullptr: the text gets the letter
    } cases[] = {
        {"a label", background, QPoint(5, 5), nullptr},
        {"the menu bar past its titles", bar, QPoint(bar->width() - 3, bar->height() / 2), nullptr},
        {"a menu's title", bar, titolo.center(), aiuto},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text->setText(QStringLiteral("ab"));
        text->setFocus(Qt::TabFocusReason);
        alt();
        ASSERT_EQ(QApplication::focusWidget(), bar);
        QTest::mouseClick(c.where, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(QApplication::activePopupWidget(), c.opens);
        if (c.opens) {
            TearDown();
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), text);
        type("o");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(text->text(), QStringLiteral("abo"));
        TearDown();
    }
}

} // namespace
