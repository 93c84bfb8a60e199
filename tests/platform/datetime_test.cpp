/*
 * Pins the clock through the now hook to check the date and time texts, then empties the hook to
 * check that the real clock answers again. The hook outlives a single test, so the fixture empties
 * it after each one.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace {

class DateTime : public testing::Test {
protected:
    void TearDown() override { platform::setNowHook({}); }
};

TEST_F(DateTime, TextsAreZeroPaddedOnThe24HourClock) {
    struct Caso {
        QDateTime momento;
        const char* data;
        const char* ora;
    };
    const Caso casi[] = {
        {QDateTime(QDate(2025, 3, 7), QTime(21, 5)), "07-03-2025", "21:05"},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), "01-01-2000", "00:00"},
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "31-12-1999", "23:59"},
        {QDateTime(QDate(2024, 11, 30), QTime(13, 7, 30)), "30-11-2024", "13:07"},
        {QDateTime(QDate(2024, 6, 15), QTime(9, 30)), "15-06-2024", "09:30"},
    };
    for (const Caso& caso : casi) {
        // The lambda holds caso by reference, so it must not outlast this pass: the next pass
        // replaces it.
        platform::setNowHook([&] { return caso.momento; });
        EXPECT_EQ(platform::dateText(), QLatin1String(caso.data));
        EXPECT_EQ(platform::timeText(), QLatin1String(caso.ora));
    }
}

TEST_F(DateTime, WithoutAHookTheRealClockAnswers) {
    platform::setNowHook([] { return QDateTime(QDate(1990, 1, 1), QTime(8, 0)); });
    platform::setNowHook({});
    const qint64 scarto = platform::now().secsTo(QDateTime::currentDateTime());
    // A 1990 hook still in place would miss by decades.
    EXPECT_LE(std::abs(scarto), 5);
}

} // namespace
