/*
 * Checks how the game's options are read from and written to their settings file. The first tests
 * feed lines to applicaRigaIni and compare the options, printed by descrivi, with a default object
 * changed by the case. The next ones pin the exact text of testoIni. The rest work on real files
 * through scriviIni and leggiIni: names in another case, writes that fail, missing or empty files,
 * and a round trip. Reading and writing are not exact opposites, since the stored time is 30 s
 * shorter than the game and an unknown level becomes 500.
 */
#include "game/settings_file.h"

#include "platform/names.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include <gtest/gtest.h>

using game::OpzioniIni;

namespace {

// Every field in one line, so a mismatch shows what differs.
std::string descrivi(const OpzioniIni& o) {
    // QString::arg fills the lowest marker left in the whole string, so the name goes in last: a
    // name holding %5, put in earlier, would take a later value. The brackets make blanks at the
    // ends of the name visible, and the flags print as 0 or 1.
    return QStringLiteral("Timer2=%1 suono=%2 livelli=%3%4%5%6 tempi=%7%8%9%10 durata=%11 "
                          "spessore=%12 lingua=%13 giocatore=[%14]")
        .arg(o.intervalloTimer2)
        .arg(o.suono)
        .arg(o.livello[0])
        .arg(o.livello[1])
        .arg(o.livello[2])
        .arg(o.livello[3])
        .arg(o.durata[0])
        .arg(o.durata[1])
        .arg(o.durata[2])
        .arg(o.durata[3])
        .arg(o.durataPartita)
        .arg(o.spessoreLinea)
        .arg(o.lingua)
        .arg(o.giocatore)
        .toStdString();
}

// nome becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores. A function that changes nothing means the options must end equal to the defaults.
struct CasoRighe {
    const char* nome;
    QStringList righe;
    std::function<void(OpzioniIni&)> atteso; // the change from the defaults
};

class RigheIni : public testing::TestWithParam<CasoRighe> {};

// The lines of a case go into the same object, so a later line meets what an earlier one left.
// Both sides start from a default OpzioniIni, so a field changed by mistake shows up.
TEST_P(RigheIni, applyInFileOrder) {
    const CasoRighe& caso = GetParam();
    OpzioniIni letto;
    for (const QString& riga : caso.righe)
        game::applicaRigaIni(riga, letto);
    OpzioniIni atteso;
    caso.atteso(atteso);
    EXPECT_EQ(descrivi(letto), descrivi(atteso));
}

// Sound is on if the value reads SI once leading blanks are dropped and letters upper-cased; a
// trailing blank is kept and turns it off. Halves round to the even side, 2.5 to 2 and 3.5 to 4. A
// language past the 16-bit range leaves the field alone, as 32767.5 does because it rounds to
// 32768.
const CasoRighe kCasiRighe[] = {
    {"SoundOff", {"Suono=NO"}, [](OpzioniIni& o) { o.suono = false; }},
    {"SoundOnUpperCasedLeadingBlanksDropped", {"Suono=NO", "Suono=   si"}, [](OpzioniIni&) {}},
    {"SoundWithTrailingBlankIsOff", {"Suono=SI "}, [](OpzioniIni& o) { o.suono = false; }},
    {"LevelExpert",
     {"Livello=100"},
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 100;
         o.livello[3] = true;
     }},
    {"LevelMedium",
     {"Livello=300"},
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 300;
         o.livello[2] = true;
     }},
    {"LevelBeginnerFromExponent",
     {"Livello=1E3"},
     [](OpzioniIni& o) {
         // 1E3 is read as a number, 1000, unlike the times, which are compared as text.
         o.intervalloTimer2 = 1000;
         o.livello[0] = true;
     }},
    {"LevelNeverChosenReadsAsDubo",
     {"Livello=200"},
     [](OpzioniIni& o) {
         // 200 is the default interval, which testoIni writes when no level was picked. It matches
         // none of 100, 300 and 1000, so it falls to 500 with livello[1].
         o.intervalloTimer2 = 500;
         o.livello[1] = true;
     }},
    {"TwoLevelLinesLeaveBothTicked",
     {"Livello=100", "Livello=300"},
     [](OpzioniIni& o) {
         // The second line replaces the interval but does not clear the first line's flag, so two
         // flags stay on while 300 is in force.
         o.intervalloTimer2 = 300;
         o.livello[3] = true;
         o.livello[2] = true;
     }},
    {"Time30",
     {"Tempo=30"},
     [](OpzioniIni& o) {
         // The file holds the time less 30 s: 30 means a game of 60 s, 60 one of 90 s, 90 one of
         // 120 s and 270 one of 300 s.
         o.durata[0] = true;
         o.durataPartita = 60;
     }},
    {"Time90WithLeadingBlank",
     {"Tempo=  90"},
     [](OpzioniIni& o) {
         o.durata[2] = true;
         o.durataPartita = 120;
     }},
    {"Time270",
     {"Tempo=270"},
     [](OpzioniIni& o) {
         o.durata[3] = true;
         o.durataPartita = 300;
     }},
    {"Time60",
     {"Tempo=60"},
     [](OpzioniIni& o) {
         o.durata[1] = true;
         o.durataPartita = 90;
     }},
    {"TimeComparedAsTextNotNumber",
     {"Tempo=90 "},
     [](OpzioniIni& o) {
         // The trailing blank stays, so the text is not equal to "90" and gets the fallback: the
         // flag of 60, and 90 s.
         o.durata[1] = true;
         o.durataPartita = 90;
     }},
    {"TimeGarbage",
     {"Tempo=abc"},
     [](OpzioniIni& o) {
         o.durata[1] = true;
         o.durataPartita = 90;
     }},
    {"LaterTimeUnticksEarlier",
     {"Tempo=30", "Tempo=270"},
     [](OpzioniIni& o) {
         // Times differ from levels: a new time clears the earlier flag, so durata[0] is off
         // again.
         o.durata[3] = true;
         o.durataPartita = 300;
     }},
    {"ThicknessPrinted", {"SpessoreLinea= 13 "}, [](OpzioniIni& o) { o.spessoreLinea = 13; }},
    {"ThicknessNotValidatedHere", {"SpessoreLinea=4"}, [](OpzioniIni& o) { o.spessoreLinea = 4; }},
    {"ThicknessHalfDown", {"SpessoreLinea=2.5"}, [](OpzioniIni& o) { o.spessoreLinea = 2; }},
    {"ThicknessHalfUp", {"SpessoreLinea=3.5"}, [](OpzioniIni& o) { o.spessoreLinea = 4; }},
    {"ThicknessNoNumberIsZero", {"SpessoreLinea=abc"}, [](OpzioniIni& o) { o.spessoreLinea = 0; }},
    {"LanguagePrinted", {"Dizionario= 2 "}, [](OpzioniIni& o) { o.lingua = 2; }},
    {"LanguageLowest16Bit", {"Dizionario=-32768"}, [](OpzioniIni& o) { o.lingua = -32768; }},
    {"LanguageHighest16Bit", {"Dizionario=32767"}, [](OpzioniIni& o) { o.lingua = 32767; }},
    {"LanguageRoundsPast16BitIgnored", {"Dizionario=32767.5"}, [](OpzioniIni&) {}},
    {"LanguageTooLargeIgnored", {"Dizionario=70000"}, [](OpzioniIni&) {}},
    {"LanguageTooSmallIgnored",
     {"Dizionario=3", "Dizionario=-40000"},
     [](OpzioniIni& o) { o.lingua = 3; }},
    {"ThicknessHugeIgnored", {"SpessoreLinea=1e30"}, [](OpzioniIni&) {}},
    {"ThicknessOverflowingExponentIgnored", {"SpessoreLinea=1e999"}, [](OpzioniIni&) {}},
    {"ThicknessManyDigitsIgnored",
     {"SpessoreLinea=" + QString(400, QLatin1Char('9'))},
     [](OpzioniIni&) {}},
    {"NameUpperCasedNotTrimmed",
     {"Giocatore1= mario Rossi "},
     [](OpzioniIni& o) { o.giocatore = QStringLiteral(" MARIO ROSSI "); }},
    {"NameWithEqualsRestoredWhole",
     {"Giocatore1=A=B"},
     [](OpzioniIni& o) { o.giocatore = QStringLiteral("A=B"); }},
    {"EmptyName", {"Giocatore1="}, [](OpzioniIni& o) { o.giocatore.clear(); }},
    {"NameHoldingAKeyCountsForThatKey",
     {"Giocatore1=Suono=SI"},
     [](OpzioniIni& o) { o.suono = false; }},
    {"LevelBeforeNameInKeyOrder",
     {"Giocatore1=Livello=100"},
     [](OpzioniIni& o) {
         // The level key wins over the name key in the same line, and the name keeps its default.
         // The value is not the 100 after the inner key, or the interval would be 100.
         o.intervalloTimer2 = 500;
         o.livello[1] = true;
     }},
    {"KeyFoundAnywhereInLine", {"[x] Dizionario=3"}, [](OpzioniIni& o) { o.lingua = 3; }},
    {"KeysAreCaseExact",
     {"suono=NO", "LIVELLO=100", "tempo=30", "giocatore1=x"},
     [](OpzioniIni&) {}},
    {"LinesWithoutKeysIgnored", {"", "[Opzioni]", "Livello 100", "="}, [](OpzioniIni&) {}},
    {"BinaryGarbage",
     {QString::fromLatin1("\x01\xff=\x7f", 4) + QChar(0) + QStringLiteral("Tempo=\x1a\xe8"),
      QString(3, QChar(0)) + QStringLiteral("Giocatore1=\xe8\x02")},
     [](OpzioniIni& o) {
         // Zero characters in front do not hide a key. The time's value matches no known text, so
         // the fallback applies, and the name's \xe8 is upper-cased to \xc8.
         o.durata[1] = true;
         o.durataPartita = 90;
         o.giocatore = QStringLiteral("\xc8"); // the control character is dropped
     }},
};

