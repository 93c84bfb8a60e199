#pragma once
// The player's name as the name box takes it and the settings file keeps it.
// The file is 8-bit text, so a name holds only characters it can store, and
// no control characters (a line break would split the file's lines).

#include <QChar>
#include <QString>

namespace game {

// Typing stops at 12 characters; a longer name read from the settings file
// is shown and saved whole.
constexpr int kMaxNomeDigitato = 12;

// A printable character the settings file can store.
bool carattereNomeAmmesso(QChar c);

// The name without the characters the file cannot hold.
QString nomeAmmesso(const QString& nome);

// An edit of the name box, from `prima` to `dopo`, with the cursor at `pos`
// just after what was typed or pasted. The refused characters are dropped,
// and what was inserted is cut so that the text grows beyond 12 characters
// no further than it already was. `pos` follows the removals.
QString modificaNome(const QString& prima, QString dopo, int& pos);

} // namespace game
