/*
 * Checks how a downloaded word list becomes upper-case dictionary words. The stages are tested one
 * by one: bytes to text, line to entry word, and entry word to a folded word in the language's
 * alphabet, where an empty result means refused. The last test runs a whole small list through the
 * import.
 */
#include "shared/word_import.h"

#include <gtest/gtest.h>

namespace {

TEST(WordImport, NormalisesOrRefusesListWords) {
    const QString italiano = shared::alfabetoLingua(1);
    const QString inglese = shared::alfabetoLingua(2);
    struct Caso {
        QString parola;
        QString alfabeto;
        QByteArray atteso;
    };
    // Accents are folded before the letters are counted and compared with the alphabet. The
    // accepted length runs from 3 to 15: "ape" passes and "re" does not, "abcdefghilmnopq" has 15
    // letters and passes, and one more letter refuses it.
    const Caso casi[] = {
        {"città", italiano, "CITTA"},
        {"perché", italiano, "PERCHE"},
        {"però", italiano, "PERO"},
        {"più", italiano, "PIU"},
        {"àèéìòù", italiano, "AEEIOU"},
        {"naïve", inglese, "NAIVE"},
        {"façade", inglese, "FACADE"},
        {"señor", inglese, "SENOR"},
        {"jeep", italiano, ""}, // J is not an Italian letter
        {"jeep", inglese, "JEEP"},
        {"xilofono", italiano, ""},
        {"l'anima", italiano, ""},
        {"dell'", italiano, ""},
        {"auto-stop", italiano, ""},
        {"abc1", inglese, ""},
        {"ad hoc", inglese, ""},
        {"casa ", italiano, ""},
        {"Roma", italiano, ""}, // proper names start upper case
        {"Élite", inglese, ""},
        {"NASA", inglese, ""},
        {"", italiano, ""},
        {"re", italiano, ""},
        {"ça", inglese, ""}, // two letters once folded
        {"ape", italiano, "APE"},
        {"precipitevolmen", italiano, "PRECIPITEVOLMEN"},
        {"precipitevolmente", italiano, ""},
        {"abcdefghilmnopq", italiano, "ABCDEFGHILMNOPQ"},
        {"abcdefghilmnopqr", italiano, ""},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(shared::normalizzaParola(caso.parola, caso.alfabeto), caso.atteso)
            << caso.parola.toStdString();
}

TEST(WordImport, LanguageAlphabets) {
    // 21 letters, without J, K, W, X and Y; languages 2 and 3 share the full 26.
    EXPECT_EQ(shared::alfabetoLingua(1), "ABCDEFGHILMNOPQRSTUVZ");
    EXPECT_EQ(shared::alfabetoLingua(2), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(shared::alfabetoLingua(3), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(WordImport, EntryWordOfAListLine) {
    // The word ends at the first slash or tab, and blanks and a CR around it are dropped. Length
    // is not judged here, so "a" comes back whole.
    const std::pair<QString, QString> casi[] = {
        {"abacus/b", "abacus"},    {"abalieno/APS", "abalieno"},
        {"casa", "casa"},          {"casa\r", "casa"},
        {"  casa  ", "casa"},      {"word/AB\tpo:noun", "word"},
        {"word\tpo:noun", "word"}, {"a/q", "a"},
    };
    for (const auto& [riga, voce] : casi)
        EXPECT_EQ(shared::voceRiga(riga), voce) << riga.toStdString();
}

TEST(WordImport, ListsInUtf8OrLatin1) {
    EXPECT_EQ(shared::decodificaElenco("citt\xc3\xa0"), QString::fromUtf8("città"));
    // A lone E0 byte is not valid UTF-8, so the text is read as Latin-1.
    EXPECT_EQ(shared::decodificaElenco("citt\xe0"), QString::fromUtf8("città"));
    // The byte order mark is dropped. The literal is split because the hex escape would take the
    // "a" of "ape" as a digit.
    EXPECT_EQ(shared::decodificaElenco("\xef\xbb\xbf"
                                       "ape"),
              "ape");
}

TEST(WordImport, WholeHunspellList) {
    // The count, the comment, the capitalised entries and the empty line yield nothing. Duplicates
    // stay: "ape" and "ape/q" give APE twice, in list order.
    const QByteArray dic = "5\n# a comment\nabacus/b\nRoma/x\ncitt\xc3\xa0\r\nA.\nape\n\nape/q\n";
    EXPECT_EQ(shared::importaElenco(dic, shared::alfabetoLingua(1)),
              (QList<QByteArray>{"ABACUS", "CITTA", "APE", "APE"}));
}

} // namespace