INSTANTIATE_TEST_SUITE_P(SettingsLine, RigheIni, testing::ValuesIn(kCasiRighe),
                         [](const testing::TestParamInfo<CasoRighe>& info) {
                             return std::string(info.param.nome);
                         });

// A default object has 120 s, hence Tempo=90. The last two numbers carry a blank on both sides,
// the first in the place of a sign.
TEST(SettingsText, defaultsByteForByte) {
    EXPECT_EQ(game::testoIni(OpzioniIni{}),
              QStringLiteral("Livello=200\r\nSuono=SI\r\nTempo=90\r\nGiocatore1=RINZO\r\n"
                             "SpessoreLinea= 7 \r\nDizionario= 1 \r\n"));
}

// The minus takes the place of the leading blank. The name is written as it stands, in small
// letters and with its blanks; upper-casing happens on reading.
TEST(SettingsText, negativeNumbersAndNameAsTyped) {
    OpzioniIni o;
    o.suono = false;
    o.intervalloTimer2 = 1000;
    o.durataPartita = 300;
    o.spessoreLinea = -3;
    o.lingua = 12;
    o.giocatore = QStringLiteral(" anna ");
    EXPECT_EQ(game::testoIni(o),
              QStringLiteral("Livello=1000\r\nSuono=NO\r\nTempo=270\r\nGiocatore1= anna \r\n"
                             "SpessoreLinea=-3 \r\nDizionario= 12 \r\n"));
}

