#pragma once
// What every window's design repeats: geometry in twips, colours, the single
// border, centring on the screen, the program's icons and the design fonts.

#include "platform/ui/fonts.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// The system colours the designs name: the active border (the background of
// some dialogs), the light grey of most windows, and the window frame, the
// colour of every single border.
inline const QColor kColoreBordoAttivo(0xB4, 0xB4, 0xB4);
inline const QColor kGrigioFinestra(0xC0, 0xC0, 0xC0);
inline const QColor kColoreCornice(0x00, 0x00, 0x00);

// Position and size in twips, inside the parent's client area.
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);
// A window of fixed size (single border) whose client area is given in twips.
void setFixedTwipsSize(QWidget* w, int width, int height);

// The text colour (fore) and the background (back); an invalid back leaves
// the background as it is, and no background is painted.
void setColours(QWidget* w, QColor fore, QColor back, bool autoFill = true);
// Only the background, so text boxes and option marks keep their own colours.
void setBackground(QWidget* w, QColor back);
// The single border: a line in the window-frame colour round the label,
// whatever its text colour.
void setSingleBorder(QLabel* label);
bool hasSingleBorder(const QLabel* label);

// Places a window, its frame included, in the centre of its screen. A
// window that is not shown yet has no frame: it is placed with the frame of
// the program's windows on the screen, and placed again once its own frame
// is known, should that differ.
void centreOnScreen(QWidget* w);
// The top-left corner of the frame of a window whose client area of size
// `client`, with `frame` round it, stands in the centre of `screen`.
QPoint centredPosition(const QRect& screen, const QSize& client, const QMargins& frame);

// A picture of the program folder as an icon; an empty icon when missing.
QIcon folderIcon(const QString& name);
// The program's icon ("verbagora.png"), empty when missing.
QIcon programIcon();

// The design font Tahoma at `points`.
QFont tahoma(double points, bool bold = false, bool underline = false);

// A label with its design: text, colours, twips geometry, font; centred and
// bordered as asked.
QLabel* makeLabel(QWidget* parent, const QString& text, QColor fore, QColor back, int left, int top,
                  int width, int height, const QFont& font, bool centred = true,
                  bool border = false);

} // namespace platform
