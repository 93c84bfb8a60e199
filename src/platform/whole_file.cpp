#include "platform/whole_file.h"

#include "platform/errors.h"
#include "platform/names.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

int numberFor(QFileDevice::FileError error) {
    return error == QFileDevice::PermissionsError ? kPermissionDenied : kPathFileAccessError;
}

} // namespace

void rewriteFile(const QString& name, const QByteArray& bytes) {
    QSaveFile file(resolveName(name));
    if (!file.open(QIODevice::WriteOnly))
        raise(numberFor(file.error()));
    // A failed flush inside commit() is not always reported, so the bytes are
    // flushed and checked here, before the old file is replaced.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int number = numberFor(file.error());
        file.cancelWriting();
        raise(number);
    }
    if (!file.commit())
        raise(numberFor(file.error()));
}

void replaceFile(const QString& from, const QString& to) {
    const QString source = resolveName(from);
    if (!QFileInfo(source).isFile())
        raise(kFileNotFound);
    const QString target = resolveName(to);
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) !=
        0)
        raise(errno == EACCES || errno == EPERM ? kPermissionDenied : kPathFileAccessError);
}

} // namespace platform