TEST(SettingsFile, writtenAsLatin1) {
    ProgramFolder folder;
    OpzioniIni o;
    o.giocatore = QStringLiteral("NICOLÒ");
    ASSERT_TRUE(game::scriviIni(o));
    const QByteArray bytes = folder.read(QStringLiteral("VELDRIN.INI"));
    EXPECT_TRUE(bytes.contains("Giocatore1=NICOL\xd2\r\n")) << bytes.toStdString();
    // One byte per character for the whole file; UTF-8 would need two for Ò and make it one byte
    // longer.
    EXPECT_EQ(bytes.size(), game::testoIni(o).size());
}

TEST(SettingsFile, rewritesExistingFileOfAnyCase) {
    ProgramFolder folder;
    // 5000 bytes are far more than the new text of 86, so old bytes left behind it would break the
    // comparison.
    folder.write(QStringLiteral("veldrin.ini"), QByteArray(5000, 'x'));
    ASSERT_TRUE(game::scriviIni(OpzioniIni{}));
    EXPECT_EQ(folder.read(QStringLiteral("veldrin.ini")), game::testoIni(OpzioniIni{}).toLatin1());
    EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));
}

TEST(SettingsFile, failedWriteReturnsFalseAndLeavesNoTemporaryFile) {
    ProgramFolder folder;
    // A directory in the file's place cannot be replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("VELDRIN.INI")));
    // This makes the directory non-empty, so a plain removal cannot clear it away, and shows
    // afterwards that its content was not touched.
    folder.write(QStringLiteral("VELDRIN.INI/keep"), "old");
    EXPECT_FALSE(game::scriviIni(OpzioniIni{}));
    EXPECT_EQ(folder.read(QStringLiteral("VELDRIN.INI/keep")), QByteArray("old"));
    // Hidden entries are listed too, so a temporary file with a leading dot would be caught.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("VELDRIN.INI")});
}

TEST(SettingsFile, failedWriteLeavesOldFileWhole) {
    ProgramFolder folder;
    const QByteArray vecchio = "Livello=100\r\nSuono=NO\r\n";
    // The old file has 23 bytes, more than the coming limit, so it must be written before the
    // limit is set.
    folder.write(QStringLiteral("VELDRIN.INI"), vecchio);

    // Files may not grow past 16 bytes: the write fails half way, as on a
    // full disk, whoever runs the test.
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit piccolo = prima;
    // Just the soft limit is lowered. The hard one stays, so a process without privileges can
    // raise the soft limit again.
    piccolo.rlim_cur = 16;
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    // The result is kept and tested later, because the limit holds for the whole process and
    // should be lifted before anything else is written.
    const bool scritto = game::scriviIni(OpzioniIni{});
    // The limit goes back before the signal: the other way round, a write in between could end the
    // test program.
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);

    EXPECT_FALSE(scritto);
    EXPECT_EQ(folder.read(QStringLiteral("VELDRIN.INI")), vecchio);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("VELDRIN.INI")});
}

