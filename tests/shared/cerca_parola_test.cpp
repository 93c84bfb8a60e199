// The opponent's lookup over small dictionaries in a temporary program folder.

#include "shared/cerca_parola.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "support/fakes.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace shared {

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// EsitoRicerca. A failed comparison then names the answer; a value outside the four cases falls
// past the switch and prints as a number.
void PrintTo(EsitoRicerca esito, std::ostream* os) {
    switch (esito) {
    case EsitoRicerca::Trovata:
        *os << "Trovata";
        return;
    case EsitoRicerca::Assente:
        *os << "Assente";
        return;
    case EsitoRicerca::Interrotta:
        *os << "Interrotta";
        return;
    case EsitoRicerca::SenzaDizionario:
        *os << "SenzaDizionario";
        return;
    }
    *os << static_cast<int>(esito);
}

} // namespace shared

namespace {

using shared::CercaParola;
using shared::EsitoRicerca;

// Loads the index of the dictionary of s.lingua into the shared state.
void caricaIndice(shared::Veldrin1& s) {
    // The lookup searches with these two arrays, not with the index in the file, so a test can
    // alter them or replace the file after this call.
    const int numero = platform::freeFile();
    platform::openFile(numero, shared::nomeDizionario(s.lingua), platform::FileMode::Binary);
    shared::leggiIndice(numero, s.inizioLunghezza, s.numeroParole);
    platform::closeFile(numero);
}

bool nessunFileAperto() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            return false;
    }
    return true;
}

class CercaParolaTest : public ::testing::Test {
protected:
    void SetUp() override { s.lingua = 1; }
    // The hooks capture locals of the test body by reference, so none may stay installed once the
    // body has returned.
    void TearDown() override { platform::setYieldHook({}); }

    void scriviDizionario(const QList<QByteArray>& parole) {
        cartella.write(QStringLiteral("SLESSICO.1"), shared::componiDizionario(parole));
        caricaIndice(s);
    }

    ProgramFolder cartella;
    FakeServices servizi;
    shared::Veldrin1 s;
};

// Blocks of 1, 2, 3, 7 and 8 words, and one of the longest length.
const QList<QByteArray> kParole = {
    "ABC",      "ABD",      "ZZZ",      "CASA",     "ZAMPA",           "BARCHE",
    "TOPINO",   "BRACCIO",  "CAVALLO",  "FORMICA",  "GIRAFFA",         "LEPRONE",
    "PANTERA",  "ZEBRINO",  "ACQUAZZO", "BASTIONE", "CORNETTO",        "DIAMANTE",
    "ELEFANTE", "FORNELLO", "GELSOMIN", "ZUCCHERO", "ABCDEFGHILMNOPQ",
};

TEST_F(CercaParolaTest, EveryWordOfEveryBlockIsFoundWithinTheReadBound) {
    scriviDizionario(kParole);
    int letture = 0;
    // The lookup yields once for each record it reads, so counting yields counts reads.
    platform::setYieldHook([&letture] { ++letture; });
    for (const QByteArray& p : kParole) {
        letture = 0;
        EXPECT_EQ(CercaParola(s, QString::fromLatin1(p)), EsitoRicerca::Trovata) << p.constData();
        const int n = s.numeroParole[static_cast<int>(p.size())];
        // A binary search halves the block at each read: 7 words allow floor(2.8) + 1 = 3 reads, 8
        // words allow 4. Every word searched is in the dictionary, so n is at least 1 and the
        // logarithm is defined.
        EXPECT_LE(letture, static_cast<int>(std::floor(std::log2(n))) + 1) << p.constData();
        EXPECT_TRUE(nessunFileAperto()) << p.constData();
    }
}

