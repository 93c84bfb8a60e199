#pragma once
// File names of the program folder: bare names matched without regard to
// letter case; an existing file wins, a new file takes the name as written.
// The program reads and writes only regular files there: a symbolic link or
// a special file (FIFO, device, directory) counts as no file.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// The program folder, which start-up makes the current directory.
void setProgramFolder(const QString& folder);
QString programFolder();

// The full path of a bare name in the program folder.
QString resolveName(const QString& name);
// Whether the name is a regular file of the folder.
bool fileExists(const QString& name);
// Whether anything stands under the name: a file, a symbolic link (a
// dangling one too) or a special file.
bool nameInUse(const QString& name);
// Raises 53 when the name is no regular file (a link or a special file is
// left as it is).
void killFile(const QString& name);
// Raises 53 when `from` is no regular file, 58 when anything named `to`
// exists.
void renameFile(const QString& from, const QString& to);

// What tells one state of a file from another: a file rewritten (new
// inode), appended to or edited in place gets another stamp.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // the inode's change time, nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file of the folder; none when the name is no
// regular file.
std::optional<FileStamp> fileStamp(const QString& name);

// The program's 8-bit character set (Latin-1).
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace platform