TEST(SettingsFile, missingFileKeepsDefaults) {
    ProgramFolder folder;
    OpzioniIni o;
    game::leggiIni(o);
    EXPECT_EQ(descrivi(o), descrivi(OpzioniIni{}));
}

TEST(SettingsFile, readsEveryLineEndAndClosesTheFile) {
    ProgramFolder folder;
    // CR LF, a bare LF, binary bytes and a last line without its end.
    static const char kTesto[] = "Livello=300\r\nSuono=NO\n\x00\xff\x1a garbage\r\n"
                                 "Tempo=30\r\n\r\nGiocatore1=luca\r\nDizionario= 3 ";
    // The length is passed because the text holds a zero byte, where a plain C string would end
    // and lose the lines after it. The 1 taken off is the array's closing zero.
    folder.write(QStringLiteral("Veldrin.ini"), QByteArray(kTesto, sizeof kTesto - 1));
    OpzioniIni o;
    game::leggiIni(o);
    OpzioniIni atteso;
    atteso.intervalloTimer2 = 300;
    atteso.livello[2] = true;
    atteso.suono = false;
    atteso.durata[0] = true;
    atteso.durataPartita = 60;
    atteso.giocatore = QStringLiteral("LUCA");
    // This value comes from the last line, so the reader must not drop a line that has no end.
    atteso.lingua = 3;
    EXPECT_EQ(descrivi(o), descrivi(atteso));
    // Closed: the file can be replaced at once.
    EXPECT_TRUE(game::scriviIni(o));
}

TEST(SettingsFile, emptyFileKeepsDefaults) {
    ProgramFolder folder;
    folder.write(QStringLiteral("VELDRIN.INI"), QByteArray());
    OpzioniIni o;
    game::leggiIni(o);
    EXPECT_EQ(descrivi(o), descrivi(OpzioniIni{}));
}

// scelte changes a default object that is then saved; riletto changes a second one that the file
// read back must equal. Where the two differ, the trip through the file alters something.
struct CasoRitorno {
    const char* nome;
    std::function<void(OpzioniIni&)> scelte;  // what the menus and the name box set
    std::function<void(OpzioniIni&)> riletto; // what a fresh start reads back
};

class RitornoIni : public testing::TestWithParam<CasoRitorno> {};

TEST_P(RitornoIni, readBackAtNextStart) {
    ProgramFolder folder;
    OpzioniIni scritto;
    GetParam().scelte(scritto);
    ASSERT_TRUE(game::scriviIni(scritto));

    OpzioniIni letto;
    game::leggiIni(letto);
    OpzioniIni atteso;
    GetParam().riletto(atteso);
    EXPECT_EQ(descrivi(letto), descrivi(atteso));
}

const CasoRitorno kCasiRitorno[] = {
    {"NeverChosenLevelBecomesDubo", [](OpzioniIni&) {},
     [](OpzioniIni& o) {
         // A default object has no flag on, yet the reader turns on one for the level and one for
         // the time, working them out from the stored numbers.
         o.intervalloTimer2 = 500;
         o.livello[1] = true;
         o.durata[2] = true; // 120 s is stored as 90
     }},
    {"EveryOptionChanged",
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 100;
         o.livello[3] = true;
         o.suono = false;
         o.durataPartita = 300;
         o.durata[3] = true;
         o.spessoreLinea = 13;
         o.lingua = 3;
         o.giocatore = QStringLiteral("anna=b ");
     },
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 100;
         o.livello[3] = true;
         o.suono = false;
         o.durataPartita = 300;
         o.durata[3] = true;
         o.spessoreLinea = 13;
         o.lingua = 3;
         // Upper-cased on reading, while the equals sign and the blank at the end survive.
         o.giocatore = QStringLiteral("ANNA=B ");
     }},
    {"ShortGameBeginner",
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 1000;
         o.durataPartita = 60;
         o.spessoreLinea = 1;
         o.lingua = 2;
         o.giocatore.clear();
     },
     [](OpzioniIni& o) {
         o.intervalloTimer2 = 1000;
         // No flag was set before saving; livello[0] and durata[0] follow from Livello=1000 and
         // Tempo=30.
         o.livello[0] = true;
         o.durataPartita = 60;
         o.durata[0] = true;
         o.spessoreLinea = 1;
         o.lingua = 2;
         // An empty name is stored as an empty value, which replaces the default RINZO on reading.
         o.giocatore.clear();
     }},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, RitornoIni, testing::ValuesIn(kCasiRitorno),
                         [](const testing::TestParamInfo<CasoRitorno>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
