#include "platform/ui/enter_key.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace platform {

namespace {

// Sits on the window: a button leaves Enter unused, so the key comes on to
// its window, where this filter sees it before the window's own handling
// (a dialog would otherwise look for its default push button).
class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!button || button->window() != window || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void enterPressesFocusedButton(QWidget* window) {
    window->installEventFilter(new EnterFilter(window));
}

} // namespace platform
