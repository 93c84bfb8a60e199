/*
 * Checks the scan that looks for one word in a dictionary block of equally long records, given the
 * block's start and count. The fixture writes a small dictionary, opens it and reads its index;
 * the tests then pass on the real start and count or false ones. A yield comes before each record
 * read, so the yield counter tells how many records were read, and the hook can close or replace
 * the file between two reads.
 */
#include "game/block_scan.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"
#include "support/program_folder.h"

#include <functional>

#include <gtest/gtest.h>

using game::EsitoScansione;

namespace {

// Given out of order on purpose: the expected read counts below hold for sorted blocks, ALA ORO
// UVA for three letters and CANE CASA MARE ZETA for four.
const QList<QByteArray> kParole = {"UVA", "ALA", "ORO", "ZETA", "CANE", "MARE", "CASA", "GATTINO"};

// A dictionary of a few words, open for byte access, with a yield hook that
// counts the yields and can act at a chosen one.
class Scansione : public testing::Test {
protected:
    Scansione() {
        contenuto_ = shared::componiDizionario(kParole);
        folder_.write(QStringLiteral("SLESSICO.1"), contenuto_);
        apri();
        platform::setYieldHook([this] {
            ++yields_;
            if (allaYield_)
                allaYield_(yields_);
        });
    }
    // The hook captures `this`, so it has to be removed before the fixture goes away.
    ~Scansione() override { platform::setYieldHook({}); }

    // Opens the dictionary under a free number and reads the start and count for each word length.
    // It must run again after the file is rewritten or closed, since the number and the index
    // belong to the file as it was opened.
    void apri() {
        numeroFile_ = platform::freeFile();
        platform::openFile(numeroFile_, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
        shared::leggiIndice(numeroFile_, inizio_, numero_);
    }

    // Scans the block for the word's own length, as the index gives it. Tests that need a false
    // start or count call the scan directly.
    EsitoScansione cerca(const QByteArray& parola) {
        return game::scansioneBlocco(numeroFile_, parola, inizio_[int(parola.size())],
                                     numero_[int(parola.size())]);
    }

    ProgramFolder folder_;
    QByteArray contenuto_;
    int numeroFile_ = 0;
    shared::LengthArray inizio_;
    shared::LengthArray numero_;
    int yields_ = 0;
    std::function<void(int)> allaYield_;
};

struct CasoParola {
    QByteArray parola;
    EsitoScansione esito;
    int yields; // one before every record read
};

// Each parameter gets its own fixture, so `yields_` starts from 0 for each word.
class ScansioneParole : public Scansione, public testing::WithParamInterface<CasoParola> {};

// The count is the place of the word in its block, or the size of the block when the word is
// absent. CASE would sort between CASA and MARE, yet all four records are read: the scan does not
// stop early on order.
TEST_P(ScansioneParole, stopsAtTheFirstEqualRecord) {
    EXPECT_EQ(cerca(GetParam().parola), GetParam().esito);
    EXPECT_EQ(yields_, GetParam().yields);
}

INSTANTIATE_TEST_SUITE_P(
    BlockScan, ScansioneParole,
    testing::Values(CasoParola{"ALA", EsitoScansione::Trovata, 1},
                    CasoParola{"ORO", EsitoScansione::Trovata, 2},
                    CasoParola{"UVA", EsitoScansione::Trovata, 3},
                    CasoParola{"CASA", EsitoScansione::Trovata, 2},
                    CasoParola{"ZETA", EsitoScansione::Trovata, 4},
                    CasoParola{"GATTINO", EsitoScansione::Trovata, 1},
                    CasoParola{"AAA", EsitoScansione::NonTrovata, 3},
                    CasoParola{"CASE", EsitoScansione::NonTrovata, 4},
                    CasoParola{"ZZZZ", EsitoScansione::NonTrovata, 4},
                    CasoParola{"ala", EsitoScansione::NonTrovata, 3},    // bytes compared exactly
                    CasoParola{"PIANO", EsitoScansione::NonTrovata, 0}), // a length without words
    [](const testing::TestParamInfo<CasoParola>& info) {
        // Test names may hold only letters, digits and underscores. The prefix turns "ala" into
        // lower_ala, so it does not differ from ALA by case alone.
        const QByteArray& p = info.param.parola;
        return (p == p.toUpper() ? p : "lower_" + p).toStdString();
    });

TEST_F(Scansione, emptyWordMatchesNothing) {
    // Passes the valid three-letter block, so the zero yields come from the empty word and not
    // from an empty block.
    EXPECT_EQ(game::scansioneBlocco(numeroFile_, QByteArray(), inizio_[3], numero_[3]),
              EsitoScansione::NonTrovata);
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, noRecordReadForCountOfZeroOrLess) {
    // The last value is the lowest 32-bit number, written as a subtraction because 2147483648 does
    // not fit an int literal.
    for (qint32 numero : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "ALA", inizio_[3], numero),
                  EsitoScansione::NonTrovata);
    }
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, corruptBlockReadsNothing) {
    struct Caso {
        const char* nome;
        qint32 inizio;
        qint32 numero;
    };
    const qint32 lunghezzaFile = qint32(contenuto_.size());
    // Positions count from 1, so the last byte stands at the file size and size + 1 is the first
    // place outside. The huge start would overflow 32 bits as soon as a record length is added to
    // it.
    const Caso casi[] = {
        {"start in the banner", 1, 3},
        {"start in the index", 201, 2},
        {"start past the end", lunghezzaFile + 1, 1},
        {"huge start", 2147483647, 1},
        {"negative start", -440, 1},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "ALA", caso.inizio, caso.numero),
                  EsitoScansione::NonTrovata)
            << caso.nome;
    }
    // Every record read follows a yield: none means no read at all.
    EXPECT_EQ(yields_, 0);
}

