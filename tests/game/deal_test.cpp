/*
 * Checks how dice are dealt: which letter pool each die draws from, how a face and a letter come
 * out of the random draws, and how they form an image name. Pool tests compare fixed texts and the
 * order of the pools; draw tests fix the seed and clock, so each run gives the same dice. The last
 * group works out dice from the raw draws first, seeds the generator again and expects the dealing
 * code to give the same names.
 */
#include "game/deal.h"

#include "game/deal_draws.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A fixed seed and a clock that never moves: the worst case for a reseed
// before every die.
class FixedRandom : public testing::Test {
protected:
    FixedRandom() {
        platform::setRandomSeed(12345);
        platform::setRandomClock([] { return 43200.0; });
    }
    // The clock is shared by the whole program, so the fixed one must not stay behind for other
    // tests.
    ~FixedRandom() override { platform::setRandomClock({}); }
};

// A letter's chance is the number of times it stands in the pool, so the exact text matters and
// not just the set of letters. The foreign consonants are the Italian ones with JKWXY added, 42
// letters instead of 37.
TEST(DealPools, exactPoolsPerLanguage) {
    const QString vocaliIt = QStringLiteral("AAAEEIIOOU");
    const QString consonantiIt = QStringLiteral("BBBCCCDDDFFGGHLLLMMMNNNPPQRRRSSSTTVVZ");
    const QString vocaliEn = QStringLiteral("AAAEEIIOOUY");
    const QString consonantiEn = QStringLiteral("BBBCCCDDDFFGGHLLLMMMNNNPPQRRRSSSTTVVZJKWXY");
    struct Caso {
        int lingua;
        const QString& vocali;
        const QString& consonanti;
    };
    // 0 and other numbers not 1..3 (a hand-edited settings file) take the
    // Italian pools.
    const Caso casi[] = {{1, vocaliIt, consonantiIt},    {2, vocaliEn, consonantiEn},
                         {3, vocaliEn, consonantiEn},    {0, vocaliIt, consonantiIt},
                         {4, vocaliIt, consonantiIt},    {-1, vocaliIt, consonantiIt},
                         {32767, vocaliIt, consonantiIt}};
    for (const Caso& caso : casi) {
        EXPECT_EQ(game::vocali(caso.lingua), caso.vocali) << caso.lingua;
        EXPECT_EQ(game::consonanti(caso.lingua), caso.consonanti) << caso.lingua;
    }
}

TEST(DealPools, italianHasNoForeignLetters) {
    for (const QString& pool : {game::vocali(1), game::consonanti(1)})
        for (QChar c : QStringLiteral("JKWXY"))
            EXPECT_FALSE(pool.contains(c)) << c.toLatin1();
    // Outside Italian, Y stands in both pools, so it can come up on a vowel die and on a consonant
    // die.
    for (int lingua : {2, 3}) {
        EXPECT_TRUE(game::vocali(lingua).contains(QLatin1Char('Y')));
        EXPECT_TRUE(game::consonanti(lingua).contains(QLatin1Char('Y')));
    }
}

// Vowel and consonant dice alternate over the whole deal, a vowel first:
// 25 dice a pass, so the second pass starts with a consonant.
TEST(DealPools, eachDieOfTheDealTakesItsPool) {
    EXPECT_EQ(game::passateDelLancio(true), 3);
    EXPECT_EQ(game::passateDelLancio(false), 1);
    struct Caso {
        int tiro;
        bool vocale;
    };
    // Even throws take vowels and odd ones consonants, counted through all 75 dice without
    // starting over at each pass. Throw 25 opens the second pass with a consonant, and 50 opens
    // the third, the one that stays, with a vowel.
    const Caso casi[] = {{0, true},  {1, false},  {2, true},  {24, true},  {25, false},
                         {26, true}, {49, false}, {50, true}, {51, false}, {74, true}};
    for (const int lingua : {1, 2, 3, 0}) {
        for (const Caso& c : casi) {
            const QString& atteso = c.vocale ? game::vocali(lingua) : game::consonanti(lingua);
            // Compares addresses: the function must return the pool itself, and a copy with the
            // same text would fail.
            EXPECT_EQ(&game::serbatoioDelTiro(lingua, c.tiro), &atteso) << lingua << " " << c.tiro;
        }
    }
}

TEST(DealPools, theCoveredBoardDrawsNothing) {
    platform::setRandomSeed(77);
    for (int tiro : {0, 1, 24})
        EXPECT_EQ(game::dadoDelLancio(false, 1, tiro), QStringLiteral("velDrin.gif"));
    // If covering the board had used a draw, this would be a later number of the sequence and
    // would differ from the first one after the same seed.
    const double dopo = platform::rnd();
    platform::setRandomSeed(77);
    EXPECT_EQ(dopo, platform::rnd());
}

TEST(DealDraw, dieName) {
    EXPECT_EQ(game::nomeDado({QLatin1Char('R'), 3}), QStringLiteral("velImgR3.gif"));
    EXPECT_EQ(game::nomeDado({QLatin1Char('A'), 1}), QStringLiteral("velImgA1.gif"));
}

