#pragma once
// Whole-file rewrites of the program folder. The new content goes to a
// temporary file beside the old one, which it then replaces in one atomic
// rename: a failure or a kill mid-write leaves the old file as it was.

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the content of the bare name `name` with `bytes` (creating the
// file when missing). Raises RuntimeError with the run time's number on
// failure; the old file is then untouched.
void rewriteFile(const QString& name, const QByteArray& bytes);

// Renames the bare name `from` to `to` in one atomic step, replacing a file
// `to` that exists. Raises 53 when `from` is missing, the mapped number of
// the system's error otherwise.
void replaceFile(const QString& from, const QString& to);

} // namespace platform
