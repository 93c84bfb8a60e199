#include "platform/files.h"

#include "platform/errors.h"
#include "platform/names.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Byte reads come in small records (a dictionary word at a time); reading
// them through one window of the file saves a system call per record.
constexpr qint64 kWindowSize = 16 * 1024;
// Text input reads ahead by this much.
constexpr qint64 kChunkSize = 64 * 1024;

struct OpenFile {
    QString path;
    FileMode mode = FileMode::Input;
    bool writable = false;
    QFile file;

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

std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1>& table() {
    static std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files;
    return files;
}

quint64 closeAllRuns = 0;

OpenFile& lookup(int number) {
    if (number < 1 || number > kMaxFileNumber || !table()[number]) {
        raise(kBadFileNameOrNumber);
    }
    return *table()[number];
}

[[noreturn]] void raiseOpenFailure(const QFile& file) {
    raise(file.error() == QFileDevice::PermissionsError ? kPermissionDenied : kPathFileAccessError);
}

[[noreturn]] void raiseWriteFailure(const QFile& file) {
    raise(file.error() == QFileDevice::ResourceError ? kDiskFull : kPathFileAccessError);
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
    if (f.file.write(bytes) != bytes.size()) {
        raiseWriteFailure(f.file);
    }
    forgetReadAhead(f.path);
}

// Reads the next chunk of a text file; false when nothing more came.
bool readAhead(OpenFile& f) {
    if (f.sourceDone) {
        return false;
    }
    if (f.next > 0) {
        f.pending.remove(0, f.next);
        f.scanned -= f.next;
        f.next = 0;
    }
    const qsizetype old = f.pending.size();
    f.pending.resize(old + kChunkSize);
    const qint64 got = f.file.read(f.pending.data() + old, kChunkSize);
    if (got < 0) {
        f.pending.resize(old);
        raise(kPathFileAccessError);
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
    const QFileInfo info(path);
    if (info.isDir()) {
        raise(kPathFileAccessError);
    }
    if (mode == FileMode::Input && !info.exists()) {
        raise(kFileNotFound);
    }

    auto f = std::make_unique<OpenFile>();
    f->path = path;
    f->mode = mode;
    f->file.setFileName(path);
    bool opened = false;
    switch (mode) {
    case FileMode::Input:
        opened = f->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        break;
    case FileMode::Output:
        opened = f->file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        f->writable = true;
        break;
    case FileMode::Append:
        opened = f->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        f->writable = true;
        break;
    case FileMode::Binary:
        opened = f->file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        f->writable = opened;
        // A file the player may only read (an installed dictionary) can
        // still be read; writing to it then fails.
        if (!opened && info.exists()) {
            opened = f->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        }
        break;
    }
    if (!opened) {
        raiseOpenFailure(f->file);
    }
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
        qint64 got = 0;
        if (f.file.seek(offset)) {
            got = f.file.read(result.data(), length);
            if (got < 0) {
                raise(kPathFileAccessError);
            }
        }
        f.lastGetShort = got < length;
        return result;
    }

    const auto covers = [&] {
        return f.windowValid && offset >= f.windowStart &&
               (offset + length <= f.windowStart + f.window.size() || f.windowAtEnd);
    };
    if (!covers()) {
        f.window.resize(kWindowSize);
        qint64 got = 0;
        if (f.file.seek(offset)) {
            got = f.file.read(f.window.data(), kWindowSize);
            if (got < 0) {
                f.windowValid = false;
                raise(kPathFileAccessError);
            }
        }
        f.window.resize(got);
        f.windowStart = offset;
        f.windowAtEnd = got < kWindowSize;
        f.windowValid = true;
    }
    const qint64 from = offset - f.windowStart;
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
    if (!f.file.seek(position - 1)) {
        raiseWriteFailure(f.file);
    }
    writeAll(f, bytes);
}

qint64 fileLength(int number) {
    OpenFile& f = lookup(number);
    return f.file.size();
}

QString lineInput(int number) {
    OpenFile& f = lookup(number);
    requireMode(f, {FileMode::Input});
    for (;;) {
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
        if (!readAhead(f) && f.next >= f.pending.size()) {
            raise(kInputPastEndOfFile);
        }
    }
}

bool atEnd(int number) {
    OpenFile& f = lookup(number);
    switch (f.mode) {
    case FileMode::Input:
        return f.next >= f.pending.size() && !readAhead(f);
    case FileMode::Binary:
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
