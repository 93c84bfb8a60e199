/*
 * Checks the random source through its seed, its clock and its draws. Seed and clock outlast a
 * single call, so each test sets a seed before its first draw, and the fixture takes the test's
 * clock away afterwards.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Random : public testing::Test {
protected:
    // An empty function drops the test's clock: one test's clock reads a local variable by
    // reference and must not outlive it.
    void TearDown() override { platform::setRandomClock({}); }
};

TEST_F(Random, DrawsLieInTheUnitIntervalAndRepeatFromASeed) {
    platform::setRandomSeed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        const double v = platform::rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        first.push_back(v);
    }
    platform::setRandomSeed(42);
    for (double v : first) {
        ASSERT_EQ(platform::rnd(), v);
    }
}

TEST_F(Random, ReseedingAtTheSameClockNeverRepeatsADraw) {
    // The deal reseeds before every die, often within one clock tick.
    platform::setRandomSeed(7);
    platform::setRandomClock([] { return 43200.0; });
    std::set<double> seen;
    double last = -1;
    for (int i = 0; i < 10000; ++i) {
        platform::randomize();
        const double v = platform::rnd();
        ASSERT_NE(v, last) << "draw " << i;
        last = v;
        seen.insert(v);
    }
    // The set holds distinct values only, so this also rules out repeats that are not neighbours.
    EXPECT_EQ(seen.size(), 10000u);
}

TEST_F(Random, TheClockChangesTheSequence) {
    double clock = 1.0;
    platform::setRandomClock([&] { return clock; });
    platform::setRandomSeed(1);
    platform::randomize();
    const double a = platform::rnd();
    platform::setRandomSeed(1);
    clock = 2.0;
    platform::randomize();
    EXPECT_NE(platform::rnd(), a);
}

TEST_F(Random, LetterChoicesAreSpreadEvenly) {
    // Dice take letter Int(Rnd * n) + 1; every letter must come up.
    platform::setRandomSeed(99);
    std::vector<int> counts(21);
    for (int i = 0; i < 21000; ++i) {
        ++counts[static_cast<int>(platform::rnd() * 21)];
    }
    for (int c : counts) {
        // 21000 draws over 21 letters average 1000 each; the bounds allow 20% either way.
        EXPECT_GT(c, 800);
        EXPECT_LT(c, 1200);
    }
}

} // namespace
