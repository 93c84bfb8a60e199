#pragma once
// The keyboard in a window's menu bar and menus, as on the desktop the
// window designs were made for.
//
// - In a menu, a letter that several items share as their access key moves
//   the highlight to the next of them (after the highlighted item, in menu
//   order, round to the first) and neither opens nor runs anything; Enter or
//   the right arrow then opens a submenu with its first item highlighted, or
//   runs the item. A letter that only one item has acts at once.
// - The menu bar holding the keyboard (Alt pressed and released) takes a
//   character typed with Shift, "?" among them, as the access key it is.
// - A click anywhere on the window while the menu bar holds the keyboard
//   ends that hold as Esc does, and the focus goes back where it was.

class QWidget;

namespace platform {

// Applies the keys above to the menu bar and every menu `window` holds now.
void applyMenuKeys(QWidget* window);

} // namespace platform
