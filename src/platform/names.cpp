#include "platform/names.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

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

void raiseForFailure(const QFile& file) {
    raise(file.error() == QFileDevice::PermissionsError ? kPermissionDenied : kPathFileAccessError);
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
    if (QFileInfo::exists(exact)) {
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
        return QFileInfo(resolveName(name)).isFile();
    } catch (const RuntimeError&) {
        return false;
    }
}

void killFile(const QString& name) {
    const QString path = resolveName(name);
    if (!QFileInfo(path).isFile()) {
        raise(kFileNotFound);
    }
    QFile file(path);
    if (!file.remove()) {
        raiseForFailure(file);
    }
}

void renameFile(const QString& from, const QString& to) {
    const QString source = resolveName(from);
    if (!QFileInfo(source).isFile()) {
        raise(kFileNotFound);
    }
    const QString target = resolveName(to);
    if (QFileInfo::exists(target)) {
        raise(kFileAlreadyExists);
    }
    QFile file(source);
    if (!file.rename(target)) {
        raiseForFailure(file);
    }
}

QByteArray toAnsi(const QString& text) {
    return text.toLatin1();
}

QString fromAnsi(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

} // namespace platform
