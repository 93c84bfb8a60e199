/*
 * Keeps a table of open files indexed by number, with two separate ways of buffering reads.
 * openFile fills a slot; the reading and writing calls find it through lookup, which raises on a
 * free or out-of-range number, and then check the mode. Binary reads of small records go through a
 * window that writes invalidate; text input collects chunks in `pending`, which lineInput cuts
 * into lines. Each opening gets its own serial number, so an OpenFileNumber can tell its opening
 * from a later one in the same slot.
 */
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/names.h"
#include "platform/system_files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <memory>

namespace platform {

namespace {

// Byte reads come in small records (a dictionary word at a time); reading
// them through one window of the file saves a system call per record.
constexpr qint64 kWindowSize = 16 * 1024;
// Text input reads ahead by this much.
constexpr qint64 kChunkSize = 64 * 1024;

struct OpenFile {
    quint64 opening = 0; // tells this opening from later ones of the number
    QString path;
    FileMode mode = FileMode::Input;
    bool writable = false;
    sys::Descriptor fd;

    // Byte access: a copy of the file from windowStart (0-based). When
    // windowAtEnd the file held no more bytes after the window.
    QByteArray window;
    qint64 windowStart = 0;
    bool windowValid = false;
    bool windowAtEnd = false;
    bool lastGetShort = false;

    // Text input: bytes read ahead, the next unread one at `next`; `scanned`
    // marks how far a line end has been looked for.
    QByteArray pending;
    qsizetype next = 0;
    qsizetype scanned = 0;
    bool sourceDone = false;
};

// Slot 0 stays empty, so a file number is its own index.
std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1>& table() {
    static std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files;
    return files;
}

quint64 closeAllRuns = 0;
quint64 openings = 0;

quint64 openingOf(int number) {
    if (number < 1 || number > kMaxFileNumber || !table()[number])
        return 0;
    return table()[number]->opening;
}

OpenFile& lookup(int number) {
    if (number < 1 || number > kMaxFileNumber || !table()[number]) {
        raise(kBadFileNameOrNumber);
    }
    return *table()[number];
}

// A write through one number makes what other numbers on the same file have
// read ahead out of date.
void forgetReadAhead(const QString& path) {
    for (auto& entry : table()) {
        if (entry && entry->path == path) {
            entry->windowValid = false;
        }
    }
}

void writeAll(OpenFile& f, const QByteArray& bytes) {
    sys::writeFully(f.fd, bytes.constData(), bytes.size());
    forgetReadAhead(f.path);
}

// Reads the next chunk of a text file; false when nothing more came.
bool readAhead(OpenFile& f) {
    if (f.sourceDone) {
        return false;
    }
    // Drops the lines already handed out, so `pending` holds only unread text. The marks move with
    // it: next 10 and scanned 30 become 0 and 20.
    if (f.next > 0) {
        f.pending.remove(0, f.next);
        f.scanned -= f.next;
        f.next = 0;
    }
    const qsizetype old = f.pending.size();
    f.pending.resize(old + kChunkSize);
    qint64 got = 0;
    try {
        got = sys::readFully(f.fd, f.pending.data() + old, kChunkSize);
    } catch (const RuntimeError&) {
        // Takes back the space added for the chunk; left in place, its bytes would be read as text
        // of the file.
        f.pending.resize(old);
        throw;
    }
    f.pending.resize(old + got);
    if (got == 0) {
        f.sourceDone = true;
    }
    return got > 0;
}

void requireMode(const OpenFile& f, std::initializer_list<FileMode> modes) {
    if (std::find(modes.begin(), modes.end(), f.mode) == modes.end()) {
        raise(kBadFileMode);
    }
}

} // namespace

int freeFile() {
    for (int number = 1; number <= kMaxFileNumber; ++number) {
        if (!table()[number]) {
            return number;
        }
    }
    raise(kTooManyFiles);
}

void openFile(int number, const QString& name, FileMode mode) {
    if (number < 1 || number > kMaxFileNumber) {
        raise(kBadFileNameOrNumber);
    }
    if (table()[number]) {
        raise(kFileAlreadyOpen);
    }
    const QString path = resolveName(name);
    auto f = std::make_unique<OpenFile>();
    f->path = path;
    f->mode = mode;
    switch (mode) {
    case FileMode::Input:
        // A link or a special file reads as missing.
        f->fd = sys::openToRead(path);
        if (!f->fd) {
            raise(kFileNotFound);
        }
        break;
    case FileMode::Output:
        f->fd = sys::openToWrite(path, O_WRONLY | O_CREAT);
        sys::truncate(f->fd, 0);
        f->writable = true;
        break;
    case FileMode::Append:
        f->fd = sys::openToWrite(path, O_WRONLY | O_CREAT | O_APPEND);
        f->writable = true;
        break;
    case FileMode::Binary:
        try {
            f->fd = sys::openToWrite(path, O_RDWR | O_CREAT);
            f->writable = true;
        } catch (const RuntimeError&) {
            // A file the player may only read (an installed dictionary, a
            // read-only disk) can still be read; writing to it then fails.
            f->fd = sys::openToRead(path);
            if (!f->fd) {
                // Neither way opened the file, so the error from the first try goes on to the
                // caller.
                throw;
            }
        }
        break;
    }
    // The slot is filled last: when a step above raises, the number stays free. Counting from 1
    // leaves 0 to mean no opening.
    f->opening = ++openings;
    table()[number] = std::move(f);
}

void closeFile(int number) {
    if (number >= 1 && number <= kMaxFileNumber) {
        table()[number].reset();
    }
}

void closeAll() {
    ++closeAllRuns;
    for (auto& entry : table()) {
        entry.reset();
    }
}

quint64 closeAllCount() {
    return closeAllRuns;
}

OpenFileNumber::OpenFileNumber(const QString& name, FileMode mode)
    : OpenFileNumber(freeFile(), name, mode) {}

// When openFile raises, the object was never constructed and its destructor does not run, so a
// number already held by other work stays open.
OpenFileNumber::OpenFileNumber(int number, const QString& name, FileMode mode)
    : number_(number), opening_(0) {
    openFile(number, name, mode);
    opening_ = openingOf(number);
}

bool OpenFileNumber::held() const {
    // openingOf gives 0 for a free number, so without the first test a closed guard would match a
    // free slot.
    return opening_ != 0 && openingOf(number_) == opening_;
}

void OpenFileNumber::close() {
    if (held())
        closeFile(number_);
    opening_ = 0;
}

bool isOpen(int number) {
    return number >= 1 && number <= kMaxFileNumber && table()[number] != nullptr;
}

QByteArray getBytes(int number, qint64 position, int length) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Binary});
    if (position < 1) {
        raise(kBadRecordNumber);
    }
    if (length <= 0) {
        return {};
    }
    QByteArray result(length, '\0');
    const qint64 offset = position - 1;

    if (length > kWindowSize) {
        // Large reads go straight to the file.
        const qint64 got = sys::readAt(f.fd, result.data(), length, offset);
        f.lastGetShort = got < length;
        return result;
    }

    // A window that reached the end of the file also answers for everything after it. Otherwise
    // the whole record must fit: with a window of bytes 0 to 16383, 10 bytes at offset 16380 reach
    // 16390 and load a new window from 16380.
    const auto covers = [&] {
        return f.windowValid && offset >= f.windowStart &&
               (offset + length <= f.windowStart + f.window.size() || f.windowAtEnd);
    };
    if (!covers()) {
        f.window.resize(kWindowSize);
        // Marked invalid until the read succeeds; a read that raises would otherwise leave the
        // resized buffer passing for the file's contents.
        f.windowValid = false;
        const qint64 got = sys::readAt(f.fd, f.window.data(), kWindowSize, offset);
        f.window.resize(got);
        f.windowStart = offset;
        f.windowAtEnd = got < kWindowSize;
        f.windowValid = true;
    }
    const qint64 from = offset - f.windowStart;
    // Past the window's end the difference is negative and clamps to 0. In a 10-byte file, 4 bytes
    // at offset 8 find 2 available; the other 2 stay zero and the read counts as short.
    const qint64 available = std::clamp<qint64>(f.window.size() - from, 0, length);
    if (available > 0) {
        std::memcpy(result.data(), f.window.constData() + from, static_cast<size_t>(available));
    }
    f.lastGetShort = available < length;
    return result;
}

