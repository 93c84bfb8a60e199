#pragma once
// Enter presses the focused button of a window, as Space does: the
// desktop the windows were designed for lets either key press a button
// that has the focus, whatever kind of button it is.

class QWidget;

namespace platform {

// From now on Enter (either key) pressed while a button of `window` has the
// focus clicks that button. Keys that reach other controls are untouched.
void enterPressesFocusedButton(QWidget* window);

} // namespace platform
