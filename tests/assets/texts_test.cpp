// The word rules and the help page as the program shows them.

#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; the checks that
// look for text in it then fail.
QByteArray readStaged(const QString& name) {
    QFile f(QDir(ProgramFolder::stageDir()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works lazily: turning its result into a QString does the decoding, so this line
    // must stay before hasError() although the text is not used further.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The rules are read line by line as 8-bit text, so every line ends in CR LF
// and accented letters are single Latin-1 bytes.
TEST(WordRules, CrLfLinesInLatin1) {
    const QByteArray rules = readStaged("REGPAROL.TXT");
    ASSERT_FALSE(rules.isEmpty());
    EXPECT_TRUE(rules.endsWith("\r\n"));
    // Both directions are checked: each LF needs a CR before it and each CR a LF after it. The
    // index tests come first in each condition, so a LF at byte 0 or a CR at the last byte fails
    // the check without reading outside the array.
    for (qsizetype i = 0; i < rules.size(); ++i) {
        if (rules[i] == '\n') {
            EXPECT_TRUE(i > 0 && rules[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (rules[i] == '\r') {
            EXPECT_TRUE(i + 1 < rules.size() && rules[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_FALSE(rules.contains('\0'));
    // A UTF-8 byte order mark would be shown as three stray characters when read as Latin-1.
    EXPECT_FALSE(rules.startsWith("\xEF\xBB\xBF"));
    // Accented letters are there, but not as UTF-8 sequences.
    const QByteArray accented = QStringLiteral(u"àèéìòù").toLatin1();
    EXPECT_TRUE(
        std::any_of(rules.begin(), rules.end(), [&](char c) { return accented.contains(c); }));
    // An accented Latin-1 byte followed by a plain letter or blank is not valid UTF-8: "è" is
    // 0xE8, which would need two continuation bytes after it.
    EXPECT_FALSE(isUtf8(rules));
    const qsizetype lines = rules.count("\r\n");
    EXPECT_GE(lines, 15);
    EXPECT_LE(lines, 30);
}

TEST(WordRules, StatesTheLengthsAndTheBoardRule) {
    const QString rules = QString::fromLatin1(readStaged("REGPAROL.TXT"));
    EXPECT_TRUE(rules.contains("da 3 a 10 lettere"));
    EXPECT_TRUE(rules.contains(QString::fromUtf8("una sola")));
    EXPECT_TRUE(rules.contains("nomi propri"));
}

// The help page names every menu item of the main window, so it cannot
// drift from the program.
TEST(HelpPage, Utf8PageNamingEveryMenuItem) {
    const QByteArray page = readStaged("VERBAGORA.htm");
    // Asserted, as the search below relies on the text decoded from these bytes.
    ASSERT_TRUE(isUtf8(page));
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">"));
    const QString text = QString::fromUtf8(page);
    // The items are compared with the page's source, not with its rendered text, so the
    // multiplication sign appears here as its HTML entity.
    const char* const items[] = {"Nuova Partita",
                                 "Tabella records",
                                 "Edit vocabolario personale",
                                 "Vocabolario principale",
                                 "Fine",
                                 "Suono",
                                 "Lingua dizionario",
                                 "Italiano",
                                 "English",
                                 "Latino",
                                 "Livello di gioco",
                                 "Junior (Bimbolo)",
                                 "Principiante (Dubo)",
                                 "Medio (Zolt)",
                                 "Esperto (Genialdo)",
                                 "Tempo per partita",
                                 "60 Secondi",
                                 "90 Secondi",
                                 "2 Minuti",
                                 "5 minuti",
                                 "Spessore linea blu composizione parola",
                                 "Stretta",
                                 "Media",
                                 "Larga",
                                 "Parole ammesse",
                                 "Help",
                                 "Contatta l'autore",
                                 "Visita Home Page dell'autore",
                                 "Informazioni su 'Il Verbagora'",
                                 "20 &times; L &times; L",
                                 "Azzera",
                                 "Esc",
                                 "Invio"};
    for (const char* item : items) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    }
}

} // namespace
