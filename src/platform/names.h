#pragma once
// File names of the program folder: bare names matched without regard to
// letter case; an existing file wins, a new file takes the name as written.

#include <QByteArray>
#include <QString>

namespace platform {

// The program folder, which start-up makes the current directory.
void setProgramFolder(const QString& folder);
QString programFolder();

// The full path of a bare name in the program folder.
QString resolveName(const QString& name);
bool fileExists(const QString& name);
void killFile(const QString& name);                      // raises 53 when missing
void renameFile(const QString& from, const QString& to); // raises 58 when `to` exists

// The program's 8-bit character set (Latin-1).
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace platform
