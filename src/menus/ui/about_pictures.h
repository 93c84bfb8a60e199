#pragma once
// The pictures the about box carries in its design: the own pointers of its
// two links and the small picture under the logo.

#include <QCursor>
#include <QPixmap>

namespace menus {

// A hand writing on a sheet, 32 x 32, its hot spot at the pen's tip: the
// mail link's own pointer.
QCursor manoCheScrive();
// A pointing hand, 32 x 32, its hot spot at the fingertip (12, 6): the web
// link's own pointer.
QCursor manoCheIndica();
// The 60 x 47 picture of Italian software: the tricolour on white.
QPixmap softwareItaliano();

} // namespace menus
