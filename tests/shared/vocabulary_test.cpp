/*
 * Checks lookup, listing and appending on the word file that each language number has in the
 * program folder. The tests write raw bytes through the folder helper, call the shared functions,
 * then compare the answers and, after an append, the bytes left on disk. Listing gives the
 * upper-cased lines, and a lookup must agree with it for any word that is not empty. Since lookups
 * may answer from lines kept in memory, the order of writes, waits and lookups inside a test is
 * part of what it checks.
 */
#include "platform/files.h"
#include "shared/vocabulary.h"
#include "support/program_folder.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace {

class VocabularyTest : public ::testing::Test {
protected:
    // Runs while the folder still exists, because the fixture's members are destroyed after it. A
    // test stopped by a failed ASSERT therefore leaves no file number open either.
    void TearDown() override { platform::closeAll(); }

    // Tries every number from 1 to kMaxFileNumber, so a file left open shows up whichever number
    // the lookup took.
    static bool nessunFileAperto() {
        for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
            if (platform::isOpen(n))
                return false;
        }
        return true;
    }

    // The fixture is built anew for each test, so tests can reuse the same file names without
    // seeing each other's content.
    ProgramFolder folder;
};

TEST_F(VocabularyTest, LinesMatchUpperCasedAndUntrimmed) {
    // 1,048,576 letters, used both as a line to pass over and as the word to find.
    const QByteArray lunga(1 << 20, 'A');
    struct Caso {
        const char* descrizione;
        QByteArray contenuto;
        QString parola;
        bool atteso;
    };
    // The explicit length 12 in the binary row keeps the leading zero byte, where a plain literal
    // would end, and stops right after CASA. The sharp s literals are split because the hex escape
    // would otherwise take the following E as one more digit. In the rows with two CRs only the
    // one next to LF belongs to the line end, so the line is "CASA" plus one CR.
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
        {"final lone CR dropped", "ALFA\r\nCASA\r", "CASA", true},
        {"one CR dropped of two", "CASA\r\r\n", "CASA", false},
        {"the CR left is the line's", "CASA\r\r\n", "CASA\r", true},
        {"lone CR inside kept", "CA\rSA\r\n", "CA\rSA", true},
        {"CR LF line is empty", "\r\n", "\r", false},
        // Letters whose capitals the 8-bit set lacks stay as they are.
        {"y with diaeresis", "\xff\r\n", QString::fromLatin1("\xff"), true},
        {"micro sign", "\xb5\r\n", QString::fromLatin1("\xb5"), true},
        {"no capital outside the 8-bit set", "\xff\r\n", QString(QChar(0x178)), false},
        {"sharp s stays",
         "stra\xdf"
         "e\r\n",
         QString::fromLatin1("STRA\xdf"
                             "E"),
         true},
        {"accented letter", "perch\xe9\r\n", QString::fromLatin1("PERCH\xc9"), true},
        {"no line holds a line end", "A\r\nB\r\n", "A\nB", false},
    };
    for (const Caso& caso : casi) {
        // Every row overwrites the same file straight after the previous lookup, so an answer
        // taken from the previous row's lines could fail here.
        folder.write("VeldPriv.1", caso.contenuto);
        EXPECT_EQ(shared::vocabolarioContiene(1, caso.parola), caso.atteso) << caso.descrizione;
        EXPECT_TRUE(nessunFileAperto()) << caso.descrizione;
    }
}

TEST_F(VocabularyTest, EachLanguageHasItsOwnFileMatchedWithoutRegardToCase) {
    folder.write("veldpriv.2", "HOUSE\r\n");
    EXPECT_TRUE(shared::vocabolarioContiene(2, "HOUSE"));
    // Languages 1 and 3 have no file in this folder: a missing file means the word is not found,
    // not an error.
    EXPECT_FALSE(shared::vocabolarioContiene(1, "HOUSE"));
    EXPECT_FALSE(shared::vocabolarioContiene(3, "HOUSE"));
    EXPECT_TRUE(nessunFileAperto());
    EXPECT_FALSE(folder.exists("VeldPriv.1")); // a lookup never creates it
}

TEST_F(VocabularyTest, LookupTakesAFreeNumberBesideOpenFiles) {
    folder.write("VeldPriv.1", "CASA\r\n");
    folder.write("altro", "x");
    // Number 1 is taken, so the lookup has to use another one. Afterwards 1 must still be open and
    // 2 closed, which shows that the lookup released its own number and left the caller's alone.
    platform::openFile(1, "altro", platform::FileMode::Binary);
    EXPECT_TRUE(shared::vocabolarioContiene(1, "CASA"));
    EXPECT_TRUE(platform::isOpen(1));
    EXPECT_FALSE(platform::isOpen(2));
}

TEST_F(VocabularyTest, ListingKeepsEveryLineInFileOrder) {
    EXPECT_TRUE(shared::leggiVocabolario(1).isEmpty());
    // The empty line and the blank after "beta" must survive, and the last line counts although it
    // has no line end.
    folder.write("VeldPriv.1", "zeta\r\nALFA\r\n\r\nbeta ");
    EXPECT_EQ(shared::leggiVocabolario(1), (QStringList{"ZETA", "ALFA", "", "BETA "}));
    EXPECT_TRUE(nessunFileAperto());
}

