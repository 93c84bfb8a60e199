/*
 * Adds one line to the end of a file and returns the file's stamps from before and after, both
 * taken through the same descriptor; the byte that was last decides which line end comes first.
 */
#include "platform/line_append.h"

#include "platform/errors.h"
#include "platform/system_files.h"

#include <fcntl.h>

namespace platform {

AppendedLine appendLine(const QString& name, const QByteArray& line) {
    const sys::Descriptor fd = sys::openToWrite(resolveName(name), O_RDWR | O_CREAT | O_APPEND);
    AppendedLine result;
    const struct stat old = sys::statOf(fd);
    result.before = sys::stampOf(old);

    QByteArray bytes;
    // A file holding "ab" gets CR LF before the new line "cd" and ends as "ab\r\ncd\r\n"; an empty
    // file needs nothing first.
    if (old.st_size > 0) {
        char last = 0;
        sys::readAt(fd, &last, 1, old.st_size - 1);
        if (last == '\r')
            bytes = "\n";
        else if (last != '\n')
            bytes = "\r\n";
    }
    bytes += line;
    bytes += "\r\n";
    try {
        sys::writeFully(fd, bytes.constData(), bytes.size());
    } catch (const RuntimeError&) {
        // A full disk may have taken part of the line: it goes again.
        try {
            sys::truncate(fd, old.st_size);
        } catch (const RuntimeError&) {
        }
        throw;
    }
    result.after = sys::stampOf(sys::statOf(fd));
    return result;
}

} // namespace platform
