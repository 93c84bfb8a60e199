#pragma once
// Appending one whole line to a text file of the program folder.

#include "platform/names.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct AppendedLine {
    FileStamp before; // the file as it was opened (size 0 when created)
    FileStamp after;  // the file with the line
};

// Appends `line` and CR LF to the bare name `name`, creating the file when
// missing. Lines stay whole: when the file does not end with a line end, one
// is written first (LF alone after a final CR), and everything goes in one
// write. On failure the file is cut back to its old length, so nothing
// already in it changes, and RuntimeError raises with the run time's number.
// A symbolic link or a special file of that name raises 75 and is left as
// it is.
AppendedLine appendLine(const QString& name, const QByteArray& line);

} // namespace platform
