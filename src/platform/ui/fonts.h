#pragma once
// The fonts the windows were designed with.

#include <QFont>
#include <QString>

namespace platform {

// Registers the font files staged in the program folder (Tahoma, MS Sans
// Serif, and Liberation Mono for Courier New), or the system's copies when
// the folder holds none. A face marked bold that draws no heavier than its
// family's regular face is left out, so bold text is the regular face
// emboldened. Returns false when none loads.
bool registerFonts(const QString& folder);
// A design font by point size at 96 dots per inch. Where the bitmap face MS
// Sans Serif has no strike for the size or the weight, the scalable Tahoma of
// its proportions draws it.
QFont designFont(const QString& family, double points, bool bold = false, bool underline = false);

} // namespace platform