TEST_F(CercaParolaTest, WordsOutsideOrBetweenTheRecordsAreAbsent) {
    scriviDizionario({"BBB", "DDD", "FFF", "CASA", "ZAMPA", "BRACCIO", "CAVALLO", "ZEBRINO"});
    const char* assenti[] = {
        "AAA",
        "CCC",
        "EEE",
        "ZZZ", // below, between, above
        "CAS" /* a prefix */,
        "ABCD",
        "CASB",
        "ZZZZ", // one-word block
        "AAAAAAA",
        "CAVALLA",
        "ZEBRINZ", // seven letters
        "BBBBBB",  // a length without words
        "ABCDEFGHILMNOPQ",
    };
    for (const char* p : assenti) {
        EXPECT_EQ(CercaParola(s, QString::fromLatin1(p)), EsitoRicerca::Assente) << p;
        EXPECT_TRUE(nessunFileAperto()) << p;
    }
}

// The index names only the middle of the records: the neighbours just outside
// would match if the search read past either end of the block.
TEST_F(CercaParolaTest, NeverReadsOutsideTheBlockTheIndexNames) {
    scriviDizionario({"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"});
    ASSERT_EQ(s.inizioLunghezza[3], 440);
    // Skips AAA at 440 and BBB at 443, so the block starts with CCC at 446 and, with a count of 2,
    // ends after DDD. EEE follows at 452.
    s.inizioLunghezza[3] = 440 + 2 * 3;
    s.numeroParole[3] = 2;
    EXPECT_EQ(CercaParola(s, "CCC"), EsitoRicerca::Trovata);
    EXPECT_EQ(CercaParola(s, "DDD"), EsitoRicerca::Trovata);
    EXPECT_EQ(CercaParola(s, "BBB"), EsitoRicerca::Assente);
    EXPECT_EQ(CercaParola(s, "EEE"), EsitoRicerca::Assente);
    EXPECT_EQ(CercaParola(s, "AAA"), EsitoRicerca::Assente);
    EXPECT_EQ(CercaParola(s, "FFF"), EsitoRicerca::Assente);
}

// A count of zero sends the lookup straight to the personal vocabulary. A word missing from a
// block that does exist is sought there as well: CANE is not in the block of CASA, but matches the
// line cane, letter case aside.
TEST_F(CercaParolaTest, PersonalVocabularyDecidesAnEmptyBlockWithoutReads) {
    scriviDizionario({"CASA"});
    cartella.write(QStringLiteral("VeldPriv.1"), "ZAMPA\r\ncane\r\nGATTO \r\n\r\nBRACCIO");
    int letture = 0;
    platform::setYieldHook([&letture] { ++letture; });
    struct Caso {
        const char* parola;
        EsitoRicerca risposta;
    } casi[] = {
        {"ZAMPA", EsitoRicerca::Trovata},   {"CANE", EsitoRicerca::Trovata},
        {"BRACCIO", EsitoRicerca::Trovata}, // last line without its end
        {"GATTO", EsitoRicerca::Assente},   // a line is not trimmed
        {"TOPO", EsitoRicerca::Assente},    {"CASA", EsitoRicerca::Trovata},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(CercaParola(s, caso.parola), caso.risposta) << caso.parola;
        EXPECT_TRUE(nessunFileAperto()) << caso.parola;
    }
    // Only the four-letter words have a block to search, of one word.
    EXPECT_EQ(letture, 3);
}

TEST_F(CercaParolaTest, ReplacesWhateverFileNumberNineHolds) {
    scriviDizionario({"CASA"});
    cartella.write(QStringLiteral("altro.txt"), "CASA\r\n");
    // Occupies the lookup's own file number with a file that also contains CASA. The lookup must
    // close it and open the dictionary instead, and the number is free afterwards.
    platform::openFile(shared::kFileCercaParola, QStringLiteral("altro.txt"),
                       platform::FileMode::Input);
    EXPECT_EQ(CercaParola(s, "CASA"), EsitoRicerca::Trovata);
    EXPECT_FALSE(platform::isOpen(shared::kFileCercaParola));
}

TEST_F(CercaParolaTest, FilesClosedDuringAYieldInterruptTheLookup) {
    scriviDizionario({"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG"});
    // Even a word that the personal vocabulary holds: the lookup stops at once.
    cartella.write(QStringLiteral("VeldPriv.1"), "GGG\r\nHHH\r\n");
    int letture = 0;
    // Closing every file while the lookup is suspended takes away the dictionary it is reading, so
    // it cannot go on after the first yield.
    platform::setYieldHook([&letture] {
        ++letture;
        platform::closeAll();
    });
    for (const char* p : {"AAA", "GGG", "HHH"}) {
        letture = 0;
        EXPECT_EQ(CercaParola(s, p), EsitoRicerca::Interrotta) << p;
        EXPECT_EQ(letture, 1) << p;
    }
    // The next lookup starts afresh.
    platform::setYieldHook({});
    EXPECT_EQ(CercaParola(s, "HHH"), EsitoRicerca::Trovata);
}

