#include "platform/ui/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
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

// The system's icon pointer, a small square inside a square. Qt has no such
// shape, so it is drawn: a white square with a black border around a black
// centre, on a transparent ground, the hot spot in the middle.
const QCursor& iconCursor() {
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.fillRect(8, 8, 16, 16, Qt::black);
        painter.fillRect(9, 9, 14, 14, Qt::white);
        painter.fillRect(13, 13, 6, 6, Qt::black);
        painter.end();
        return QCursor(picture, 16, 16);
    }();
    return cursor;
}

QCursor cursorFor(Pointer kind) {
    switch (kind) {
    case Pointer::Hourglass:
        return QCursor(Qt::WaitCursor);
    case Pointer::Custom:
        return screen().custom;
    case Pointer::Icon:
        return iconCursor();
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
