#pragma once
// The lines of a text held whole in memory, split as lineInput splits a
// file: a line ends at LF and a CR just before the LF is not part of it;
// the last line may lack its end (a CR at the very end is dropped as well).

#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>

namespace platform {

// Calls take(start, length) for every line, in order: `start` is the
// line's first byte in `text`. An empty text has no line, nor has the empty
// rest after a final LF.
template <class Take> void forEachLine(QByteArrayView text, Take&& take) {
    const char* data = text.data();
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        const auto* lf =
            static_cast<const char*>(std::memchr(data + start, '\n', size_t(size - start)));
        const qsizetype end = lf ? lf - data : size;
        qsizetype length = end - start;
        if (length > 0 && data[end - 1] == '\r')
            --length;
        take(start, length);
        start = end + 1;
    }
}

} // namespace platform