TEST_F(CercaParolaTest, ALookupInsideTheYieldEndsTheSuspendedOne) {
    scriviDizionario({"AAA", "BBB", "CCC"});
    bool annidata = false;
    std::optional<EsitoRicerca> interna;
    // The inner lookup yields too; the flag keeps it from starting another one without end. The
    // optional stays empty if the hook never runs, which the comparison below would report.
    platform::setYieldHook([&] {
        if (annidata)
            return;
        annidata = true;
        interna = CercaParola(s, "CCC");
    });
    // Both lookups use the same file number. The inner one closes it when it finishes, so the
    // outer one resumes without its file and stops, although BBB is in the dictionary.
    EXPECT_EQ(CercaParola(s, "BBB"), EsitoRicerca::Interrotta);
    EXPECT_EQ(interna, EsitoRicerca::Trovata);
    EXPECT_TRUE(nessunFileAperto());
}

// The lookup turns the two errors that tell of a changed file table into Interrotta; the other
// errors tried here reach the caller with their number unchanged.
TEST_F(CercaParolaTest, OnlyFileErrorsFromTheTableInterruptTheLookup) {
    scriviDizionario({"AAA"});
    struct Caso {
        int errore;
        bool interrotta;
    } casi[] = {
        {platform::kBadFileNameOrNumber, true},
        {platform::kFileAlreadyOpen, true},
        {platform::kPathFileAccessError, false},
        {platform::kInputPastEndOfFile, false},
    };
    for (const Caso& caso : casi) {
        platform::setYieldHook([&caso] { platform::raise(caso.errore); });
        if (caso.interrotta) {
            EXPECT_EQ(CercaParola(s, "AAA"), EsitoRicerca::Interrotta) << caso.errore;
        } else {
            try {
                CercaParola(s, "AAA");
                ADD_FAILURE() << "no error " << caso.errore;
            } catch (const platform::RuntimeError& e) {
                EXPECT_EQ(e.number(), caso.errore);
            }
        }
    }
}

TEST_F(CercaParolaTest, LengthOutsideTheIndexRaisesSubscriptOutOfRange) {
    scriviDizionario({"AAA"});
    // Lengths 0, 2 and 16, against an index that covers 3 to 15: the lookup raises an error
    // instead of answering Assente.
    for (const char* p : {"", "AB", "ABCDEFGHILMNOPQR"}) {
        try {
            CercaParola(s, p);
            ADD_FAILURE() << "no error for " << p;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::kSubscriptOutOfRange) << p;
        }
    }
}

TEST_F(CercaParolaTest, MissingDictionaryShowsTheMessageAndAnswersNoDictionary) {
    // The vocabulary holds CASA, yet without the dictionary the answer is not Trovata. Each of the
    // two lookups shows the message again, hence the list of two equal texts.
    cartella.write(QStringLiteral("VeldPriv.2"), "CASA\r\n");
    s.lingua = 2;
    EXPECT_EQ(CercaParola(s, "CASA"), EsitoRicerca::SenzaDizionario);
    EXPECT_EQ(CercaParola(s, "ZAMPA"), EsitoRicerca::SenzaDizionario);
    EXPECT_EQ(servizi.messages.texts,
              QStringList(2, "Errore 0002: Non trovato file di vocabolario SLESSICO.2"));
    EXPECT_TRUE(nessunFileAperto());
}

