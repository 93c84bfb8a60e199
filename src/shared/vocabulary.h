#pragma once
// The personal vocabulary "VeldPriv.<lingua>": a text file of the words the
// player accepted, one per line (CR LF), in the order they were written.
// A missing file is an empty vocabulary.

#include <QString>
#include <QStringList>

namespace shared {

// Whether a line of the vocabulary, upper-cased, equals `parola` exactly.
// Lines are not trimmed, and an empty line matches nothing. The file is read
// under a free file number and closed again whatever happens.
bool vocabolarioContiene(int lingua, const QString& parola);

// Every line of the vocabulary, upper-cased, in file order.
QStringList leggiVocabolario(int lingua);

} // namespace shared
