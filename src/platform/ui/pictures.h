#pragma once
// Pictures of the program folder by bare name.

#include <QPixmap>
#include <QString>

namespace platform {

// Raises 53 for a missing file and 481 for one that is not a picture.
QPixmap loadPicture(const QString& name);

} // namespace platform