// A file cut inside its last block (GATTINO, PANTERA, ZEBRINO) keeps the
// records before the cut; the cut record is never read.
TEST_F(Scansione, truncatedFileKeepsTheRecordsBeforeItsCut) {
    // The index at the front of the file survives the cut and still claims three records. Of the
    // block's 21 bytes 18 remain: two whole records of 7 and the 4 bytes "ZEBR". Hence the two
    // yields for ZEBRINO, while ZETA in an earlier block is found as before.
    platform::closeFile(numeroFile_);
    contenuto_ = shared::componiDizionario(kParole + QList<QByteArray>{"PANTERA", "ZEBRINO"});
    folder_.write(QStringLiteral("SLESSICO.1"), contenuto_.left(contenuto_.size() - 3));
    apri();
    ASSERT_EQ(numero_[7], 3);
    EXPECT_EQ(cerca("GATTINO"), EsitoScansione::Trovata);
    EXPECT_EQ(cerca("PANTERA"), EsitoScansione::Trovata);
    yields_ = 0;
    EXPECT_EQ(cerca("ZEBRINO"), EsitoScansione::NonTrovata);
    EXPECT_EQ(yields_, 2);
    EXPECT_EQ(cerca("ZETA"), EsitoScansione::Trovata);
}

// A count that runs past the end of the file reads every whole record up to
// the end, and no further.
TEST_F(Scansione, aCountPastTheEndReadsUpToTheEnd) {
    // The whole records that fit from the block's first byte to the last byte of the file; with 32
    // bytes left, 32 / 3 gives 10. Reads past the real block cut across longer words, so the
    // absent word is QQQ: no word here has a Q, and no chance cut can match it.
    const qint32 interi = qint32((contenuto_.size() - inizio_[3] + 1) / 3);
    for (qint32 numero : {interi + 1, 2147483647}) {
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "UVA", inizio_[3], numero),
                  EsitoScansione::Trovata);
        yields_ = 0;
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "QQQ", inizio_[3], numero),
                  EsitoScansione::NonTrovata);
        EXPECT_EQ(yields_, interi);
    }
}

TEST_F(Scansione, fileClosedDuringAYieldEndsTheScan) {
    struct Caso {
        const char* nome;
        std::function<void()> azione;
    };
    // In the second case the number is open again, but on a text file that even holds UVA. Testing
    // only whether the number is open would not be enough to notice the change.
    const Caso casi[] = {
        {"every file closed", [] { platform::closeAll(); }},
        {"number taken by a text file",
         [this] {
             platform::closeAll();
             folder_.write(QStringLiteral("VeldPriv.1"), "UVA\r\n");
             platform::openFile(numeroFile_, QStringLiteral("VeldPriv.1"),
                                platform::FileMode::Input);
         }},
    };
    for (const Caso& caso : casi) {
        if (!platform::isOpen(numeroFile_))
            apri();
        // UVA is the third record, so an action at the second yield strikes after one read and
        // before the next. The scan must stop there, without a third yield.
        yields_ = 0;
        allaYield_ = [&caso](int n) {
            if (n == 2)
                caso.azione();
        };
        EXPECT_EQ(cerca("UVA"), EsitoScansione::Interrotta) << caso.nome;
        EXPECT_EQ(yields_, 2) << caso.nome;
        // Drops the text file too, so that the next round finds the number closed and opens the
        // dictionary again.
        platform::closeAll();
    }
}

TEST_F(Scansione, fileNotOpenAtTheStartIsInterrupted) {
    platform::closeFile(numeroFile_);
    // The file is checked before the first yield, so the hook does not run at all.
    EXPECT_EQ(cerca("ALA"), EsitoScansione::Interrotta);
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, otherErrorsPropagate) {
    // Only the loss of the file counts as an interruption. Another error raised during a yield
    // must reach the caller with its number unchanged.
    allaYield_ = [](int) { platform::raise(platform::kPathFileAccessError); };
    try {
        cerca("UVA");
        FAIL() << "no error";
    } catch (const platform::RuntimeError& errore) {
        EXPECT_EQ(errore.number(), platform::kPathFileAccessError);
    }
}

} // namespace
