#include "platform/names.h"

#include "platform/errors.h"
#include "platform/system_files.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString& folderStore() {
    static QString folder;
    return folder;
}

// Only bare names of the program folder: anything that could reach another
// folder is refused rather than guessed at.
void checkBareName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0))) {
        raise(kBadFileNameOrNumber);
    }
}

} // namespace

void setProgramFolder(const QString& folder) {
    folderStore() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString programFolder() {
    const QString& folder = folderStore();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

QString resolveName(const QString& name) {
    checkBareName(name);
    const QDir dir(programFolder());
    const QString exact = dir.filePath(name);
    // Whatever the name is (a dangling link too), it is taken as written.
    if (sys::entryKind(exact) != sys::EntryKind::Missing) {
        return exact;
    }
    // The folder is read directly (a listing through QDir would stat every
    // entry). When two spellings exist, the first in sorted order wins, so
    // the choice is always the same.
    QString found;
    if (DIR* folder = opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* entry = readdir(folder)) {
            const QString entryName = QFile::decodeName(entry->d_name);
            if (entryName == QLatin1String(".") || entryName == QLatin1String(".."))
                continue;
            if (entryName.compare(name, Qt::CaseInsensitive) == 0 &&
                (found.isEmpty() || entryName < found))
                found = entryName;
        }
        closedir(folder);
    }
    if (!found.isEmpty()) {
        return dir.filePath(found);
    }
    return exact;
}

bool fileExists(const QString& name) {
    try {
        return sys::entryKind(resolveName(name)) == sys::EntryKind::Regular;
    } catch (const RuntimeError&) {
        return false;
    }
}

bool nameInUse(const QString& name) {
    return sys::entryKind(resolveName(name)) != sys::EntryKind::Missing;
}

std::optional<FileStamp> fileStamp(const QString& name) {
    struct stat info;
    if (::lstat(sys::encodedPath(resolveName(name)).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    return sys::stampOf(info);
}

void killFile(const QString& name) {
    const QString path = resolveName(name);
    if (sys::entryKind(path) != sys::EntryKind::Regular) {
        raise(kFileNotFound);
    }
    if (::unlink(sys::encodedPath(path).constData()) != 0) {
        raiseSystemError(errno);
    }
}

void renameFile(const QString& from, const QString& to) {
    const QString source = resolveName(from);
    if (sys::entryKind(source) != sys::EntryKind::Regular) {
        raise(kFileNotFound);
    }
    const QString target = resolveName(to);
    if (sys::entryKind(target) != sys::EntryKind::Missing) {
        raise(kFileAlreadyExists);
    }
    // Without replacing: an entry put there meanwhile stays as it is.
    const QByteArray sourcePath = sys::encodedPath(source);
    const QByteArray targetPath = sys::encodedPath(target);
    if (::renameat2(AT_FDCWD, sourcePath.constData(), AT_FDCWD, targetPath.constData(),
                    RENAME_NOREPLACE) == 0) {
        return;
    }
    const int error = errno;
    if (error == EEXIST) {
        raise(kFileAlreadyExists);
    }
    // A file system that cannot refuse to replace: the look above must do.
    if (error != EINVAL && error != ENOSYS) {
        raiseSystemError(error);
    }
    if (std::rename(sourcePath.constData(), targetPath.constData()) != 0) {
        raiseSystemError(errno);
    }
}

QByteArray toAnsi(const QString& text) {
    return text.toLatin1();
}

QString fromAnsi(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

} // namespace platform
