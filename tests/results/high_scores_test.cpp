/*
 * Checks the high score table from one line of its file up to a complete showing. The lower tests
 * cover parsing, insertion, the file's text, the rows of the list and the search for the player's
 * entry; the AggRecord tests then run these together through results::aggRecord. The table holds
 * 52 entries, but 50 are written, listed and searched, and a new score enters through the places
 * behind them. File tests create a ProgramFolder first, so that the table's file is read and
 * written there.
 */
#include "results/high_scores.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "support/program_folder.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

using results::TabellaRecord;

namespace {

// The locales are fixed so that the grouping of digits does not depend on the machine running the
// tests.
const QLocale kInglese(QLocale::English, QLocale::UnitedStates);
const QLocale kItaliano(QLocale::Italian, QLocale::Italy);

// The file's text for entries given as "name, score" pairs, the rest empty.
QByteArray fileRecord(const std::vector<std::pair<QByteArray, int>>& voci) {
    QByteArray testo;
    for (size_t i = 0; i < size_t{results::kVociTabella}; ++i) {
        const auto voce = i < voci.size() ? voci[i] : std::pair<QByteArray, int>{};
        // A score that is not negative gets a blank where the minus sign would stand, and a blank
        // follows every score: "RINZO, 1200 ", "X,-5 ", and ", 0 " for an empty entry.
        testo += voce.first + ',' + (voce.second < 0 ? "" : " ") + QByteArray::number(voce.second) +
                 " \r\n";
    }
    return testo;
}

// Tries every file number from 1 up, so a number that a reader forgot to close is found whichever
// one it took.
bool nessunFileAperto() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// One line of the file.

struct CasoRiga {
    const char* nome;
    const char* riga;
    // Whether the line gives an entry at all; when it is false, the two expected values below are
    // not looked at.
    bool letta;
    const char* nomeAtteso;
    qint32 puntiAttesi;
};

class RigaRecord : public testing::TestWithParam<CasoRiga> {};

// The number must fill everything after the last comma apart from blanks around it. An earlier
// comma belongs to the name, so "ROSSI, MARIO, 880 " splits into "ROSSI, MARIO" and 880.
TEST_P(RigaRecord, nameBeforeTheLastCommaScoreAfterIt) {
    const CasoRiga& c = GetParam();
    const auto voce = results::leggiRigaRecord(QString::fromLatin1(c.riga));
    // Asserted, not just expected: with a wrong result there is nothing sensible to compare below.
    ASSERT_EQ(voce.has_value(), c.letta);
    if (voce) {
        EXPECT_EQ(voce->nome, QString::fromLatin1(c.nomeAtteso));
        EXPECT_EQ(voce->punti, c.puntiAttesi);
    }
}

// Fractions round to the nearest whole number, halves to the even one: 2.5 gives 2, 3.5 gives 4
// and .5 gives 0. The range is checked after rounding, so 2147483647.5 becomes 2147483648 and the
// line is refused. The smallest value is written as -2147483647 - 1 because 2147483648 does not
// fit an int.
const CasoRiga kCasiRiga[] = {
    {"AsWritten", "RINZO, 1200 ", true, "RINZO", 1200},
    {"EmptyEntry", ", 0 ", true, "", 0},
    {"NoBlanks", "RINZO,1200", true, "RINZO", 1200},
    {"NameKeepsItsBlanks", " RINZO  , 5 ", true, " RINZO  ", 5},
    {"CommaInName", "ROSSI, MARIO, 880 ", true, "ROSSI, MARIO", 880},
    {"Negative", "X,-40 ", true, "X", -40},
    {"Largest", "X, 2147483647 ", true, "X", 2147483647},
    {"Smallest", "X,-2147483648 ", true, "X", -2147483647 - 1},
    {"HalfToEven", "X, 2.5 ", true, "X", 2},
    {"HalfToEvenUp", "X, 3.5 ", true, "X", 4},
    {"Exponent", "X, 1E3 ", true, "X", 1000},
    {"OtherExponentLetter", "X, 1d2 ", true, "X", 100},
    {"PlusSign", "X, +7 ", true, "X", 7},
    {"PointFirst", "X, .5 ", true, "X", 0},
    {"PointLast", "X, 12. ", true, "X", 12},
    {"OnlyPoint", "X, . ", false, "", 0},
    {"OnlySign", "X, - ", false, "", 0},
    {"NoComma", "RINZO 1200", false, "", 0},
    {"Blank", "", false, "", 0},
    {"OnlyBlanks", "    ", false, "", 0},
    {"NothingAfterComma", "RINZO,", false, "", 0},
    {"BlanksAfterComma", "RINZO,   ", false, "", 0},
    {"TextAfterComma", "RINZO, mille ", false, "", 0},
    {"TrailingText", "RINZO, 1200 punti", false, "", 0},
    {"InnerBlank", "RINZO, 1 200 ", false, "", 0},
    {"LastCommaHoldsNoNumber", "RINZO, 1200, ", false, "", 0},
    {"AboveRange", "X, 2147483648 ", false, "", 0},
    {"BelowRange", "X,-2147483649 ", false, "", 0},
    {"Huge", "X, 99999999999999999999999999999 ", false, "", 0},
    {"HugeExponent", "X, 1E400 ", false, "", 0},
    {"RoundsOutOfRange", "X, 2147483647.5 ", false, "", 0},
    {"ExponentWithoutDigits", "X, 12E ", false, "", 0},
};

// The case names become parts of the test names, so they may hold only letters and digits and must
// differ from one another.
INSTANTIATE_TEST_SUITE_P(Casi, RigaRecord, testing::ValuesIn(kCasiRiga),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------
// Reading the file.

TEST(LeggiFileRecord, missingFileReadsNothing) {
    ProgramFolder folder;
    TabellaRecord tabella;
    tabella.nome(1) = QStringLiteral("PRIMA");
    tabella.punti(1) = 10;
    // A missing file is no error: the count is 0 and the table keeps what it held before.
    EXPECT_EQ(results::leggiFileRecord(tabella), 0);
    EXPECT_EQ(tabella.nome(1), QStringLiteral("PRIMA"));
    EXPECT_EQ(tabella.punti(1), 10);
}

TEST(LeggiFileRecord, passesOverUnusableLinesAndKeepsUnfilledEntries) {
    ProgramFolder folder;
    // Garbage, binary bytes, a bare LF, a name with commas and a last line
    // without its end; the name of the file in another letter case.
    static const char kTesto[] = "senza virgola\r\n"
                                 "\x00\xff\x1a, 7 \r\n"
                                 "\r\n"
                                 "UNO, 300 \n"
                                 "A,B,C, 200 \r\n"
                                 "X, 1E99 \r\n"
                                 "\xe8\x01,abc\r\n"
                                 "ULTIMA,100";
    // The length is passed explicitly because the text contains a zero byte, at which a plain C
    // string would end; the 1 taken off is the closing zero.
    folder.write(QStringLiteral("VELDRIN.his"), QByteArray(kTesto, sizeof kTesto - 1));
    TabellaRecord tabella;
    // Entry 5 lies just behind the four entries that will be filled, so it shows that reading does
    // not clear the rest.
    tabella.nome(5) = QStringLiteral("RESTA");
    tabella.punti(5) = 9;
    // Of eight lines, four count. The first has no comma, the third is empty, 1E99 is out of range
    // and "abc" is no number; the usable ones are packed into entries 1 to 4 without gaps.
    EXPECT_EQ(results::leggiFileRecord(tabella), 4);
    EXPECT_EQ(tabella.nome(1), QString::fromLatin1("\x00\xff\x1a", 3));
    EXPECT_EQ(tabella.punti(1), 7);
    EXPECT_EQ(tabella.nome(2), QStringLiteral("UNO"));
    EXPECT_EQ(tabella.nome(3), QStringLiteral("A,B,C"));
    EXPECT_EQ(tabella.punti(3), 200);
    EXPECT_EQ(tabella.nome(4), QStringLiteral("ULTIMA"));
    EXPECT_EQ(tabella.punti(4), 100);
    EXPECT_EQ(tabella.nome(5), QStringLiteral("RESTA"));
    EXPECT_EQ(tabella.punti(5), 9);
    EXPECT_TRUE(nessunFileAperto());
}

TEST(LeggiFileRecord, stopsAfter52UsableLines) {
    ProgramFolder folder;
    QByteArray testo;
    for (int i = 1; i <= 60; ++i)
        testo += "N" + QByteArray::number(i) + ", " + QByteArray::number(1000 - i) + " \r\n";
    folder.write(results::kNomeFileRecord, testo);
    TabellaRecord tabella;
    EXPECT_EQ(results::leggiFileRecord(tabella), 52);
    EXPECT_EQ(tabella.nome(52), QStringLiteral("N52"));
    EXPECT_EQ(tabella.punti(52), 948);
    // Reading ends before the end of the file here, and the file must be closed on that way out
    // too.
    EXPECT_TRUE(nessunFileAperto());
}

TEST(TabellaRecord, entriesOutsideOneTo52AreTheCallersFault) {
    TabellaRecord tabella;
    // The two values just outside the range on either side; entries count from 1, so 0 is already
    // wrong.
    for (const int voce : {0, 53}) {
        try {
            tabella.punti(voce);
            // Reached only when the access did not raise.
            ADD_FAILURE() << voce;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::kSubscriptOutOfRange);
        }
    }
}

// ---------------------------------------------------------------------------
// Insertion and sort.

TabellaRecord tabellaDi(const std::vector<std::pair<const char*, qint32>>& voci) {
    TabellaRecord tabella;
    // The arrays count from 0 and the entries from 1, so the first pair becomes entry 1. Entries
    // without a pair keep the table's defaults, an empty name and 0.
    for (size_t i = 0; i < voci.size(); ++i) {
        tabella.nomiRecord[i] = QString::fromLatin1(voci[i].first);
        tabella.puntiRecord[i] = voci[i].second;
    }
    return tabella;
}

// The new 1200 has to pass D with 900 but not B and C with the same score, so it ends in entry 4
// and whoever scored first stays ahead.
TEST(InserisciRecord, equalScoreGoesBelowTheEntriesRead) {
    TabellaRecord tabella = tabellaDi({{"A", 3000}, {"B", 1200}, {"C", 1200}, {"D", 900}});
    results::inserisciRecord(tabella, QStringLiteral("NUOVO"), 1200);
    EXPECT_EQ(tabella.nome(1), QStringLiteral("A"));
    EXPECT_EQ(tabella.nome(2), QStringLiteral("B"));
    EXPECT_EQ(tabella.nome(3), QStringLiteral("C"));
    EXPECT_EQ(tabella.nome(4), QStringLiteral("NUOVO"));
    EXPECT_EQ(tabella.punti(4), 1200);
    EXPECT_EQ(tabella.nome(5), QStringLiteral("D"));
    // The empty entries keep their order behind.
    EXPECT_EQ(tabella.punti(6), 0);
}

TEST(InserisciRecord, aTableOfEqualScoresKeepsItsOrder) {
    TabellaRecord tabella;
    for (int voce = 1; voce <= results::kVociRecord; ++voce) {
        tabella.nome(voce) = QString::number(voce);
        tabella.punti(voce) = 700;
    }
    // The new score takes the place of entry 51, and the sort leaves equal scores in their order.
    // So "51" disappears, "52" stays last and the first 50 do not move.
    results::inserisciRecord(tabella, QStringLiteral("NUOVO"), 700);
    for (int voce = 1; voce <= 50; ++voce)
        EXPECT_EQ(tabella.nome(voce), QString::number(voce));
    EXPECT_EQ(tabella.nome(51), QStringLiteral("NUOVO"));
    EXPECT_EQ(tabella.nome(52), QStringLiteral("52"));
}

TEST(InserisciRecord, sortsAHandEditedTableAndALowScoreFallsOut) {
    std::vector<std::pair<const char*, qint32>> voci;
    static const char* kNomi[] = {
        "E1",  "E2",  "E3",  "E4",  "E5",  "E6",  "E7",  "E8",  "E9",  "E10", "E11", "E12", "E13",
        "E14", "E15", "E16", "E17", "E18", "E19", "E20", "E21", "E22", "E23", "E24", "E25", "E26",
        "E27", "E28", "E29", "E30", "E31", "E32", "E33", "E34", "E35", "E36", "E37", "E38", "E39",
        "E40", "E41", "E42", "E43", "E44", "E45", "E46", "E47", "E48", "E49", "E50", "E51", "E52"};
    // Scores 2000 + ... in no order; entry 52 read from the file as well.
    for (int i = 0; i < 52; ++i)
        voci.emplace_back(kNomi[i], 2000 + (i * 37) % 52);
    TabellaRecord tabella = tabellaDi(voci);
    results::inserisciRecord(tabella, QStringLiteral("BASSO"), 1500);
    // Compares each neighbouring pair up to 51 with 52, so the two entries behind the written ones
    // must be in order as well.
    for (int voce = 1; voce < results::kVociRecord; ++voce)
        EXPECT_GE(tabella.punti(voce), tabella.punti(voce + 1)) << voce;
    // The new score and the lowest score read fall out of the table.
    EXPECT_EQ(tabella.nome(52), QStringLiteral("BASSO"));
    // E51, with 2000 + (50 * 37) % 52 = 2030, was overwritten by the new score. The other 51
    // scores are sorted above it, which puts 2000 in entry 51 and 1500 in entry 52.
    EXPECT_EQ(tabella.punti(51), 2000);
    EXPECT_EQ(tabella.punti(1), 2051);
}

// ---------------------------------------------------------------------------
// The file's text and its rewrite.

TEST(TestoFileRecord, fiftyLinesNameCommaPrintedScore) {
    TabellaRecord tabella = tabellaDi({{"RINZO", 1200}, {"A,B", -5}});
    // Entry 51 is filled to show that the text ends after entry 50.
    tabella.nome(51) = QStringLiteral("FUORI");
    tabella.punti(51) = 1;
    // The minus of -5 takes the place of the leading blank, and the comma in the name is written
    // without quotes.
    QString atteso = QStringLiteral("RINZO, 1200 \r\nA,B,-5 \r\n");
    for (int i = 3; i <= 50; ++i)
        atteso += QStringLiteral(", 0 \r\n");
    EXPECT_EQ(results::testoFileRecord(tabella), atteso);
}

TEST(ScriviFileRecord, roundTripKeepsLongNamesAndCommas) {
    ProgramFolder folder;
    TabellaRecord tabella = tabellaDi({{"NOME MOLTO PIU LUNGO", 5000}, {"ROSSI, MARIO", 42}});
    // A letter outside ASCII must come back the same, so reading and writing have to agree on one
    // byte for it.
    tabella.nome(3) = QString::fromLatin1("caff\xe8");
    tabella.punti(3) = 7;
    results::scriviFileRecord(tabella);
    TabellaRecord letta;
    // Empty entries are written as ", 0 " and read back as usable lines, which makes the count 50
    // and not 3.
    EXPECT_EQ(results::leggiFileRecord(letta), 50);
    // The whole arrays are compared. Entries 51 and 52 are not in the file, but they are at their
    // defaults in both tables.
    EXPECT_EQ(letta.nomiRecord, tabella.nomiRecord);
    EXPECT_EQ(letta.puntiRecord, tabella.puntiRecord);
    EXPECT_EQ(folder.read(results::kNomeFileRecord).count("\r\n"), 50);
}

// ---------------------------------------------------------------------------
// The rows of the list.

struct CasoPunti {
    qint32 punti;
    const char* inglese;
    const char* italiano;
};

class PuntiRecord : public testing::TestWithParam<CasoPunti> {};

// Zeros fill the number up to five digits before grouping: 1200 becomes 01200 and then 01,200. The
// minus sign does not count as a digit, so -5 gives -00,005, and a blank leads in every case.
TEST_P(PuntiRecord, atLeastFiveDigitsGroupedByTheLocale) {
    const CasoPunti& c = GetParam();
    EXPECT_EQ(results::puntiRecordTesto(c.punti, kInglese), QString::fromLatin1(c.inglese));
    EXPECT_EQ(results::puntiRecordTesto(c.punti, kItaliano), QString::fromLatin1(c.italiano));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PuntiRecord,
    testing::Values(CasoPunti{0, " 00,000", " 00.000"}, CasoPunti{1200, " 01,200", " 01.200"},
                    CasoPunti{99999, " 99,999", " 99.999"},
                    CasoPunti{123456, " 123,456", " 123.456"},
                    CasoPunti{1234567, " 1,234,567", " 1.234.567"},
                    CasoPunti{-5, " -00,005", " -00.005"},
                    CasoPunti{-2147483647 - 1, " -2,147,483,648", " -2.147.483.648"}));

TEST(RigaLista, entryNumberNameInTwelveAndScore) {
    EXPECT_EQ(results::kIntestazioneRecord.size(), 27);
    EXPECT_EQ(results::rigaRecord(1, QStringLiteral("RINZO"), 1200, kInglese),
              QStringLiteral(" 01 - RINZO        -  01,200"));
    EXPECT_EQ(results::rigaRecord(2, QString(), 0, kInglese), QStringLiteral(" 02 - ") +
                                                                  QString(12, QLatin1Char(' ')) +
                                                                  QStringLiteral(" -  00,000"));
    // The name column is cut at twelve characters, so "NOME MOLTO PIU LUNGO" ends after "NOME
    // MOLTO P" and the score column stays in line.
    EXPECT_EQ(results::rigaRecord(50, QStringLiteral("NOME MOLTO PIU LUNGO"), 123456, kItaliano),
              QStringLiteral(" 50 - NOME MOLTO P -  123.456"));
}

// ---------------------------------------------------------------------------
// The player's entry.

struct CasoGiocatore {
    const char* nome;
    std::vector<std::pair<const char*, qint32>> voci;
    const char* giocatore;
    qint32 punteggio;
    // The entry to select, counted from 1; it is 1 when nothing matches, so it has to be read
    // together with trovata.
    int voce;
    bool trovata;
    // In the cases below this holds for a match in entry 1 or 2, not for one further down, and not
    // for the entry 1 chosen for want of a match.
    bool pubblicabile;
};

class VoceGiocatore : public testing::TestWithParam<CasoGiocatore> {};

// Name and score must both be equal, and letter case counts. With two equal entries the lower one
// is taken: RINZO with 1200 in entries 2 and 3 gives 3.
TEST_P(VoceGiocatore, lastMatchingEntryWins) {
    const CasoGiocatore& c = GetParam();
    const auto g =
        results::voceGiocatore(tabellaDi(c.voci), QString::fromLatin1(c.giocatore), c.punteggio);
    EXPECT_EQ(g.voce, c.voce);
    EXPECT_EQ(g.trovata, c.trovata);
    EXPECT_EQ(g.pubblicabile(), c.pubblicabile);
}

// An empty name with score 0 matches all 50 empty entries, so the last of them, 50, is chosen. A
// real name with score 0 matches none of them and falls back to entry 1.
const CasoGiocatore kCasiGiocatore[] = {
    {"First", {{"RINZO", 1200}, {"B", 900}}, "RINZO", 1200, 1, true, true},
    {"SameInFirstAndSecond", {{"RINZO", 1200}, {"RINZO", 1200}}, "RINZO", 1200, 2, true, true},
    {"SameInSecondAndThird",
     {{"A", 3000}, {"RINZO", 1200}, {"RINZO", 1200}},
     "RINZO",
     1200,
     3,
     true,
     false},
    {"NoMatchSelectsEntryOne", {{"A", 3000}, {"RINZO", 1100}}, "RINZO", 1200, 1, false, false},
    {"LetterCaseCounts", {{"rinzo", 1200}}, "RINZO", 1200, 1, false, false},
    {"EmptyNameOnEmptyTable", {}, "", 0, 50, true, false},
    {"BelowTheTableIsNoMatch", {}, "RINZO", 0, 1, false, false},
};

INSTANTIATE_TEST_SUITE_P(Casi, VoceGiocatore, testing::ValuesIn(kCasiGiocatore),
                         [](const auto& info) { return std::string(info.param.nome); });

// Entries 51 and 52 hold exactly the name and score searched for, as their score is still 0; the
// search must end before them.
TEST(VoceGiocatoreTabella, entries51And52NeverMatch) {
    TabellaRecord tabella;
    for (int voce = 1; voce <= 50; ++voce)
        tabella.punti(voce) = 100;
    tabella.nome(51) = QStringLiteral("RINZO");
    tabella.nome(52) = QStringLiteral("RINZO");
    EXPECT_FALSE(results::voceGiocatore(tabella, QStringLiteral("RINZO"), 0).trovata);
}

// ---------------------------------------------------------------------------
// The table update of a showing.

class AggRecord : public testing::Test {
protected:
    // Stands for one showing of the table. The table and the state live in the fixture, so several
    // calls in one test follow each other as showings of one run would.
    results::EsitoRecord mostra(bool nuovoRecord, qint32 punteggio,
                                const QString& nome = QStringLiteral("RINZO")) {
        stato.nuovoRecord = nuovoRecord;
        stato.punteggio = punteggio;
        return results::aggRecord(tabella, stato, nome, kInglese);
    }

