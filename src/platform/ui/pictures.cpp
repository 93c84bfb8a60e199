#include "platform/ui/pictures.h"

#include "platform/errors.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

// Far beyond any picture of the program; a larger file is no picture of it.
constexpr qint64 kMaxPicture = 64 * 1024 * 1024;

} // namespace

QPixmap loadPicture(const QString& name) {
    // Read through the platform, so a link or a special file reads as
    // missing and a FIFO cannot hold the program.
    const auto content = readFile(name, kMaxPicture);
    if (!content) {
        raise(kFileNotFound);
    }
    QPixmap picture;
    if (content->cut || !picture.loadFromData(content->bytes)) {
        raise(kInvalidPicture);
    }
    return picture;
}

} // namespace platform
