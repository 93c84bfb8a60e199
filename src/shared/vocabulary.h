#pragma once
// The personal vocabulary "VeldPriv.<lingua>": a text file of the words the
// player accepted, one per line (CR LF), in the order they were written.
// A missing file is an empty vocabulary.

#include <QString>
#include <QStringList>

namespace shared {

// Whether a line of the vocabulary, upper-cased, equals `parola` exactly.
// Lines are not trimmed, and an empty line matches nothing. The file's lines
// are held in memory after the first lookup and read again when the file
// changes (another inode, size or time), so a lookup takes the same short
// time whatever the file's size; a file too large for that is read line by
// line at every lookup. A symbolic link or a special file reads as missing.
// Read errors raise RuntimeError.
bool vocabolarioContiene(int lingua, const QString& parola);

// Every line of the vocabulary, upper-cased, in file order.
QStringList leggiVocabolario(int lingua);

// Appends `parola` as one line (its 8-bit bytes and CR LF), creating the
// file when missing. A last line without its line end gets one first; on
// failure the file is cut back to what it held and RuntimeError raises with
// the run time's number (61 for a full disk, 70 without permission, ...).
void aggiungiVocabolario(int lingua, const QString& parola);

} // namespace shared
