#include "platform/system_files.h"

#include "platform/errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::sys {

QByteArray encodedPath(const QString& path) {
    return QFile::encodeName(path);
}

EntryKind entryKind(const QString& path) {
    struct stat info;
    if (::lstat(encodedPath(path).constData(), &info) != 0)
        return EntryKind::Missing;
    return S_ISREG(info.st_mode) ? EntryKind::Regular : EntryKind::Other;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void Descriptor::reset() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

int Descriptor::close() {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

namespace {

// Whether the open descriptor is a regular file; a FIFO or a device opened
// in the moment between the look at the name and the opening is refused.
bool isRegular(const Descriptor& fd) {
    struct stat info;
    return ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
}

// The opening was non-blocking only so that a FIFO could not hold it; reads
// and writes of the regular file block as usual.
void makeBlocking(const Descriptor& fd) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
}

constexpr int kSafeFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

} // namespace

Descriptor openToRead(const QString& path) {
    // A look at the name first: opening some devices has effects of its own.
    if (entryKind(path) != EntryKind::Regular)
        return {};
    Descriptor fd(::open(encodedPath(path).constData(), O_RDONLY | kSafeFlags));
    if (!fd) {
        const int error = errno;
        if (error == ENOENT || error == ELOOP || error == ENXIO)
            return {};
        raiseSystemError(error);
    }
    if (!isRegular(fd))
        return {};
    makeBlocking(fd);
    return fd;
}

void refuseReadOnly(const QString& path, const struct stat& info) {
    // Root may open any file for writing: the mode bits say what the player
    // meant.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        raiseSystemError(EACCES);
    if (::faccessat(AT_FDCWD, encodedPath(path).constData(), W_OK, AT_EACCESS) != 0 &&
        errno != ENOENT)
        raiseSystemError(errno);
}

Descriptor openToWrite(const QString& path, int flags) {
    struct stat info;
    if (::lstat(encodedPath(path).constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            raise(kPathFileAccessError);
        refuseReadOnly(path, info);
    }
    Descriptor fd(::open(encodedPath(path).constData(), flags | kSafeFlags, 0666));
    if (!fd) {
        const int error = errno;
        // A link, a FIFO without a reader or a directory put there meanwhile.
        if (error == ELOOP || error == ENXIO || error == EISDIR || error == EWOULDBLOCK)
            raise(kPathFileAccessError);
        raiseSystemError(error);
    }
    if (!isRegular(fd))
        raise(kPathFileAccessError);
    makeBlocking(fd);
    return fd;
}

struct stat statOf(const Descriptor& fd) {
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        raiseSystemError(errno);
    return info;
}

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<quint64>(info.st_dev);
    stamp.inode = static_cast<quint64>(info.st_ino);
    stamp.size = static_cast<qint64>(info.st_size);
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    return stamp;
}

namespace {

// Repeats a transfer that may move fewer bytes than asked until `size`
// bytes are done, a read finds the end of the file, or the system reports
// an error. `transfer(done)` moves the bytes from `done` on.
template <class Transfer> qint64 repeat(qint64 size, Transfer&& transfer) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t moved = transfer(done);
        if (moved < 0) {
            if (errno == EINTR)
                continue;
            raiseSystemError(errno);
        }
        if (moved == 0)
            break;
        done += moved;
    }
    return done;
}

size_t rest(qint64 size, qint64 done) {
    return static_cast<size_t>(size - done);
}

} // namespace

qint64 readFully(const Descriptor& fd, char* data, qint64 size) {
    return repeat(size,
                  [&](qint64 done) { return ::read(fd.get(), data + done, rest(size, done)); });
}

qint64 readAt(const Descriptor& fd, char* data, qint64 size, qint64 offset) {
    return repeat(size, [&](qint64 done) {
        return ::pread(fd.get(), data + done, rest(size, done), offset + done);
    });
}

void writeFully(const Descriptor& fd, const char* data, qint64 size) {
    if (repeat(size, [&](qint64 done) {
            return ::write(fd.get(), data + done, rest(size, done));
        }) < size)
        raise(kPathFileAccessError);
}

void writeAt(const Descriptor& fd, const char* data, qint64 size, qint64 offset) {
    if (repeat(size, [&](qint64 done) {
            return ::pwrite(fd.get(), data + done, rest(size, done), offset + done);
        }) < size)
        raise(kPathFileAccessError);
}

void truncate(const Descriptor& fd, qint64 length) {
    while (::ftruncate(fd.get(), length) != 0) {
        if (errno != EINTR)
            raiseSystemError(errno);
    }
}

} // namespace platform::sys
