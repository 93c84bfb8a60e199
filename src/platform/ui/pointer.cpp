#include "platform/ui/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace platform {

namespace {

struct ScreenPointer {
    Pointer kind = Pointer::Default;
    QCursor custom{Qt::ArrowCursor};
    bool overriding = false;
};

ScreenPointer& screen() {
    static ScreenPointer s;
    return s;
}

QCursor cursorFor(Pointer kind) {
    switch (kind) {
    case Pointer::Hourglass:
        return QCursor(Qt::WaitCursor);
    case Pointer::Custom:
        return screen().custom;
    case Pointer::Icon:
        return QCursor(Qt::CrossCursor);
    case Pointer::Default:
    case Pointer::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

void apply() {
    ScreenPointer& s = screen();
    if (s.kind == Pointer::Default) {
        if (s.overriding) {
            QGuiApplication::restoreOverrideCursor();
            s.overriding = false;
        }
        return;
    }
    if (s.overriding) {
        QGuiApplication::changeOverrideCursor(cursorFor(s.kind));
    } else {
        QGuiApplication::setOverrideCursor(cursorFor(s.kind));
        s.overriding = true;
    }
}

} // namespace

void setScreenPointer(Pointer kind) {
    screen().kind = kind;
    apply();
}

void setScreenPointerImage(const QPixmap& picture, int hotX, int hotY) {
    screen().custom = picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, hotX, hotY);
    if (screen().kind == Pointer::Custom) {
        apply();
    }
}

Pointer screenPointer() {
    return screen().kind;
}

void setWindowPointer(QWidget* window, Pointer kind) {
    if (!window) {
        return;
    }
    if (kind == Pointer::Default) {
        window->unsetCursor();
    } else {
        window->setCursor(cursorFor(kind));
    }
}

} // namespace platform
