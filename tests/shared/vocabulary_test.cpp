#include "platform/files.h"
#include "shared/vocabulary.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

class VocabularyTest : public ::testing::Test {
protected:
    void TearDown() override { platform::closeAll(); }

    static bool nessunFileAperto() {
        for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
            if (platform::isOpen(n))
                return false;
        }
        return true;
    }

    ProgramFolder folder;
};

TEST_F(VocabularyTest, LinesMatchUpperCasedAndUntrimmed) {
    const QByteArray lunga(1 << 20, 'A');
    struct Caso {
        const char* descrizione;
        QByteArray contenuto;
        QString parola;
        bool atteso;
    };
    const Caso casi[] = {
        {"upper case", "ALFA\r\nCASA\r\n", "CASA", true},
        {"lower case", "casa\r\n", "CASA", true},
        {"mixed case", "CaSa\r\n", "CASA", true},
        {"trailing blank", "CASA \r\n", "CASA", false},
        {"leading blank", " CASA\r\n", "CASA", false},
        {"prefix only", "CASALE\r\n", "CASA", false},
        {"no final line end", "ALFA\r\nCASA", "CASA", true},
        {"LF only", "ALFA\nCASA\n", "CASA", true},
        {"empty lines and empty word", "\r\n\r\n", "", false},
        {"empty file", "", "CASA", false},
        {"binary bytes before", QByteArray("\x00\xff\x01\x80zz\r\nCASA\r\n", 12), "CASA", true},
        {"very long line before", lunga + "\r\nCASA\r\n", "CASA", true},
        {"very long line is its word", lunga + "\r\n", QString::fromLatin1(lunga), true},
    };
    for (const Caso& caso : casi) {
        folder.write("VeldPriv.1", caso.contenuto);
        EXPECT_EQ(shared::vocabolarioContiene(1, caso.parola), caso.atteso) << caso.descrizione;
        EXPECT_TRUE(nessunFileAperto()) << caso.descrizione;
    }
}

TEST_F(VocabularyTest, EachLanguageHasItsOwnFileMatchedWithoutRegardToCase) {
    folder.write("veldpriv.2", "HOUSE\r\n");
    EXPECT_TRUE(shared::vocabolarioContiene(2, "HOUSE"));
    EXPECT_FALSE(shared::vocabolarioContiene(1, "HOUSE"));
    EXPECT_FALSE(shared::vocabolarioContiene(3, "HOUSE"));
    EXPECT_TRUE(nessunFileAperto());
    EXPECT_FALSE(folder.exists("VeldPriv.1")); // a lookup never creates it
}

TEST_F(VocabularyTest, LookupTakesAFreeNumberBesideOpenFiles) {
    folder.write("VeldPriv.1", "CASA\r\n");
    folder.write("altro", "x");
    platform::openFile(1, "altro", platform::FileMode::Binary);
    EXPECT_TRUE(shared::vocabolarioContiene(1, "CASA"));
    EXPECT_TRUE(platform::isOpen(1));
    EXPECT_FALSE(platform::isOpen(2));
}

TEST_F(VocabularyTest, ListingKeepsEveryLineInFileOrder) {
    EXPECT_TRUE(shared::leggiVocabolario(1).isEmpty());
    folder.write("VeldPriv.1", "zeta\r\nALFA\r\n\r\nbeta ");
    EXPECT_EQ(shared::leggiVocabolario(1), (QStringList{"ZETA", "ALFA", "", "BETA "}));
    EXPECT_TRUE(nessunFileAperto());
}

} // namespace