void putBytes(int number, qint64 position, const QByteArray& bytes) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Binary});
    if (position < 1) {
        raise(kBadRecordNumber);
    }
    if (!f.writable) {
        raise(kPathFileAccessError);
    }
    sys::writeAt(f.fd, bytes.constData(), bytes.size(), position - 1);
    forgetReadAhead(f.path);
}

qint64 fileLength(int number) {
    OpenFile& f = lookup(number);
    return sys::statOf(f.fd).st_size;
}

QString lineInput(int number) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Input});
    for (;;) {
        // Starts after the bytes already searched, so a line longer than a chunk is not scanned
        // again from its start with each chunk.
        const qsizetype end = f.pending.indexOf('\n', std::max(f.next, f.scanned));
        if (end >= 0 || (f.sourceDone && f.next < f.pending.size())) {
            const qsizetype stop = end >= 0 ? end : f.pending.size();
            qsizetype lineEnd = stop;
            if (lineEnd > f.next && f.pending[lineEnd - 1] == '\r') {
                --lineEnd;
            }
            const QString line =
                QString::fromLatin1(f.pending.constData() + f.next, lineEnd - f.next);
            f.next = end >= 0 ? end + 1 : stop;
            f.scanned = f.next;
            return line;
        }
        f.scanned = f.pending.size();
        // At the end of the source readAhead returns false and sets sourceDone; with unread bytes
        // left, the loop goes round once more and takes them as the last line. Only an empty rest
        // raises.
        if (!readAhead(f) && f.next >= f.pending.size()) {
            raise(kInputPastEndOfFile);
        }
    }
}

bool atEnd(int number) {
    OpenFile& f = lookup(number);
    switch (f.mode) {
    case FileMode::Input:
        // May read a chunk to find out; the bytes stay in `pending` for the next lineInput.
        return f.next >= f.pending.size() && !readAhead(f);
    case FileMode::Binary:
        // Set by the last getBytes: a read that ends exactly on the last byte is not short, so the
        // end shows only after a read beyond it.
        return f.lastGetShort;
    case FileMode::Output:
    case FileMode::Append:
        return true;
    }
    return true;
}

void printLine(int number, const QString& text) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Output, FileMode::Append});
    writeAll(f, toAnsi(text) + "\r\n");
}

void printText(int number, const QString& text) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Output, FileMode::Append});
    writeAll(f, toAnsi(text));
}

} // namespace platform