    ProgramFolder folder;
    TabellaRecord tabella;
    shared::Veldrin1 stato;
};

TEST_F(AggRecord, firstViewWithoutFileListsEmptyEntriesAndWritesNothing) {
    const auto esito = mostra(false, 0, QStringLiteral("RINZO"));
    // The heading and 50 entries make 51 rows, so the row index equals the entry number; the tests
    // below rely on this.
    ASSERT_EQ(esito.righe.size(), 51);
    EXPECT_EQ(esito.righe[0], results::kIntestazioneRecord);
    EXPECT_EQ(esito.righe[1], QStringLiteral(" 01 - ") + QString(12, QLatin1Char(' ')) +
                                  QStringLiteral(" -  00,000"));
    EXPECT_TRUE(esito.righe[50].startsWith(QStringLiteral(" 50 - ")));
    EXPECT_EQ(esito.migliore, QString());
    EXPECT_EQ(esito.rigaScelta, 1);
    EXPECT_FALSE(esito.pubblicazione);
    // A mere view must not create the file, even when there is none.
    EXPECT_FALSE(folder.exists(results::kNomeFileRecord));
}

TEST_F(AggRecord, firstRecordWithoutFileCreatesTheFileAndEnablesPublication) {
    const auto esito = mostra(true, 1200);
    EXPECT_EQ(esito.migliore, QStringLiteral("RINZO"));
    EXPECT_EQ(esito.righe[1], QStringLiteral(" 01 - RINZO        -  01,200"));
    EXPECT_EQ(esito.rigaScelta, 1);
    EXPECT_TRUE(esito.pubblicazione);
    // The showing uses up the flag, so that showing the table again does not insert the same score
    // twice.
    EXPECT_FALSE(stato.nuovoRecord);
    EXPECT_EQ(folder.read(results::kNomeFileRecord), fileRecord({{"RINZO", 1200}}));
}

TEST_F(AggRecord, theNameIsTakenUntrimmedAndWrittenAsTheTableHoldsIt) {
    const QString nome = QStringLiteral("  RINZO ");
    mostra(true, 1500, nome);
    // The blanks around the name belong to it. Trimming them on the way in or out would make the
    // later comparison with the player's name fail.
    EXPECT_EQ(tabella.nome(1), nome);
    EXPECT_EQ(folder.read(results::kNomeFileRecord), fileRecord({{"  RINZO ", 1500}}));

    // After a restart the entry read back is still the player's.
    tabella = {};
    const auto vista = mostra(false, 1500, nome);
    EXPECT_EQ(tabella.nome(1), nome);
    EXPECT_EQ(vista.rigaScelta, 1);
    EXPECT_TRUE(vista.pubblicazione);
}

TEST_F(AggRecord, twoRecordShowingsInsertOnlyTheirOwnScoreAndAViewInsertsNothing) {
    mostra(true, 1200);
    // The table still holds the first showing's entries when the file is read again. They must be
    // overwritten in place, not added, or RINZO would appear twice.
    const auto seconda = mostra(true, 1500, QStringLiteral("LUCA"));
    EXPECT_EQ(seconda.rigaScelta, 1);
    const QByteArray atteso = fileRecord({{"LUCA", 1500}, {"RINZO", 1200}});
    EXPECT_EQ(folder.read(results::kNomeFileRecord), atteso);

    // The exit command's view of the table after the record showings.
    const auto vista = mostra(false, 1200);
    // Selects RINZO's own entry, now second, which can still be published.
    EXPECT_EQ(vista.rigaScelta, 2);
    EXPECT_TRUE(vista.pubblicazione);
    EXPECT_EQ(folder.read(results::kNomeFileRecord), atteso);
    // No third entry: neither the second reading nor the view has left a copy behind.
    EXPECT_EQ(tabella.nome(3), QString());
}

TEST_F(AggRecord, viewListsAHandEditedFileInFileOrder) {
    folder.write(results::kNomeFileRecord, "BASSO, 10 \r\nALTO, 9000 \r\n");
    const auto esito = mostra(false, 9000, QStringLiteral("ALTO"));
    // A view does not sort, so the name reported as best is that of entry 1, BASSO with 10,
    // although ALTO has 9000.
    EXPECT_EQ(esito.migliore, QStringLiteral("BASSO"));
    EXPECT_TRUE(esito.righe[2].startsWith(QStringLiteral(" 02 - ALTO")));
    EXPECT_EQ(esito.rigaScelta, 2);
    EXPECT_TRUE(esito.pubblicazione);
    EXPECT_EQ(folder.read(results::kNomeFileRecord), QByteArray("BASSO, 10 \r\nALTO, 9000 \r\n"));
}

TEST_F(AggRecord, scoreBelowTheTableFallsOutAndTheRewriteKeepsFiftyLines) {
    std::vector<std::pair<QByteArray, int>> voci;
    for (int i = 1; i <= 52; ++i)
        voci.emplace_back("N" + QByteArray::number(i), 5000 - i);
    // fileRecord stops after 50 entries, so the lines for N51 to N53 are added by hand. Reading
    // takes 52 lines, and N53 is never read.
    QByteArray testo = fileRecord(voci);
    testo += "N51, 4949 \r\nN52, 4948 \r\nN53, 4947 \r\n";
    folder.write(results::kNomeFileRecord, testo);

    const auto esito = mostra(true, 1001);
    // The score 1001 replaces N51 and sorts down to entry 52, outside the 50 that are searched.
    // Without a match the selection falls back to entry 1 and nothing can be published.
    EXPECT_EQ(esito.rigaScelta, 1);
    EXPECT_FALSE(esito.pubblicazione);
    voci.resize(50);
    // The rewrite drops the lines past 50, so the file ends with N50 even though it held 53 lines
    // before.
    EXPECT_EQ(folder.read(results::kNomeFileRecord), fileRecord(voci));
}

TEST_F(AggRecord, aLongNameIsCutInItsRowButWrittenBackWhole) {
    folder.write(results::kNomeFileRecord, "UN NOME DI VENTI CAR, 3000 \r\n");
    const auto esito = mostra(true, 1200);
    // Twelve characters of the name are shown, up to "UN NOME DI V"; the cut belongs to the row
    // alone, and the table keeps the whole name for the file.
    EXPECT_EQ(esito.righe[1], QStringLiteral(" 01 - UN NOME DI V -  03,000"));
    EXPECT_TRUE(folder.read(results::kNomeFileRecord)
                    .startsWith("UN NOME DI VENTI CAR, 3000 \r\nRINZO, 1200 \r\n"));
}

TEST_F(AggRecord, aFailedRewriteRaisesAndKeepsTheOldTable) {
    // The old text is 310 bytes long and the new one would be 318, so both exceed the limit set
    // below. The old file is not touched by the limit, which applies to writing.
    const QByteArray vecchio = fileRecord({{"VECCHIO", 4000}});
    folder.write(results::kNomeFileRecord, vecchio);

    // Files may not grow past 100 bytes: the write fails half way, as on a
    // full disk, whoever runs the test.
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit piccolo = prima;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be set again without
    // special rights.
    piccolo.rlim_cur = 100;
    // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered, so
    // that the write returns an error instead.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    bool sollevato = false;
    try {
        mostra(true, 1200);
    } catch (const platform::RuntimeError&) {
        sollevato = true;
    }
    // The limit and the signal are put back before anything is checked, so that the test's own
    // output and later tests can write files again.
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);

    EXPECT_TRUE(sollevato);
    // The flag is still set after the failure, so the score is not lost: the next showing can try
    // to insert it again.
    EXPECT_TRUE(stato.nuovoRecord);
    EXPECT_EQ(folder.read(results::kNomeFileRecord), vecchio);
    // The folder holds the old file and nothing else, so the half-written text was removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{results::kNomeFileRecord});
}

} // namespace
