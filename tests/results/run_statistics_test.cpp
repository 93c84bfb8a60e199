/*
 * Checks the bookkeeping at the end of a game: the history row, the winner line with its counter
 * and sound, the computer's persona, and the reading of scores from label text. The first tests
 * call these functions one at a time, largely through tables of named cases. The last ones pass
 * whole game ends to registraFinePartita on one StatoForm2, which carries the counts, the persona
 * and the latest row from game to game, so the order of the calls matters there.
 */
#include "results/run_statistics.h"

#include "shared/options.h"

#include <QStringList>

#include <gtest/gtest.h>

using results::Conteggio;

namespace {

// The ticks of the named level items, whatever the order of the table.
std::array<bool, 4> spunta(const QStringList& voci) {
    // Starts with nothing ticked. A name that is not in kLivelli is ignored without an error, so a
    // misspelt item in a test reads as "not ticked".
    std::array<bool, 4> livelli{};
    // Slot i of the result belongs to entry i of kLivelli, so the table may be reordered without
    // touching the tests, but it must not grow beyond four entries.
    for (size_t i = 0; i < shared::kLivelli.size(); ++i)
        livelli[i] = voci.contains(QLatin1String(shared::kLivelli[i].voce));
    return livelli;
}

struct CasoRiga {
    // Becomes part of the test's name, so it must be unique within the table and made of letters
    // and digits.
    const char* nome;
    qint32 partita;
    const char* giocatore;
    qint32 punti;
    qint32 puntiCPU;
    const char* atteso;
};

class RigaStorico : public testing::TestWithParam<CasoRiga> {};

TEST_P(RigaStorico, piecesInTheirColumns) {
    const CasoRiga& c = GetParam();
    EXPECT_EQ(
        results::rigaStorico(c.partita, QString::fromLatin1(c.giocatore), c.punti, c.puntiCPU),
        QString::fromLatin1(c.atteso));
}

// The game number is right-aligned in three characters and each score in five. Wider numbers keep
// their last digits: 1000 shows as "000" and 123456 as "23456". The name has no fixed width, so it
// shifts what follows it.
const CasoRiga kCasiRiga[] = {
    {"FirstGame", 1, "RINZO", 120, 80, "  1) RINZO  120   Computer   80"},
    {"Game100", 100, "RINZO", 120, 80, "100) RINZO  120   Computer   80"},
    {"Game1000ShowsLastThreeDigits", 1000, "RINZO", 120, 80, "000) RINZO  120   Computer   80"},
    {"BothZero", 7, "RINZO", 0, 0, "  7) RINZO    0   Computer    0"},
    {"EmptyName", 2, "", 300, 0, "  2)   300   Computer    0"},
    {"TwelveCharacterName", 3, "ABCDEFGHIJKL", 60, 40, "  3) ABCDEFGHIJKL   60   Computer   40"},
    {"FiveDigitScoresLoseTheirBlank", 4, "RINZO", 12345, 99999, "  4) RINZO12345   Computer99999"},
    {"LargerScoresShowTheirLastFiveDigits", 5, "RINZO", 123456, 40000,
     "  5) RINZO23456   Computer40000"},
};

INSTANTIATE_TEST_SUITE_P(Casi, RigaStorico, testing::ValuesIn(kCasiRiga),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(RigaStoricoLunghezza, exampleRowIs31AndTwelveLetterRow38Characters) {
    // 3 for the number, 2 for ") ", 5 for the name, 5 for the score, 11 for "   Computer" and 5
    // for the second score make 31. A name seven letters longer gives 38.
    EXPECT_EQ(results::rigaStorico(1, QStringLiteral("RINZO"), 120, 80).size(), 31);
    EXPECT_EQ(results::rigaStorico(1, QStringLiteral("ABCDEFGHIJKL"), 120, 80).size(), 38);
}

struct CasoEsito {
    const char* nome;
    qint32 giocatore;
    qint32 computer;
    const char* nomeGiocatore;
    const char* testo;
    // Tells which of the three counters, won, lost or drawn, the game adds to.
    Conteggio conteggio;
    const char* suono;
};

class EsitoPartita : public testing::TestWithParam<CasoEsito> {};

TEST_P(EsitoPartita, winnerLineCountAndSound) {
    const CasoEsito& c = GetParam();
    // The results:: prefix is needed because plain EsitoPartita names the test fixture here.
    const results::EsitoPartita esito =
        results::esitoPartita(c.giocatore, c.computer, QString::fromLatin1(c.nomeGiocatore),
                              QStringLiteral("Zolt (CPU)"));
    EXPECT_EQ(esito.testo, QString::fromLatin1(c.testo));
    EXPECT_EQ(esito.conteggio, c.conteggio);
    EXPECT_EQ(esito.suono, QString::fromLatin1(c.suono));
}

// Equal scores are a draw whether or not they are zero. An empty player name still wins and leaves
// the blank before the mark, "Ha vinto !".
const CasoEsito kCasiEsito[] = {
    {"ComputerAhead", 80, 120, "RINZO", "Ha vinto Zolt (CPU)", Conteggio::Perse, "explode2.wav"},
    {"PlayerAhead", 120, 80, "RINZO", "Ha vinto RINZO!", Conteggio::Vinte, "collapse.wav"},
    {"BothZero", 0, 0, "RINZO", "Partita PARI!", Conteggio::Pari, "SND0012.WAV"},
    {"EqualNonZero", 460, 460, "RINZO", "Partita PARI!", Conteggio::Pari, "SND0012.WAV"},
    {"EmptyNameWins", 20, 0, "", "Ha vinto !", Conteggio::Vinte, "collapse.wav"},
    // Beyond 16 bits the comparison still sees the whole scores.
    {"ScoresAbove32767", 40000, 39999, "RINZO", "Ha vinto RINZO!", Conteggio::Vinte,
     "collapse.wav"},
    {"ComputerAbove32767", 1200, 70000, "RINZO", "Ha vinto Zolt (CPU)", Conteggio::Perse,
     "explode2.wav"},
};

INSTANTIATE_TEST_SUITE_P(Casi, EsitoPartita, testing::ValuesIn(kCasiEsito),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoPersona {
    const char* nome;
    QStringList spuntate;
    const char* atteso;
};

class Persona : public testing::TestWithParam<CasoPersona> {};

TEST_P(Persona, lastTickedInBimDuboExpertMedioOrderWins) {
    const CasoPersona& c = GetParam();
    // The second argument is the current name, which comes back unchanged when no level is ticked.
    EXPECT_EQ(results::personaDaLivelli(spunta(c.spuntate), QStringLiteral("Dubo (CPU)")),
              QString::fromLatin1(c.atteso));
}

// Several levels can be ticked together: Medio beats Expert, Expert beats Dubo and Dubo beats Bim,
// so ticking all four gives "Zolt (CPU)".
const CasoPersona kCasiPersona[] = {
    {"NoneKeepsTheText", {}, "Dubo (CPU)"},
    {"Bim", {"MenuBim"}, "Bimbolo (CPU)"},
    {"Medio", {"MenuMedio"}, "Zolt (CPU)"},
    {"Expert", {"MenuExpert"}, "Genialdo (CPU)"},
    {"DuboOverBim", {"MenuBim", "MenuDubo"}, "Dubo (CPU)"},
    {"ExpertOverDubo", {"MenuDubo", "MenuExpert"}, "Genialdo (CPU)"},
    {"MedioOverExpert", {"MenuExpert", "MenuMedio"}, "Zolt (CPU)"},
    {"AllTicked", {"MenuBim", "MenuDubo", "MenuMedio", "MenuExpert"}, "Zolt (CPU)"},
};

INSTANTIATE_TEST_SUITE_P(Casi, Persona, testing::ValuesIn(kCasiPersona),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(PunteggioDaEtichetta, leadingNumericPartHeldWithin32Bits) {
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("1200")), 1200);
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("40000")), 40000);
    EXPECT_EQ(results::punteggioDaEtichetta(QString()), 0);
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("punti")), 0);
    // Reading stops at the first character that cannot belong to a number, so "85 punti" is 85 and
    // a text with no leading number is 0.
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("85 punti")), 85);
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("2.5")), 2);
    // Values outside 32 bits are held at the nearest limit instead of wrapping round; "1e999"
    // shows that exponents are read and limited too.
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("99999999999")), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one negated int literal.
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("-99999999999")), -2147483647 - 1);
    EXPECT_EQ(results::punteggioDaEtichetta(QStringLiteral("1e999")), 2147483647);
}

