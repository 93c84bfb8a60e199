#pragma once
// The system calls under the program's file statements. The program reads
// and writes only regular files of its folder: an opening here never follows
// a symbolic link, never blocks on a FIFO or a device, and never touches
// anything but a regular file. Every failure carries the run time's number
// for the system's error.

#include "platform/names.h"

#include <QString>
#include <QtGlobal>

#include <sys/stat.h>

namespace platform::sys {

enum class EntryKind { Missing, Regular, Other };

// What the name itself is, without following a symbolic link.
EntryKind entryKind(const QString& path);

// An open descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset();
    // Closes and reports the system's error of the close (0 when none).
    int close();

private:
    int fd_ = -1;
};

// A regular file opened for reading; no descriptor when the name is
// missing, a symbolic link or a special file (they read as missing).
// Raises on any other failure (no permission, ...).
Descriptor openToRead(const QString& path);

// Opens for writing with `flags` (O_WRONLY or O_RDWR, maybe O_APPEND and
// O_CREAT). A symbolic link or a special file raises 75 and is left as it
// is; a read-only file raises as refuseReadOnly does; a missing file is
// created only with O_CREAT.
Descriptor openToWrite(const QString& path, int flags);

// Raises when the regular file at `path`, whose lstat is `info`, may not be
// written: 70 when no one may write it (no write bit at all), whoever runs
// the program, root too; the mapped number when this process may not (not
// its file, a read-only disk).
void refuseReadOnly(const QString& path, const struct stat& info);

struct stat statOf(const Descriptor& fd);
FileStamp stampOf(const struct stat& info);

// Reads up to `size` bytes (fewer only at the end of the file).
qint64 readFully(const Descriptor& fd, char* data, qint64 size);
qint64 readAt(const Descriptor& fd, char* data, qint64 size, qint64 offset);
void writeFully(const Descriptor& fd, const char* data, qint64 size);
void writeAt(const Descriptor& fd, const char* data, qint64 size, qint64 offset);
void truncate(const Descriptor& fd, qint64 length);

QByteArray encodedPath(const QString& path);

} // namespace platform::sys
