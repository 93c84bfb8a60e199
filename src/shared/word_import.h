#pragma once
// Turning the words of a plain word list into dictionary records.

#include <QByteArray>
#include <QList>
#include <QString>

namespace shared {

// The letters a language's words may hold: 1 Italian (21 letters), 2 English
// and 3 Latin (26 letters). Any other number gets the Italian alphabet, as
// the language menu shows Italian for it.
QString alfabetoLingua(int lingua);

// The record for a word of a list: upper case, accents folded to their base
// letters ("città" -> "CITTA"). Empty when the word is not one the game can
// use: a letter outside `alfabeto` (apostrophes, hyphens, digits and blanks
// included), a first letter in upper case (a proper name in the lists), or a
// length outside 3..15 after folding.
QByteArray normalizzaParola(const QString& parola, const QString& alfabeto);

// The entry word of a list line: a Hunspell "word/FLAGS" line loses its flags,
// a tab ends the entry, surrounding blanks and a CR go.
QString voceRiga(const QString& riga);

// A list's bytes as text: UTF-8 when they are valid UTF-8, Latin-1 otherwise.
QString decodificaElenco(const QByteArray& contenuto);

// The records of every usable word of a list, in list order, duplicates kept.
QList<QByteArray> importaElenco(const QByteArray& contenuto, const QString& alfabeto);

} // namespace shared
