#pragma once
// Whole-file reads and rewrites of the program folder. A rewrite puts the
// new content in a temporary file beside the old one, which it then replaces
// in one atomic rename: a failure or a kill mid-write leaves the old file as
// it was. Only regular files are read, written or replaced, and a file that
// no one may write (no write bit in its mode) is never replaced.
//
// A temporary file is named "<name>.verbagora-tmp-" followed by 12
// lower-case hexadecimal digits, chosen at random (for instance
// "VELDRIN.INI.verbagora-tmp-3f09a1c27be4"). Only names of exactly that form
// are ever taken for a temporary: every other file of the folder, whatever
// its name, is the player's and stays.

#include "platform/names.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <ctime>
#include <functional>
#include <optional>

namespace platform {

struct FileContent {
    QByteArray bytes;
    FileStamp stamp;     // the file's stamp as it was opened
    bool cut = false;    // the file holds more than the bytes read
    bool steady = false; // the stamp was the same after the reading
};

// Reads at most `limit` bytes from the start of the bare name `name`. None
// when the name is missing, a symbolic link or a special file; never blocks.
// Raises RuntimeError with the run time's number on a read error.
std::optional<FileContent> readFile(const QString& name, qint64 limit);

// Hands the bytes of the bare name `name` to `take`, from its start, in
// pieces of at most `piece` bytes, until the end of the file or until `take`
// returns false. False when the name is missing, a symbolic link or a
// special file. Raises RuntimeError with the run time's number on a read
// error.
bool readFileInPieces(const QString& name, qint64 piece,
                      const std::function<bool(QByteArrayView)>& take);

// Replaces the content of the bare name `name` with `bytes` (creating the
// file when missing; an existing file keeps its mode). A symbolic link or a
// special file of that name raises 75, a read-only file 70 (as opening it
// for writing would), and either is left as it is. Raises RuntimeError with
// the run time's number on failure; the old file is then untouched. Before
// it writes, the temporaries of `name` that are regular files last written
// before the program's start are removed: a kill mid-write left them, and
// no rewrite still going on owns them.
void rewriteFile(const QString& name, const QByteArray& bytes);

// Raises as rewriteFile and replaceFile refuse an old file, before anything
// is written: 75 for a symbolic link or a special file, 70 for a read-only
// file. A missing name or a writable regular file passes.
void checkRewritable(const QString& name);

// The temporary file of a rewrite that writes through the file table, made
// new and empty; returns its bare name. It is `name` itself when whatever
// stands there can be cleared: a file left by an earlier rewrite, a symbolic
// link or a FIFO is removed as a name (never followed), an empty directory
// too. Otherwise (a directory holding files, a device, a socket) the entry
// stays as it is and the file is a new temporary of `name` beside it. The stale
// temporaries of `name` go first, as in rewriteFile. Raises RuntimeError
// with the run time's number on failure.
QString newTemporaryFile(const QString& name);

// Renames the bare name `from` to `to` in one atomic step, replacing a file
// `to` that exists, whose mode the new file takes. Raises 53 when `from` is
// no regular file, 75 when `to` is a symbolic link or a special file, 70
// when `to` is read-only, the mapped number of the system's error
// otherwise; `to` is then left as it is.
void replaceFile(const QString& from, const QString& to);

// The program's start, which tells a temporary file left by an earlier run
// from one being written now: taken when the program loads; tests set it.
void setProgramStart(const timespec& start);
timespec programStart();

} // namespace platform
