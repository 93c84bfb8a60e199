#pragma once
// The word-rules text "REGPAROL.TXT", shown by the acceptance dialog, the
// word-rules command and the vocabulary editor's help.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace shared {

inline constexpr char kNomeRegole[] = "REGPAROL.TXT";

// The most of the file that is read: the rules are a page of text (under
// 1 KB), and the text box lays out a long line without blanks in a time
// that grows with the square of its length (64 KB: about half a second,
// 1 MB: minutes).
inline constexpr qint64 kMaxRegole = 64 * 1024;

// The rules, each line followed by `fineRiga` (CR LF for the dialog and the
// command, CR for the editor). Lines are read as platform::lineInput reads
// them: they end at CR LF or LF, the last may lack its end, characters are
// 8-bit Latin-1. A file longer than kMaxRegole bytes is read as if it ended
// there. None when the file is missing, a symbolic link or a special file.
// A read error raises RuntimeError.
std::optional<QString> leggiRegole(const QString& fineRiga);

// The message of the word-rules command and the vocabulary editor's help
// when the file is missing.
QString messaggioRegoleMancanti();

} // namespace shared
