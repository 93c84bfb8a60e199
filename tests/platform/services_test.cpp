/*
 * Checks that a living FakeServices takes the place of the message, sound and desktop services,
 * and that the defaults answer once its scope ends. The second test checks that yielding runs the
 * Qt event loop, or calls the hook when one is set.
 */
#include "platform/services.h"
#include "platform/yield.h"
#include "support/fakes.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Services, FakesRecordAndDefaultsComeBack) {
    {
        FakeServices services;
        // One answer is queued: the first question uses it up and the second falls back to No.
        services.messages.answer(true);
        platform::messages().show(QStringLiteral("uno"));
        EXPECT_TRUE(platform::messages().ask(QStringLiteral("due?")));
        EXPECT_FALSE(platform::messages().ask(QStringLiteral("tre?"))); // default answer
        platform::sound().play(QStringLiteral("vinci.wav"));
        platform::sound().beep();
        platform::desktop().open(QStringLiteral("VERBAGORA.htm"));

        EXPECT_EQ(services.messages.texts, (QStringList{"uno", "due?", "tre?"}));
        EXPECT_EQ(services.messages.questions, (QStringList{"due?", "tre?"}));
        EXPECT_EQ(services.sound.events, (QStringList{"vinci.wav", "<beep>"}));
        EXPECT_EQ(services.desktop.targets, QStringList{"VERBAGORA.htm"});
    }
    // The quiet default answers every question with Cancel.
    EXPECT_FALSE(platform::messages().ask(QStringLiteral("default?")));
    testing::internal::CaptureStderr();
    platform::messages().show(QStringLiteral("to standard error"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to standard error\n");
}

TEST(Yield, RunsTheEventLoopOrTheHook) {
    bool fired = false;
    // A zero timer fires only when events are processed, so the flag proves that the loop ran.
    QTimer::singleShot(0, [&] { fired = true; });
    platform::yield();
    EXPECT_TRUE(fired);

    int hooked = 0;
    platform::setYieldHook([&] { ++hooked; });
    platform::yield();
    platform::yield();
    // The hook refers to a local counter, so it must go before the test returns.
    platform::setYieldHook({});
    EXPECT_EQ(hooked, 2);
}

} // namespace
