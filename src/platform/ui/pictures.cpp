#include "platform/ui/pictures.h"

#include "platform/errors.h"
#include "platform/names.h"

#include <QFileInfo>

namespace platform {

QPixmap loadPicture(const QString& name) {
    const QString path = resolveName(name);
    if (!QFileInfo(path).isFile()) {
        raise(kFileNotFound);
    }
    QPixmap picture;
    if (!picture.load(path)) {
        raise(kInvalidPicture);
    }
    return picture;
}

} // namespace platform
