#pragma once
// What a test sees of the entries of a folder: each entry's kind and, for a
// file, its permission bits and what it holds, so a test can tell whatever
// an operation changed, inside the program folder or outside it.

#include <QString>
#include <QStringList>

#include <map>

// One entry: "(none)", "link to <target>", "fifo", "directory",
// "device <major>:<minor>", or "file <mode>: <bytes, percent-encoded>" (a
// file over 1 MB by its size only).
QString describeEntry(const QString& path);

// Every entry under the folders, subfolders included, and /dev/null (which
// links may point at), each described.
std::map<QString, QString> snapshotEntries(const QStringList& folders);
