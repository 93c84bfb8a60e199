#pragma once
// The word-rules text "REGPAROL.TXT" as the vocabulary editor's help shows
// it.

#include <QString>

#include <optional>

namespace editors {

// The rules, each line followed by `fineRiga`; none when the file is
// missing. Read as 8-bit text through the program's file table, so a read
// error other than the file's absence is the run time's.
std::optional<QString> leggiRegole(const QString& fineRiga);

} // namespace editors
