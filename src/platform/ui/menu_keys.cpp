#include "platform/ui/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QWidget>

namespace platform {

namespace {

// The access key of an item's caption: the character after its "&", upper
// case, as the menus compare it; none when the caption has no "&".
char32_t accessKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : static_cast<char32_t>(mnemonic[0].key());
}

// The character a key typed into a menu stands for, upper case, when the
// menus read it as an access key: a single printable character typed alone,
// with Shift or with Alt. Zero for any other key (arrows, Enter, Esc and the
// chords), which the menus handle themselves.
char32_t typedAccessKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::AltModifier)
        return 0;
    if (key->text().size() != 1)
        return 0;
    const QChar c = key->text().at(0);
    if (!c.isPrint() || c.isSpace())
        return 0;
    return c.toUpper().unicode();
}

// Moves the highlight of an open menu to `target` the way the arrow keys
// do: a highlight moved so opens no submenu (a menu made current in any
// other way pops its submenu up at once). Up or Down, whichever reaches the
// target without wrapping; a bounded number of steps.
void highlight(QMenu* menu, QAction* target) {
    const QList<QAction*> items = menu->actions();
    const qsizetype to = items.indexOf(target);
    for (qsizetype step = 0; step <= items.size() && menu->activeAction() != target; ++step) {
        const QAction* current = menu->activeAction();
        const bool down = current == nullptr || items.indexOf(current) < to;
        QKeyEvent arrow(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &arrow);
    }
}

// Sits on the menu bar and on each menu.
class AccessKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (auto* menu = qobject_cast<QMenu*>(watched))
            return sharedAccessKey(menu, static_cast<QKeyEvent*>(event));
        if (auto* bar = qobject_cast<QMenuBar*>(watched))
            return shiftedAccessKey(bar, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    // A letter several items of `menu` share: the highlight goes on to the
    // next of them. Any other key is the menu's own.
    static bool sharedAccessKey(QMenu* menu, const QKeyEvent* key) {
        const char32_t c = typedAccessKey(key);
        if (c == 0 || menu->style()->styleHint(QStyle::SH_Menu_KeyboardSearch, nullptr, menu))
            return false;
        const QList<QAction*> items = menu->actions();
        int sharing = 0;
        QList<QAction*> reachable; // the enabled ones, which a highlight can reach
        for (QAction* item : items) {
            if (!item->isVisible() || item->isSeparator() || accessKey(item->text()) != c)
                continue;
            ++sharing;
            if (item->isEnabled())
                reachable << item;
        }
        if (sharing < 2)
            return false;
        if (!reachable.isEmpty()) {
            const qsizetype from = items.indexOf(menu->activeAction());
            QAction* next = reachable.first();
            for (QAction* item : reachable) {
                if (items.indexOf(item) > from) {
                    next = item;
                    break;
                }
            }
            highlight(menu, next);
        }
        return true;
    }

    // The menu bar leaves a character typed with Shift unused, though it is
    // the only way to type some access keys ("?"): it gets the character
    // as if typed alone. Only while the bar itself holds the keyboard, no
    // menu being open.
    static bool shiftedAccessKey(QMenuBar* bar, const QKeyEvent* key) {
        if (key->modifiers() != Qt::ShiftModifier || typedAccessKey(key) == 0 ||
            QApplication::focusWidget() != bar || QApplication::activePopupWidget() != nullptr)
            return false;
        QKeyEvent alone(QEvent::KeyPress, key->key(), Qt::NoModifier, key->text(),
                        key->isAutoRepeat(), static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(bar, &alone);
        return alone.isAccepted();
    }
};

// Sits on the application, since a click reaches the control under the
// pointer, whichever it is. A control clicked keeps the keyboard only by
// taking the focus, and the menu bar lets go when it loses the focus; a
// click on anything else (the background, a label, the bar past its
// titles) would leave the bar holding it, so typed letters would open
// menus. Esc lets go and gives the focus back.
class ClickEndsMenuBarHold final : public QObject {
public:
    ClickEndsMenuBarHold(QWidget* window, QMenuBar* bar)
        : QObject(bar), window_(window), bar_(bar) {
        qApp->installEventFilter(this);
    }
    ~ClickEndsMenuBarHold() override {
        if (qApp)
            qApp->removeEventFilter(this);
    }
    ClickEndsMenuBarHold(const ClickEndsMenuBarHold&) = delete;
    ClickEndsMenuBarHold& operator=(const ClickEndsMenuBarHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::MouseButtonPress &&
             event->type() != QEvent::MouseButtonDblClick) ||
            !watched->isWidgetType())
            return false;
        const auto* clicked = static_cast<QWidget*>(watched);
        if (clicked->window() != window_ || QApplication::focusWidget() != bar_ ||
            QApplication::activePopupWidget() != nullptr ||
            (clicked != bar_ && bar_->isAncestorOf(clicked)))
            return false;
        // A menu's title opens its menu, as the bar does by itself; the bar
        // past its titles is the window.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (clicked == bar_ && bar_->actionAt(at) != nullptr)
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
        return false;
    }

private:
    QWidget* window_;
    QMenuBar* bar_;
};

} // namespace

void applyMenuKeys(QWidget* window) {
    auto* keys = new AccessKeys(window);
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        bar->installEventFilter(keys);
        new ClickEndsMenuBarHold(window, bar);
    }
    for (QMenu* menu : window->findChildren<QMenu*>())
        menu->installEventFilter(keys);
}

} // namespace platform
