/*
 * Checks the text and number conversions: reading a number from text, rounding to whole numbers,
 * printing numbers, and changing case or trimming. Reading is lenient and gives 0 when no number
 * leads the text, while rounding raises a RuntimeError when the result does not fit. Most tests
 * run a table of inputs and name the failing one in the message.
 */
#include "platform/errors.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, TakesTheLeadingNumericPart) {
    // Besides the blanks, the table fixes the exponent rules: D works like E, so "1D2" is 100, an
    // exponent without digits is dropped, so "1e+" is 1, and one too small for a double gives 0.
    const ValCase cases[] = {
        {"", 0},          {"abc", 0},        {"12", 12},
        {" 12 ", 12},     {"1 2 3", 123}, // blanks anywhere
        {"\t- 5", -5},                    // sign then blanks
        {"+7", 7},        {"3.25xyz", 3.25}, {".5", 0.5},
        {"5.", 5},        {"1.2.3", 1.2}, // one decimal point
        {"1e3", 1000},    {"1E-2", 0.01},    {"2 e 2", 200},
        {"1D2", 100},     {"1e", 1}, // an exponent without digits is not one
        {"1e+", 1},       {"-", 0},          {".", 0},
        {"--5", 0},       {"12abc34", 12},   {"1,5", 1}, // a comma is never a decimal point
        {" 120 \r", 120}, {"1e-400", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(platform::val(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

// 1e999 is beyond the largest double, about 1.8e308. Reading it raises nothing; the error comes
// only when the infinity is converted.
TEST(Val, HugeExponentIsInfiniteAndOverflowsWhenMadeWhole) {
    const double v = platform::val(QStringLiteral("1e999"));
    EXPECT_TRUE(std::isinf(v));
    EXPECT_GT(v, 0);
    EXPECT_THROW(platform::cint(v), platform::RuntimeError);
    // A long run of digits stays a number, not a crash.
    EXPECT_DOUBLE_EQ(platform::val(QString(400, QLatin1Char('0')) + QStringLiteral("42")), 42);
}

struct RoundCase {
    double value;
    qint32 expected;
};

TEST(WholeNumbers, HalvesGoToTheEvenNeighbour) {
    // A half goes to the even side: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4. The values
    // all fit cint's range, -32768 to 32767, so both conversions must agree on them.
    const RoundCase cases[] = {
        {0.5, 0},   {1.5, 2},       {2.5, 2},         {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2},     {2.4, 2},         {2.6, 3},         {-2.6, -3},
        {0, 0},     {32767, 32767}, {-32768, -32768}, {32766.5, 32766}, {-32767.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::cint(c.value), c.expected) << c.value;
        EXPECT_EQ(platform::clng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(platform::clng(2147483647.0), 2147483647);
    EXPECT_EQ(platform::clng(-2147483648.0), std::numeric_limits<qint32>::min());
    EXPECT_EQ(platform::clng(2147483646.5), 2147483646);
}

TEST(WholeNumbers, OutOfRangeRaisesOverflow) {
    // The range applies to the rounded value: 32767.5 rounds to 32768 and fails, while -32767.5 in
    // the table above rounds to -32768 and still fits. -32768.5001 is just past the half, so it
    // rounds to -32769.
    const double cint_bad[] = {32767.5, 32768, -32768.5001,
                               -40000,  1e300, std::numeric_limits<double>::quiet_NaN()};
    for (double v : cint_bad) {
        try {
            platform::cint(v);
            // Reached only when nothing was thrown; an exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << "no overflow for " << v;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::kOverflow);
            EXPECT_EQ(e.description(), QStringLiteral("Overflow"));
        }
    }
    // 2147483647.5 rounds to the even 2147483648, one past the largest 32-bit value.
    const double clng_bad[] = {2147483647.5, 2147483648.0, -2147483649.0,
                               std::numeric_limits<double>::infinity()};
    for (double v : clng_bad) {
        EXPECT_THROW(platform::clng(v), platform::RuntimeError) << v;
    }
}

TEST(Printing, NumbersTakeABlankForTheMissingSign) {
    EXPECT_EQ(platform::str(5), QStringLiteral(" 5"));
    EXPECT_EQ(platform::str(0), QStringLiteral(" 0"));
    EXPECT_EQ(platform::str(-5), QStringLiteral("-5"));
    // The printed form adds a blank after the number to what str gives.
    EXPECT_EQ(platform::printedNumber(90), QStringLiteral(" 90 "));
    EXPECT_EQ(platform::printedNumber(-1), QStringLiteral("-1 "));
    EXPECT_EQ(platform::printedNumber(2147483647), QStringLiteral(" 2147483647 "));
}

TEST(Texts, CaseAndTrimKeepLengthAndTouchOnlyBlanks) {
    EXPECT_EQ(platform::ucase(QStringLiteral("perché")), QStringLiteral("PERCHÉ"));
    // No letter turns into two: a fixed-length record stays fixed.
    EXPECT_EQ(platform::ucase(QStringLiteral("straße")).size(), 6);
    EXPECT_EQ(platform::lcase(QStringLiteral("CASA")), QStringLiteral("casa"));
    EXPECT_EQ(platform::trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(platform::trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    // Qt compares a null and an empty string as equal, so either result passes.
    EXPECT_EQ(platform::trim(QStringLiteral("   ")), QString());
}

} // namespace
