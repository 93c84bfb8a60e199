/*
 * Turns folder entries into text that can be compared before and after an operation. The snapshot
 * walks the folders and stores one description per path, so an added, removed or altered entry
 * shows as a difference between two maps.
 */
#include "support/file_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

QString describeEntry(const QString& path) {
    struct stat info;
    const QByteArray p = QFile::encodeName(path);
    // lstat looks at the link itself, so a link whose target is missing is still described as a
    // link.
    if (::lstat(p.constData(), &info) != 0)
        return QStringLiteral("(none)");
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(p.constData(), target, sizeof target);
        return QStringLiteral("link to ") + QString::fromLocal8Bit(target, n < 0 ? 0 : n);
    }
    // The special kinds are settled before anything is opened: opening a fifo for reading could
    // block until a writer comes.
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("directory");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("device %1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    // The low twelve bits in octal, such as "644".
    const QString mode = QString::number(info.st_mode & 07777, 8);
    if (info.st_size > (1 << 20))
        return QStringLiteral("file %1 of %2 bytes").arg(mode).arg(info.st_size);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("file %1, unreadable").arg(mode);
    return QStringLiteral("file %1: ").arg(mode) +
           QString::fromLatin1(f.readAll().toPercentEncoding());
}

std::map<QString, QString> snapshotEntries(const QStringList& folders) {
    std::map<QString, QString> entries;
    for (const QString& folder : folders) {
        // Without the FollowSymlinks flag the walk does not enter linked folders. QDir::System
        // brings in fifos, devices and broken links.
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            entries[path] = describeEntry(path);
        }
    }
    entries["/dev/null"] = describeEntry("/dev/null");
    return entries;
}