// The scores are passed as text, the form in which the window's labels hold them. Without the last
// argument no level is ticked.
results::FinePartita fine(const char* punti, const char* puntiCPU, QStringList livelli = {}) {
    return {QStringLiteral("RINZO"), QString::fromLatin1(punti), QString::fromLatin1(puntiCPU),
            spunta(livelli)};
}

TEST(RegistraFinePartita, firstGameWithoutLevelNamesTheComputer) {
    results::StatoForm2 stato;
    const auto esito = results::registraFinePartita(stato, fine("80", "120"));
    EXPECT_EQ(esito.testo, QStringLiteral("Ha vinto (Computer)"));
    EXPECT_EQ(esito.suono, results::kSuonoPersa);
    EXPECT_EQ(stato.statPartite, 1);
    EXPECT_EQ(stato.statPerse, 1);
    // Index 0 is the player and index 1 the computer.
    EXPECT_EQ(stato.punteggiFinali, (std::array<qint32, 2>{80, 120}));
    EXPECT_EQ(stato.rigaStorico, QStringLiteral("  1) RINZO   80   Computer  120"));
}

TEST(RegistraFinePartita, countsAddUpAndThePersonaStaysUntilALevelIsTicked) {
    results::StatoForm2 stato;
    // Game 1 is a 10 to 0 win with Expert ticked, which sets the persona that the following games,
    // with no level ticked, must keep.
    results::registraFinePartita(stato, fine("10", "0", {"MenuExpert"}));
    for (int partita = 2; partita <= 10; ++partita) {
        // The player's score cycles against a fixed 50: game 2 gets 100 and wins, game 3 gets 0
        // and loses, game 4 gets 50 and draws.
        const QByteArray punti = QByteArray::number(partita % 3 * 50);
        results::registraFinePartita(stato, fine(punti.constData(), "50"));
        EXPECT_EQ(stato.persona, QStringLiteral("Genialdo (CPU)"));
    }
    EXPECT_EQ(stato.statPartite, 10);
    // A game must land in exactly one of the three counters.
    EXPECT_EQ(stato.statVinte + stato.statPerse + stato.statPari, stato.statPartite);
    EXPECT_EQ(stato.statVinte, 1 + 3); // games 1, 2, 5, 8 are won
    EXPECT_EQ(stato.statPari, 3);      // 4, 7, 10
    EXPECT_EQ(stato.statPerse, 3);     // 3, 6, 9
    EXPECT_TRUE(stato.rigaStorico.startsWith(QStringLiteral(" 10) RINZO")));

    // The eleventh game is lost, taking the losses from 3 to 4, and its ticked level replaces the
    // persona kept until now.
    const auto esito = results::registraFinePartita(stato, fine("0", "50", {"MenuBim"}));
    EXPECT_EQ(esito.testo, QStringLiteral("Ha vinto Bimbolo (CPU)"));
    // The count is shown with a blank in front of it.
    EXPECT_EQ(results::testoConteggio(stato.statPerse), QStringLiteral(" 4"));
}

} // namespace