// The lines stay in memory between lookups only once the file is older than
// the steps of its file system's clock; until then every lookup reads it.
TEST_F(VocabularyTest, AChangedFileIsReadAgain) {
    // Rewritten in place with the same size, at once: the times may not move.
    folder.write("VeldPriv.1", "CASA\r\n");
    EXPECT_TRUE(shared::vocabolarioContiene(1, "CASA"));
    // CASA and CASO both make a file of 6 bytes, so the size cannot reveal the change.
    folder.write("VeldPriv.1", "CASO\r\n");
    EXPECT_FALSE(shared::vocabolarioContiene(1, "CASA"));
    EXPECT_TRUE(shared::vocabolarioContiene(1, "CASO"));

    // Old enough to be kept, then changed: in place, replaced, appended to,
    // removed.
    folder.write("VeldPriv.1", "ALFA\r\nBETA\r\n");
    // After this wait the file is old enough for its lines to be kept, so the second lookup below
    // can be answered from memory.
    QThread::msleep(2100);
    EXPECT_TRUE(shared::vocabolarioContiene(1, "ALFA"));
    EXPECT_TRUE(shared::vocabolarioContiene(1, "BETA"));
    // Again the same size, 12 bytes, but now against lines that may already be kept.
    folder.write("VeldPriv.1", "ALFA\r\nBETO\r\n");
    EXPECT_FALSE(shared::vocabolarioContiene(1, "BETA"));
    EXPECT_TRUE(shared::vocabolarioContiene(1, "BETO"));

    folder.write("nuovo", "GAMMA\r\n");
    // QFile::rename does not replace an existing file, so the old one has to go first. The file
    // that takes over the name is a different one, written before the removal.
    QFile::remove(folder.filePath("VeldPriv.1"));
    QFile::rename(folder.filePath("nuovo"), folder.filePath("VeldPriv.1"));
    EXPECT_FALSE(shared::vocabolarioContiene(1, "ALFA"));
    EXPECT_TRUE(shared::vocabolarioContiene(1, "GAMMA"));

    // With the file gone, kept lines must not answer for it.
    QFile::remove(folder.filePath("VeldPriv.1"));
    EXPECT_FALSE(shared::vocabolarioContiene(1, "GAMMA"));
    EXPECT_TRUE(nessunFileAperto());
}

TEST_F(VocabularyTest, AnAppendedWordIsFoundAndTheLinesBeforeItStayWhole) {
    // The last line has no line end. Appending has to finish it first, or the two words would run
    // together as CACAVALLO.
    folder.write("VeldPriv.1", "CASA\r\nCA");
    QThread::msleep(2100);
    // This lookup gives the lines a chance to be in memory before the append, which must not leave
    // them out of date.
    EXPECT_TRUE(shared::vocabolarioContiene(1, "CA"));
    shared::aggiungiVocabolario(1, "CAVALLO");
    EXPECT_EQ(folder.read("VeldPriv.1"), QByteArray("CASA\r\nCA\r\nCAVALLO\r\n"));
    for (const char* parola : {"CASA", "CA", "CAVALLO"})
        EXPECT_TRUE(shared::vocabolarioContiene(1, parola)) << parola;
    EXPECT_FALSE(shared::vocabolarioContiene(1, "CACAVALLO"));
    EXPECT_EQ(shared::leggiVocabolario(1), (QStringList{"CASA", "CA", "CAVALLO"}));

    // Into a missing file of another language.
    shared::aggiungiVocabolario(2, "HOUSE");
    // A new file starts directly with the word: no line end is put before it.
    EXPECT_EQ(folder.read("VeldPriv.2"), QByteArray("HOUSE\r\n"));
    EXPECT_TRUE(shared::vocabolarioContiene(2, "HOUSE"));
    EXPECT_TRUE(nessunFileAperto());
}

// The same answers as the line-by-line reading on many files made of a few
// pieces that matter: line ends, blanks, case, 8-bit letters.
TEST_F(VocabularyTest, LookupsAgreeWithTheLineByLineReading) {
    // CR and LF are also separate pieces, so line ends can form across two pieces, and words can
    // join, as in CASACASA.
    const QByteArray pezzi[] = {"CASA", "casa", "\r\n", "\n", "\r", " ", "\xe9", "\xff", "A", ""};
    // The fixed seed produces the same 300 files on every run, so a failure can be repeated.
    std::mt19937 caso(7);
    for (int prova = 0; prova < 300; ++prova) {
        QByteArray contenuto;
        // From 0 to 11 pieces, so empty files occur too.
        const int n = int(caso() % 12);
        for (int i = 0; i < n; ++i)
            contenuto += pezzi[caso() % std::size(pezzi)];
        folder.write("VeldPriv.1", contenuto);
        const QStringList righe = shared::leggiVocabolario(1);
        QStringList parole = righe;
        // Besides the file's own lines, words that differ from likely lines by a blank, a CR or a
        // missing line end, and the capital that must not match byte FF.
        parole << "CASA"
               << "CASA "
               << "CASACASA"
               << "A" << QString::fromLatin1("\xc9") << QString(QChar(0x178)) << "\r"
               << "CASA\r";
        for (const QString& parola : parole) {
            // An empty line appears in the listing, but the empty word is never found.
            const bool atteso = !parola.isEmpty() && righe.contains(parola);
            // Percent-encoding makes CR, LF and 8-bit letters visible in the failure text.
            ASSERT_EQ(shared::vocabolarioContiene(1, parola), atteso)
                << contenuto.toPercentEncoding().toStdString() << " / "
                << parola.toUtf8().toPercentEncoding().toStdString();
        }
    }
}

} // namespace
