#pragma once
// What every window's design repeats: geometry in twips, the palette of its
// colours, the single border, centring on the screen, the program's icons and the design fonts.

#include "platform/ui/fonts.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace platform {

// The colours of the designs, named by what they are: every window takes
// its colours from here. Black and white are Qt's own (Qt::black, Qt::white).
inline const QColor kBlu(0x00, 0x00, 0xFF);
inline const QColor kBluScuro(0x00, 0x00, 0xC0);
inline const QColor kBluMarino(0x00, 0x00, 0x80);
inline const QColor kCiano(0x00, 0xFF, 0xFF);
inline const QColor kRosso(0xFF, 0x00, 0x00);
inline const QColor kRossoScuro(0xC0, 0x00, 0x00);
inline const QColor kGranata(0x80, 0x00, 0x00);
inline const QColor kRosa(0xFF, 0x80, 0x80);
inline const QColor kArancio(0xFF, 0x80, 0x00);
inline const QColor kGiallo(0xFF, 0xFF, 0x00);
inline const QColor kGialloChiaro(0xFF, 0xFF, 0xC0);
inline const QColor kVerde(0x00, 0x80, 0x00);
inline const QColor kVerdeScuro(0x00, 0x40, 0x00);
// The light grey of most windows, and of the opponent's word list.
inline const QColor kGrigioFinestra(0xC0, 0xC0, 0xC0);
inline const QColor kGrigio(0x80, 0x80, 0x80);
inline const QColor kGrigioScuro(0x40, 0x40, 0x40);
// The tricolour's green and red, on the about box's picture of Italian
// software.
inline const QColor kVerdeBandiera(0x00, 0x92, 0x46);
inline const QColor kRossoBandiera(0xCE, 0x2B, 0x37);

// The system colours the designs name: the active border (the background of
// some dialogs) and the window frame, the colour of every single border.
inline const QColor kColoreBordoAttivo(0xB4, 0xB4, 0xB4);
inline const QColor kColoreCornice(0x00, 0x00, 0x00);

// The run time's sixteen basic colours by number: 0 black, 1 navy, 2 green,
// 3 teal, 4 maroon, 5 purple, 6 olive, 7 light grey, 8 grey, 9 blue,
// 10 lime, 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white.
inline constexpr std::array<QRgb, 16> kColoriBase = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Position and size in twips, inside the parent's client area.
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);
// A window of fixed size (single border) whose client area is given in twips.
void setFixedTwipsSize(QWidget* w, int width, int height);

// The text colour (fore) and the background (back); an invalid back leaves
// the background as it is, and no background is painted.
void setColours(QWidget* w, QColor fore, QColor back, bool autoFill = true);
// Only the background (a button's face too), so text boxes and option marks
// keep their own colours.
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
