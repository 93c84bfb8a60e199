/*
 * Fixes the byte layout of the dictionary file from both directions: functions working in memory
 * build the banner, the index and the word blocks, and a reader takes the index back through a
 * numbered open file. Positions count from one, so position 440, where the words start, is offset
 * 439 of a byte array. The reader reports starts and counts as the index gives them, even a
 * negative count; recordNelFile then tells how many of those records really lie in the file. The
 * final test applies the same rules to the staged dictionaries.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/dictionary_file.h"
#include "shared/word_import.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using shared::LengthArray;

QByteArray zeri(int n) {
    return QByteArray(n, '\0');
}

// Distinct words of one length: a counter written in base 26.
QList<QByteArray> paroleDistinte(int quante, int lunghezza) {
    QList<QByteArray> parole;
    parole.reserve(quante);
    for (int i = 0; i < quante; ++i) {
        QByteArray p(lunghezza, 'A');
        int resto = i;
        // Digits fill in from the right and the rest stays A: with length 3, i = 27 gives the
        // digits 1 and 1, so ABB. The words come out in rising byte order, and stay distinct while
        // quante is at most 26 to the power lunghezza.
        for (int c = lunghezza - 1; c >= 0 && resto > 0; --c, resto /= 26)
            p[c] = static_cast<char>('A' + resto % 26);
        parole.append(p);
    }
    return parole;
}

struct IndiceLetto {
    LengthArray inizio;
    LengthArray numero;
};

IndiceLetto leggiDaFile(const QString& nome) {
    IndiceLetto indice;
    const int n = platform::freeFile();
    platform::openFile(n, nome, platform::FileMode::Binary);
    shared::leggiIndice(n, indice.inizio, indice.numero);
    platform::closeFile(n);
    return indice;
}

TEST(DictionaryNames, FollowTheLanguageNumber) {
    EXPECT_EQ(shared::nomeDizionario(1), "SLESSICO.1");
    EXPECT_EQ(shared::nomeDizionario(3), "SLESSICO.3");
    EXPECT_EQ(shared::nomeDizionario(12), "SLESSICO.12");
    EXPECT_EQ(shared::nomeVocabolario(2), "VeldPriv.2");
}

TEST(DictionaryBanner, Is199PrintableCharacters) {
    const QString testata = shared::testataDizionario();
    ASSERT_EQ(testata.size(), shared::kTestataLunghezza);
    for (const QChar c : testata)
        EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() <= 0x7E) << int(c.unicode());
}

TEST(IndexField, ReadsTheNumberItHolds) {
    struct Caso {
        QByteArray campo;
        qint32 atteso;
    };
    // Blanks and zero bytes are passed over, a character that fits no number ends the reading, and
    // a value outside 32 bits gives 0. Fields with zero bytes state their length of 8. The literal
    // with leading zeros is split before 440 because "\0440" would be read as the octal escape
    // \044 followed by 0.
    const Caso casi[] = {
        {zeri(8), 0},
        {QByteArray(8, ' '), 0},
        {"     440", 440},
        {QByteArray("\0\0\0\0\0"
                    "440",
                    8),
         440},
        {QByteArray("440\0\0\0\0\0", 8), 440},
        {"4 4 0   ", 440},
        {"   440.5", 440}, // halves to the even neighbour
        {"   441.5", 442},
        {"  12xy34", 12},
        {"garbage!", 0},
        {"  1e300 ", 0}, // far beyond 32 bits
        {"  3e9   ", 0},
        {"  -3e9  ", 0},
        {"  1e9   ", 1000000000},
        {"      -7", -7},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(shared::campoIndice(caso.campo), caso.atteso) << caso.campo.toHex().constData();
}

TEST(IndexField, WritesPositionsRightAlignedWithALeadingBlank) {
    // A position has 8 columns and keeps the first one blank, so 9,999,999 is the largest that
    // fits. An empty result is the refusal, also for zero and below.
    EXPECT_EQ(shared::campoPosizione(440), QByteArray::fromHex("2020202020343430"));
    EXPECT_EQ(shared::campoPosizione(9999999), " 9999999");
    EXPECT_EQ(shared::campoPosizione(1), "       1");
    EXPECT_TRUE(shared::campoPosizione(10000000).isEmpty());
    EXPECT_TRUE(shared::campoPosizione(0).isEmpty());
    EXPECT_TRUE(shared::campoPosizione(-440).isEmpty());

    // The second field is the position just past the block: (446 - 440) / 3 gives 2 words. Equal
    // positions mean no words and become 16 zero bytes, not two equal numbers.
    EXPECT_EQ(shared::slotIndice(440, 446), "     440     446");
    EXPECT_EQ(shared::slotIndice(446, 446), zeri(16));
    EXPECT_TRUE(shared::slotIndice(440, 10000000).isEmpty());
}

// Two words of 3 letters, none of 4, one of 5.
TEST(DictionaryLayout, SmallExampleByteForByte) {
    // The second ZIO is dropped as a duplicate; AB, the 17-letter word and the empty one have
    // lengths the index lacks and are left out without an error.
    const QByteArray file =
        shared::componiDizionario({"ZIO", "CANTO", "APE", "ZIO", "AB", "LUNGHISSIMAPAROLA", ""});

    QByteArray atteso = shared::testataDizionario().toLatin1();
    atteso += zeri(1);
    atteso += "     440     446";
    atteso += zeri(16);
    atteso += "     446     451";
    atteso += zeri(16 * 10);
    // The banner, one zero byte and 13 slots of 16 make 408 bytes; 31 more put the first word at
    // position 440.
    atteso += zeri(31);
    atteso += "APEZIOCANTO";
    ASSERT_EQ(file.size(), 450);
    EXPECT_EQ(file, atteso);
}

TEST(DictionaryLayout, NoWordsGivesBannerAndEmptyIndexOnly) {
    QByteArray atteso = shared::testataDizionario().toLatin1() + zeri(1 + 16 * 13);
    EXPECT_EQ(shared::componiDizionario({}), atteso);
    EXPECT_EQ(shared::componiDizionario({"AB", "SEDICILETTEREXYZ"}), atteso);
    EXPECT_EQ(atteso.size(), 408);
}

TEST(DictionaryLayout, BlocksSortedByByteValueWithoutDuplicates) {
    // 0xC0 sorts after every ASCII letter when bytes compare unsigned.
    const QByteArray alto("\xC0"
                          "BC");
    const QByteArray file =
        shared::componiDizionario({"ZZZ", alto, "ABD", "ABC", "ZZZ", "ABC", "MMM"});
    EXPECT_EQ(file.mid(439), QByteArray("ABCABDMMMZZZ") + alto);
    EXPECT_EQ(file.mid(200, 16), "     440     455");
}

TEST(DictionaryLayout, WriterKeepsTheEditorsOrderAndSkipsForeignLengths) {
    // Unlike componiDizionario, the writer does not sort: ZIO stays before APE. The lengths must
    // rise from one call to the next.
    shared::ImpaginatoreDizionario impaginatore;
    // The list of 3-letter words holds one of 4: it is left out.
    ASSERT_TRUE(impaginatore.aggiungiBlocco(3, {"ZIO", "CASA", "APE"}));
    ASSERT_TRUE(impaginatore.aggiungiBlocco(4, {"ALTO"}));
    // Accepted although it writes nothing, and it still uses up length 5, so the next call for 5
    // is refused.
    ASSERT_TRUE(impaginatore.aggiungiBlocco(5, {"CASA"}));   // nothing of length 5
    EXPECT_FALSE(impaginatore.aggiungiBlocco(5, {"CANTO"})); // out of order
    EXPECT_FALSE(impaginatore.aggiungiBlocco(16, {}));
    const QByteArray& file = impaginatore.contenuto();
    EXPECT_EQ(file.mid(439), "ZIOAPEALTO");
    EXPECT_EQ(file.mid(200, 48), QByteArray("     440     446     446     450") + zeri(16));
    EXPECT_EQ(impaginatore.posizioneScrittura(), 450);
}

TEST(DictionaryLayout, PositionsBeyondSevenDigitsAreRefused) {
    // One 4-letter word and 666,637 of 15 letters end exactly at 9,999,999.
    QList<QByteArray> parole = paroleDistinte(666637, 15);
    parole.append("ALTO");
    const QByteArray pieno = shared::componiDizionario(parole);
    // 444 + 666,637 * 15 = 9,999,999 is the position after the last byte, hence a size one
    // smaller.
    ASSERT_EQ(pieno.size(), 9999998);
    EXPECT_EQ(pieno.mid(shared::posizioneSlot(15) - 1, 16), "     444 9999999");

    // One more word moves the end to 10,000,014, which has eight digits. The counter leaves the
    // leading letters at A, so this word is no duplicate and really adds 15 bytes.
    parole.append(QByteArray("ZZZZZZZZZZZZZZZ"));
    EXPECT_TRUE(shared::componiDizionario(parole).isEmpty());

    shared::ImpaginatoreDizionario impaginatore;
    ASSERT_TRUE(impaginatore.aggiungiBlocco(4, {"ALTO"}));
    // Taken as a value, so it keeps the bytes from before the refused call and can show that
    // nothing was half written.
    const QByteArray prima = impaginatore.contenuto();
    EXPECT_FALSE(impaginatore.aggiungiBlocco(15, parole));
    EXPECT_EQ(impaginatore.contenuto(), prima);
}

// Only the records that lie wholly in the word area of the file count.
TEST(DictionaryBlock, RecordsWhollyInsideTheWordArea) {
    struct Caso {
        qint32 inizio, numero;
        int lunghezza;
        qint64 lunghezzaFile;
        qint32 record;
    };
    // The bytes from the start to the end of the file, divided by the length, give the whole
    // records, capped by the count: start 440 in 444 bytes leaves 5 bytes, one word of 3. The rows
    // with a count of 2147483647 need 64-bit arithmetic, and length 0 must not reach the division.
    const Caso casi[] = {
        {440, 2, 3, 445, 2},
        {440, 2, 3, 444, 1}, // the last record cut: the first one stays
        {440, 2, 3, 443, 1}, // the file ends with the first record
        {440, 3, 3, 442, 1},
        {440, 3, 3, 441, 0}, // cut inside the first record
        {440, 1, 15, 454, 1},
        {440, 0, 3, 10000, 0},
        {446, -2, 3, 10000, 0}, // end below start
        {0, 5, 3, 10000, 0},    // empty slot with a stray end
        {439, 1, 3, 10000, 0},  // inside the header
        {5000, 1, 3, 450, 0},   // start past the end of the file
        {451, 1, 3, 450, 0},    // start just past the end
        {440, 2147483647, 15, 100000, (100000 - 440 + 1) / 15},
        {2147483647, 2147483647, 15, 9223372036854775807LL, 2147483647},
        {440, 1, 0, 10000, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(shared::recordNelFile(c.inizio, c.numero, c.lunghezza, c.lunghezzaFile), c.record)
            << c.inizio << " " << c.numero << " " << c.lunghezza << " " << c.lunghezzaFile;
}

class DictionaryFileTest : public ::testing::Test {
protected:
    // Also closes the number that the round trip leaves open.
    void TearDown() override { platform::closeAll(); }
    ProgramFolder folder;
};

TEST_F(DictionaryFileTest, RoundTripThroughTheFileTable) {
    QList<QByteArray> parole;
    for (int l = 3; l <= 15; ++l) {
        if (l == 7)
            continue; // a gap in the middle
        parole += paroleDistinte(l * 3, l);
    }
    // Reversed input shows that the composer sorts by length and by value.
    std::reverse(parole.begin(), parole.end());
    folder.write("SLESSICO.1", shared::componiDizionario(parole));

    const IndiceLetto indice = leggiDaFile("slessico.1");
    const qint64 lunghezzaFile = folder.read("SLESSICO.1").size();
    const int n = platform::freeFile();
    platform::openFile(n, "SLESSICO.1", platform::FileMode::Binary);
    qint32 atteso = shared::kInizioParole;
    for (int l = 3; l <= 15; ++l) {
        if (l == 7) {
            EXPECT_EQ(indice.inizio[l], 0);
            EXPECT_EQ(indice.numero[l], 0);
            continue;
        }
        EXPECT_EQ(indice.inizio[l], atteso) << l;
        ASSERT_EQ(indice.numero[l], l * 3) << l;
        ASSERT_EQ(shared::recordNelFile(indice.inizio[l], indice.numero[l], l, lunghezzaFile),
                  indice.numero[l]);
        const QList<QByteArray> blocco = paroleDistinte(l * 3, l);
        for (int k = 0; k < indice.numero[l]; ++k)
            EXPECT_EQ(platform::getBytes(n, indice.inizio[l] + qint64(k) * l, l), blocco[k]);
        // There are l * 3 words of l letters: length 3 takes 27 bytes, so length 4 starts at 467.
        // The gap at 7 adds nothing, so 8 starts where 6 ends.
        atteso += l * l * 3;
    }
    EXPECT_EQ(lunghezzaFile, atteso - 1);
}

TEST_F(DictionaryFileTest, CorruptIndexGivesBlocksTheReadersSkip) {
    QByteArray file = shared::componiDizionario({"APE", "ZIO", "CANTO"});
    // The slot position counts from one, the byte array from zero. (440 - 446) / 3 gives the count
    // of -2 expected below.
    file.replace(shared::posizioneSlot(3) - 1, 16, "     446     440"); // end below start
    file.replace(shared::posizioneSlot(4) - 1, 16, "   90000   90004"); // past the end
    file.replace(shared::posizioneSlot(6) - 1, 16, "  1e300    1e300");
    file.replace(shared::posizioneSlot(8) - 1, 16, "       0      80"); // start in the header
    // A fractional end is rounded with the difference: 454.5 - 441 = 13.5 -> 14.
    file.replace(shared::posizioneSlot(7) - 1, 16, "     441   454.5");
    folder.write("SLESSICO.1", file);

    const IndiceLetto indice = leggiDaFile("SLESSICO.1");
    EXPECT_EQ(indice.inizio[3], 446);
    EXPECT_EQ(indice.numero[3], -2);
    EXPECT_EQ(indice.numero[4], 1);
    EXPECT_EQ(indice.inizio[6], 0);
    EXPECT_EQ(indice.numero[6], 0);
    EXPECT_EQ(indice.numero[8], 10);
    EXPECT_EQ(indice.inizio[7], 441);
    // 14 / 7 = 2. Rounding the end first would give 454 and a difference of 13, short of two
    // words.
    EXPECT_EQ(indice.numero[7], 2);
    EXPECT_EQ(indice.inizio[5], 446);
    EXPECT_EQ(indice.numero[5], 1);
    for (int l : {3, 4, 6, 8})
        EXPECT_EQ(shared::recordNelFile(indice.inizio[l], indice.numero[l], l, file.size()), 0)
            << l;
    // Length 7 runs past the end of the file: its first record lies inside.
    EXPECT_EQ(shared::recordNelFile(indice.inizio[7], indice.numero[7], 7, file.size()), 1);
    EXPECT_EQ(shared::recordNelFile(indice.inizio[5], indice.numero[5], 5, file.size()), 1);
}

TEST_F(DictionaryFileTest, TruncatedFileReadsZerosPastItsEnd) {
    const QByteArray file = shared::componiDizionario({"APE", "ZIO", "CANTO"});
    // Cut inside the end field of length 3; nothing of length 5 is left.
    folder.write("SLESSICO.1", file.left(214));
    // The cut leaves six bytes of the eight-byte end field, which read as 4: (4 - 440) / 3 =
    // -145.3, cut to -145.
    const IndiceLetto indice = leggiDaFile("SLESSICO.1");
    EXPECT_EQ(indice.inizio[3], 440);
    EXPECT_EQ(indice.numero[3], -145); // the end field reads "     4", then zeros
    EXPECT_EQ(shared::recordNelFile(indice.inizio[3], indice.numero[3], 3, 214), 0);
    for (int l = 4; l <= 15; ++l) {
        EXPECT_EQ(indice.inizio[l], 0) << l;
        EXPECT_EQ(indice.numero[l], 0) << l;
    }

    folder.write("SLESSICO.2", QByteArray());
    const IndiceLetto vuoto = leggiDaFile("SLESSICO.2");
    for (int l = 3; l <= 15; ++l)
        EXPECT_EQ(vuoto.numero[l], 0) << l;
}

TEST_F(DictionaryFileTest, ReadingAClosedNumberRaises52) {
    LengthArray inizio, numero;
    try {
        shared::leggiIndice(7, inizio, numero);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kBadFileNameOrNumber);
    }
}

// The dictionaries the build stages: every block lies in the file, is sorted
// strictly by byte value and holds only letters of its language.
TEST(StagedDictionaries, FollowTheLayout) {
    for (int lingua = 1; lingua <= 3; ++lingua) {
        QFile f(QDir(ProgramFolder::stageDir()).filePath(shared::nomeDizionario(lingua)));
        // One missing dictionary ends the whole test as skipped, languages not yet reached
        // included.
        if (!f.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "not staged: " << f.fileName().toStdString();
        const QByteArray file = f.readAll();
        const QByteArray alfabeto = shared::alfabetoLingua(lingua).toLatin1();
        EXPECT_EQ(file.left(199), shared::testataDizionario().toLatin1()) << lingua;
        qint64 attesa = shared::kInizioParole;
        qint64 totale = 0;
        for (int l = 3; l <= 15; ++l) {
            const qint64 slot = shared::posizioneSlot(l) - 1;
            const qint32 inizio = shared::campoIndice(file.mid(slot, 8));
            const qint32 numero = (shared::campoIndice(file.mid(slot + 8, 8)) - inizio) / l;
            if (numero == 0)
                continue;
            EXPECT_EQ(inizio, attesa) << lingua << " " << l;
            // Must stop the test on failure, because the loop below reads the records through a
            // raw pointer.
            ASSERT_EQ(shared::recordNelFile(inizio, numero, l, file.size()), numero)
                << lingua << " " << l;
            const char* dati = file.constData() + inizio - 1;
            for (qint32 k = 0; k < numero; ++k) {
                const char* record = dati + qint64(k) * l;
                for (int c = 0; c < l; ++c) {
                    ASSERT_TRUE(alfabeto.contains(record[c])) << lingua << " " << l << " " << k;
                }
                if (k > 0) {
                    // memcmp compares bytes as unsigned, and a strict order rules out duplicates
                    // as well. Starting at k = 1 keeps record - l inside the block.
                    ASSERT_LT(std::memcmp(record - l, record, size_t(l)), 0) << lingua << " " << l;
                }
            }
            attesa = inizio + qint64(numero) * l;
            totale += numero;
        }
        EXPECT_EQ(file.size(), attesa - 1) << lingua;
        // Slots without words are skipped above, so a file without words could otherwise pass.
        EXPECT_GT(totale, 20000) << lingua;
    }
}

} // namespace