TEST_F(FixedRandom, everyFaceAndEveryLetterOfThePoolAndNothingElse) {
    for (const QString& pool : {game::vocali(1), game::consonanti(1), game::consonanti(2)}) {
        QSet<int> facce;
        QSet<QChar> lettere;
        // The rarest letters stand once among 42, so 3000 draws make a missed letter practically
        // impossible, and the fixed seed makes the result repeatable.
        for (int i = 0; i < 3000; ++i) {
            const game::Estrazione e = game::pescaDado(pool);
            ASSERT_GE(e.faccia, 1);
            ASSERT_LE(e.faccia, 4);
            ASSERT_TRUE(pool.contains(e.lettera)) << int(e.lettera.unicode());
            facce.insert(e.faccia);
            lettere.insert(e.lettera);
        }
        EXPECT_EQ(facce.size(), 4);
        EXPECT_EQ(lettere, QSet<QChar>(pool.begin(), pool.end()));
    }
}

TEST_F(FixedRandom, repeatedLettersAreDrawnMoreOften) {
    // "A" stands three times in the Italian vowels, "U" once.
    int a = 0;
    int u = 0;
    for (int i = 0; i < 10000; ++i) {
        const QChar c = game::pescaDado(game::vocali(1)).lettera;
        a += c == QLatin1Char('A');
        u += c == QLatin1Char('U');
    }
    // Of 10000 draws about 3000 should be A and 1000 U. Asking for more than twice as many leaves
    // room for chance but fails if each letter had the same weight.
    EXPECT_GT(a, 2 * u);
}

TEST_F(FixedRandom, sameClockForAWholeBoardStillDealsDifferentDice) {
    QSet<QString> nomi;
    for (int i = 0; i < 25; ++i) {
        const QString nome = game::nomeDadoPescato(game::consonanti(1));
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^velImg[B-Z][1-4]\\.gif$")).match(nome).hasMatch())
            << nome.toStdString();
        nomi.insert(nome);
    }
    // If seeding with an unchanged clock started the sequence over, all 25 names would be the same
    // and the set would hold one.
    EXPECT_GT(nomi.size(), 5);
}

// Each die's face and letter against the raw draws after the same seed: the
// first draw is the face's, the second the letter's.
TEST_F(FixedRandom, eachDieFollowsTheDrawsOfItsFormula) {
    // With draws 0.5 and 0.35 on the Italian vowels, the face is int(2.0) + 1 = 3 and the letter
    // is number int(3.5) + 1 = 4, an E: velImgE3.gif. The expected names are worked out first
    // because both sides use the one generator, which is then set back to the same seed.
    for (const quint64 seme : {1ULL, 2024ULL, 987654321ULL}) {
        for (const QString& pool :
             {game::vocali(1), game::consonanti(1), game::vocali(2), game::consonanti(2)}) {
            platform::setRandomSeed(seme);
            QStringList attesi;
            for (int i = 0; i < 200; ++i)
                attesi << dadoDalleEstrazioni(pool);
            platform::setRandomSeed(seme);
            for (int i = 0; i < 200; ++i) {
                const game::Estrazione e = game::pescaDado(pool);
                ASSERT_EQ(game::nomeDado(e), attesi[i]) << seme << " " << i;
                // Builds the name from the two fields as well, so the drawn letter and face are
                // checked apart from `nomeDado`.
                ASSERT_EQ(QStringLiteral("velImg%1%2.gif").arg(e.lettera).arg(e.faccia), attesi[i]);
            }
        }
    }
}

// A whole board dealt die by die, as the deal takes its pools, against the
// board the raw draws give.
TEST_F(FixedRandom, aSeededBoardIsTheOneTheDrawsGive) {
    for (const int lingua : {1, 2, 3}) {
        const std::array<QString, 25> attesa = tavolaDalleEstrazioni(lingua, 2024);
        platform::setRandomSeed(2024);
        std::array<QString, 25> tavola;
        const int tiri = 25 * game::passateDelLancio(true);
        // All 75 dice must be drawn, because the first 50 move the generator on even though their
        // names are dropped. Throw 50 fills place 0 and throw 74 fills place 24.
        for (int n = 0; n < tiri; ++n) {
            const QString nome = game::dadoDelLancio(true, lingua, n);
            if (n >= tiri - 25)
                tavola[static_cast<size_t>(n - (tiri - 25))] = nome;
        }
        EXPECT_EQ(tavola, attesa) << lingua;
    }
}

TEST_F(FixedRandom, emptyPoolGivesNullLetter) {
    // With no letter to pick, the face is still drawn and stays in its range; only the letter is
    // null.
    const game::Estrazione e = game::pescaDado(QString());
    EXPECT_TRUE(e.lettera.isNull());
    EXPECT_GE(e.faccia, 1);
    EXPECT_LE(e.faccia, 4);
}

} // namespace
