#include "platform/whole_file.h"

#include "platform/errors.h"
#include "platform/system_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

timespec& startStore() {
    static timespec start = now();
    return start;
}
// Taken while the program loads, before any file is written.
[[maybe_unused]] const timespec& startAtLoad = startStore();

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A temporary file is "<name>.verbagora-tmp-" and 12 lower-case hex digits:
// a name no player gives a file, which the clearing of stale temporaries
// matches exactly, so a file of the player's is never taken for one.
const QLatin1String kTemporaryMark(".verbagora-tmp-");
constexpr int kTemporaryDigits = 12;

QString temporarySuffix() {
    static const char kDigits[] = "0123456789abcdef";
    QString suffix = kTemporaryMark;
    for (int i = 0; i < kTemporaryDigits; ++i)
        suffix += QLatin1Char(kDigits[QRandomGenerator::global()->bounded(16)]);
    return suffix;
}

// The name of the file matches without regard to case, as the folder's
// names do; the rest as the program writes it.
bool isTemporaryOf(const QString& entry, const QString& name) {
    const qsizetype digits = name.size() + kTemporaryMark.size();
    if (entry.size() != digits + kTemporaryDigits || !entry.startsWith(name, Qt::CaseInsensitive) ||
        QStringView(entry).mid(name.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (qsizetype i = digits; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// A kill mid-write leaves the temporary file behind; one last modified
// before this run began belongs to no rewrite still going on.
void removeStaleTemporaries(const QString& path) {
    const QString folder = QFileInfo(path).path();
    const QString name = QFileInfo(path).fileName();
    const timespec start = programStart();
    DIR* dir = opendir(sys::encodedPath(folder).constData());
    if (!dir)
        return;
    QStringList stale;
    while (const dirent* entry = readdir(dir)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (!isTemporaryOf(entryName, name))
            continue;
        const QString entryPath = QDir(folder).filePath(entryName);
        struct stat info;
        if (::lstat(sys::encodedPath(entryPath).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            before(info.st_mtim, start))
            stale << entryPath;
    }
    closedir(dir);
    for (const QString& entryPath : stale)
        ::unlink(sys::encodedPath(entryPath).constData());
}

// A new temporary file beside `path`, not there before.
sys::Descriptor createTemporary(const QString& path, QString& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + temporarySuffix();
        const int fd = ::open(sys::encodedPath(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return sys::Descriptor(fd);
        if (errno != EEXIST)
            raiseSystemError(errno);
    }
    raise(kPathFileAccessError);
}

// Removes what stands under `path` as a name, never following it: a file,
// a symbolic link, a FIFO, an empty directory. True when the name is free.
bool clearName(const QString& path) {
    const QByteArray encoded = sys::encodedPath(path);
    struct stat info;
    if (::lstat(encoded.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) || S_ISFIFO(info.st_mode))
        ::unlink(encoded.constData());
    else if (S_ISDIR(info.st_mode))
        ::rmdir(encoded.constData());
    return sys::entryKind(path) == sys::EntryKind::Missing;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(sys::encodedPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Raises when the old file at `path` may not be replaced; true when there
// is one, described by `old`.
bool checkOldFile(const QString& path, struct stat& old) {
    if (::lstat(sys::encodedPath(path).constData(), &old) != 0)
        return false;
    if (!S_ISREG(old.st_mode))
        raise(kPathFileAccessError);
    sys::refuseReadOnly(path, old);
    return true;
}

} // namespace

void setProgramStart(const timespec& start) {
    startStore() = start;
}

timespec programStart() {
    return startStore();
}

std::optional<FileContent> readFile(const QString& name, qint64 limit) {
    const sys::Descriptor fd = sys::openToRead(resolveName(name));
    if (!fd)
        return std::nullopt;
    FileContent content;
    const struct stat info = sys::statOf(fd);
    content.stamp = sys::stampOf(info);
    const qint64 wanted = std::clamp<qint64>(info.st_size, 0, limit);
    content.bytes.resize(wanted);
    qint64 got = sys::readFully(fd, content.bytes.data(), wanted);
    // The file may have grown since it was looked at.
    while (got == content.bytes.size() && got < limit) {
        content.bytes.resize(std::min<qint64>(limit, got + 64 * 1024));
        const qint64 more =
            sys::readFully(fd, content.bytes.data() + got, content.bytes.size() - got);
        got += more;
        if (more == 0)
            break;
    }
    content.bytes.resize(got);
    if (got == limit) {
        char probe;
        content.cut = sys::readFully(fd, &probe, 1) > 0;
    }
    content.steady = sys::stampOf(sys::statOf(fd)) == content.stamp;
    return content;
}

bool readFileInPieces(const QString& name, qint64 piece,
                      const std::function<bool(QByteArrayView)>& take) {
    const sys::Descriptor fd = sys::openToRead(resolveName(name));
    if (!fd)
        return false;
    QByteArray buffer(std::max<qint64>(1, piece), Qt::Uninitialized);
    for (;;) {
        const qint64 got = sys::readFully(fd, buffer.data(), buffer.size());
        if (got == 0 || !take(QByteArrayView(buffer.constData(), got)) || got < buffer.size())
            break;
    }
    return true;
}

QString newTemporaryFile(const QString& name) {
    const QString path = resolveName(name);
    removeStaleTemporaries(path);
    if (clearName(path)) {
        const int fd = ::open(sys::encodedPath(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return QFileInfo(path).fileName();
        }
        // Anything put there meanwhile stays, as an entry that cannot be
        // cleared does.
        if (errno != EEXIST)
            raiseSystemError(errno);
    }
    QString temporary;
    createTemporary(path, temporary);
    return QFileInfo(temporary).fileName();
}

void checkRewritable(const QString& name) {
    struct stat old;
    checkOldFile(resolveName(name), old);
}

void rewriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = resolveName(name);
    struct stat old;
    const bool hadFile = checkOldFile(path, old);
    removeStaleTemporaries(path);

    QString temporary;
    sys::Descriptor fd = createTemporary(path, temporary);
    try {
        // The old file's mode before its bytes: a file only its owner reads
        // is never readable by others, not even as a temporary.
        if (hadFile && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
            raiseSystemError(errno);
        sys::writeFully(fd, bytes.constData(), bytes.size());
        // A full disk may show only when the data reaches it.
        if (::fsync(fd.get()) != 0)
            raiseSystemError(errno);
        if (const int error = fd.close())
            raiseSystemError(error);
        // A link or a special file put in its place meanwhile is not replaced.
        if (sys::entryKind(path) == sys::EntryKind::Other)
            raise(kPathFileAccessError);
        if (std::rename(sys::encodedPath(temporary).constData(),
                        sys::encodedPath(path).constData()) != 0)
            raiseSystemError(errno);
    } catch (...) {
        fd.reset();
        ::unlink(sys::encodedPath(temporary).constData());
        throw;
    }
    syncFolder(QFileInfo(path).path());
}

void replaceFile(const QString& from, const QString& to) {
    const QString source = resolveName(from);
    if (sys::entryKind(source) != sys::EntryKind::Regular)
        raise(kFileNotFound);
    const QString target = resolveName(to);
    struct stat old;
    if (checkOldFile(target, old)) {
        // The new file takes the place of the old one with its mode.
        const sys::Descriptor fd = sys::openToRead(source);
        if (!fd)
            raise(kFileNotFound);
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
            raiseSystemError(errno);
    }
    if (std::rename(sys::encodedPath(source).constData(), sys::encodedPath(target).constData()) !=
        0)
        raiseSystemError(errno);
}

} // namespace platform
