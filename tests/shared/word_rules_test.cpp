/*
 * Checks the reading of the rules text from REGPAROL.TXT into one string in which every line ends
 * as the caller asks. Each test writes the file's bytes, reads them back through leggiRegole and
 * compares the whole text. A missing file gives no value, an empty one gives an empty text, and a
 * long one is cut at kMaxRegole bytes.
 */
#include "platform/files.h"
#include "shared/word_rules.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

class WordRules : public ::testing::Test {
protected:
    ProgramFolder folder;
};

TEST_F(WordRules, EveryLineGetsTheCallersLineEnd) {
    struct Case {
        const char* name;
        QByteArray file;
        QString crLf;
        QString cr;
    };
    // LF ends a line, and a CR counts as part of the line end just before LF or at the very end of
    // the file. The zero-byte row passes explicit lengths, 3 for the file and 5 and 4 for the
    // texts, because a plain literal would stop at the zero.
    const Case cases[] = {
        {"empty", "", "", ""},
        {"one line", "Regole", "Regole\r\n", "Regole\r"},
        {"CR LF lines", "Uno\r\nDue\r\n", "Uno\r\nDue\r\n", "Uno\rDue\r"},
        {"LF lines", "Uno\nDue\n", "Uno\r\nDue\r\n", "Uno\rDue\r"},
        {"last line without its end", "Uno\r\nDue", "Uno\r\nDue\r\n", "Uno\rDue\r"},
        {"empty lines", "\r\n\n\r\n", "\r\n\r\n\r\n", "\r\r\r"},
        {"lone CR kept inside", "a\rb\r\n", "a\rb\r\n", "a\rb\r"},
        {"final CR dropped", "fine\r", "fine\r\n", "fine\r"},
        {"8-bit text", "perch\xe9", QString::fromLatin1("perch\xe9\r\n"),
         QString::fromLatin1("perch\xe9\r")},
        {"zero bytes", QByteArray("a\0b", 3), QString::fromLatin1("a\0b\r\n", 5),
         QString::fromLatin1("a\0b\r", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("REGPAROL.TXT", c.file);
        // An optional without a value differs from any string, so the "empty" row also proves that
        // an empty file is not taken for a missing one.
        EXPECT_EQ(shared::leggiRegole("\r\n"), c.crLf);
        EXPECT_EQ(shared::leggiRegole("\r"), c.cr);
    }
}

TEST_F(WordRules, AMissingFileIsNoTextAndTheNameMatchesInAnyCase) {
    EXPECT_FALSE(shared::leggiRegole("\r\n").has_value());
    folder.write("regparol.txt", "Regole\r\n");
    EXPECT_EQ(shared::leggiRegole("\r\n"), QStringLiteral("Regole\r\n"));
    // The file number is free again after the read.
    EXPECT_FALSE(platform::isOpen(1));
}

TEST_F(WordRules, AnOversizedFileIsCutAtTheLimit) {
    // Lines of 100 bytes with CR LF, past the limit.
    const QByteArray riga = QByteArray(98, 'x') + "\r\n";
    QByteArray file;
    // Ends more than 1000 bytes past the limit, so several whole lines have to be left out.
    while (file.size() <= shared::kMaxRegole + 1000)
        file += riga;
    folder.write("REGPAROL.TXT", file);
    const auto testo = shared::leggiRegole("\r\n");
    ASSERT_TRUE(testo.has_value());
    // Read as if the file ended at the limit: whole lines, then the part of
    // the line the limit cuts, with its own line end.
    const qsizetype intere = shared::kMaxRegole / riga.size();
    // With a limit of 1050 bytes, for example, there would be 10 whole lines and 50 letters of the
    // next.
    const qsizetype resto = shared::kMaxRegole % riga.size();
    QString atteso = QString::fromLatin1(riga).repeated(intere);
    // At 99 the cut would fall between CR and LF. That final CR is dropped, so no more than the 98
    // letters count.
    atteso += QString::fromLatin1(riga.left(resto > 98 ? 98 : resto)) + "\r\n";
    EXPECT_EQ(testo->size(), atteso.size());
    EXPECT_EQ(*testo, atteso);

    // One line of many megabytes: the first megabyte of it.
    folder.write("REGPAROL.TXT", QByteArray(8 << 20, 'y'));
    // No line end comes before the limit, so the cut piece becomes the single line.
    EXPECT_EQ(shared::leggiRegole("\r"), QString(shared::kMaxRegole, 'y') + "\r");
}

} // namespace