// A hand-edited index must never send a read outside the block or the file.
TEST_F(CercaParolaTest, CorruptIndexReadsAsAnEmptyBlock) {
    scriviDizionario({"AAA", "BBB", "CCC"});
    cartella.write(QStringLiteral("VeldPriv.1"), "ZZZ\r\n");
    struct Caso {
        const char* nome;
        qint32 inizio;
        qint32 numero;
    } casi[] = {
        {"count below zero", 440, -3},       {"start zero", 0, 3},
        {"start inside the header", 1, 3},   {"start past the end", 100000, 3},
        {"largest start", 2'147'483'647, 1},
    };
    int letture = 0;
    platform::setYieldHook([&letture] { ++letture; });
    for (const Caso& caso : casi) {
        // Changes only the index in memory; the file stays whole, so AAA could be found if a read
        // went ahead. The vocabulary is still consulted, which is why ZZZ is found. With the
        // largest start, adding even one record length exceeds 32 bits.
        s.inizioLunghezza[3] = caso.inizio;
        s.numeroParole[3] = caso.numero;
        letture = 0;
        EXPECT_EQ(CercaParola(s, "AAA"), EsitoRicerca::Assente) << caso.nome;
        EXPECT_EQ(CercaParola(s, "ZZZ"), EsitoRicerca::Trovata) << caso.nome;
        EXPECT_EQ(letture, 0) << caso.nome;
    }
}

// A file cut inside its last block keeps the records before the cut: each is
// found; the cut record and those after it are not, and are never read.
TEST_F(CercaParolaTest, ATruncatedBlockKeepsTheRecordsBeforeTheCut) {
    const QList<QByteArray> sette = {"BRACCIO", "CAVALLO", "FORMICA", "GIRAFFA",
                                     "LEPRONE", "PANTERA", "ZEBRINO"};
    const QByteArray intero = shared::componiDizionario(QList<QByteArray>{"ABC", "ZZZ"} + sette);
    cartella.write(QStringLiteral("SLESSICO.1"), intero);
    // The index is read from the whole file and keeps its count of 7 through all the cuts, so the
    // lookup must measure the file itself.
    caricaIndice(s);
    ASSERT_EQ(s.numeroParole[7], 7);
    int letture = 0;
    platform::setYieldHook([&letture] { ++letture; });
    for (int tagliati : {1, 6, 7, 8, 20, 48}) {
        SCOPED_TRACE(tagliati);
        cartella.write(QStringLiteral("SLESSICO.1"), intero.left(intero.size() - tagliati));
        // The seven words fill the last 49 bytes. Cutting 6 leaves 43 bytes and 6 whole records,
        // cutting 8 leaves 5 records, and cutting 48 leaves 1 byte and no record.
        const int interi = (7 * 7 - tagliati) / 7; // records wholly left
        for (int k = 0; k < 7; ++k) {
            letture = 0;
            EXPECT_EQ(CercaParola(s, QString::fromLatin1(sette[k])),
                      k < interi ? EsitoRicerca::Trovata : EsitoRicerca::Assente)
                << sette[k].constData();
            // The search narrows to the whole records: 4 to 6 of them allow 3 reads, and with none
            // the block is not read at all. Treating zero apart also keeps log2 away from 0.
            EXPECT_LE(letture, interi == 0 ? 0 : static_cast<int>(std::log2(interi)) + 1);
        }
        EXPECT_EQ(CercaParola(s, "ZZZ"), EsitoRicerca::Trovata);
        EXPECT_TRUE(nessunFileAperto());
    }
}

TEST_F(CercaParolaTest, TruncatedFileNeverCrashes) {
    QByteArray intero = shared::componiDizionario({"AAA", "BBB", "CCC", "CASA"});
    cartella.write(QStringLiteral("SLESSICO.1"), intero);
    caricaIndice(s);
    // The index read before the file shrank, as when it is replaced meanwhile.
    for (qsizetype taglio : {qsizetype(0), qsizetype(100), qsizetype(445), intero.size() - 1}) {
        // The whole file is 452 bytes, with CASA in the last four. The cuts leave nothing, part of
        // the header, part of the three-letter block, and all but the final A.
        cartella.write(QStringLiteral("SLESSICO.1"), intero.left(taglio));
        EXPECT_EQ(CercaParola(s, "CASA"), EsitoRicerca::Assente) << taglio;
        EXPECT_TRUE(nessunFileAperto());
    }
}

} // namespace
