#pragma once
// The screen-wide mouse pointer, which once set overrides every window's
// own, and a window's own pointer.

#include <QPixmap>

class QWidget;

namespace platform {

enum class Pointer { Default, Arrow, Hourglass, Custom, Icon };

void setScreenPointer(Pointer kind);
// The picture of the Custom kind, with its hot spot.
void setScreenPointerImage(const QPixmap& picture, int hotX, int hotY);
Pointer screenPointer();
void setWindowPointer(QWidget* window, Pointer kind);

} // namespace platform
