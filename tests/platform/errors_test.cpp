#include "platform/errors.h"
#include "platform/files.h"
#include "support/fakes.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(Errors, DescriptionsAreTheRunTimeTexts) {
    const std::pair<int, const char*> cases[] = {
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {58, "File already exists"},
        {62, "Input past end of file"},
        {63, "Bad record number"},
        {67, "Too many files"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {481, "Invalid picture"},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(platform::errorDescription(number), QString::fromLatin1(text)) << number;
        EXPECT_EQ(platform::RuntimeError(number).description(), QString::fromLatin1(text));
    }
    EXPECT_EQ(platform::RuntimeError(5, QStringLiteral("own text")).description(),
              QStringLiteral("own text"));
}

TEST(Errors, StandardReportShowsTheErrorAndEndsWithStatusOne) {
    FakeServices services;
    CatchProgramEnd catchEnd;
    ProgramFolder folder;
    folder.write(QStringLiteral("a.txt"), "x");
    platform::openFile(1, QStringLiteral("a.txt"), platform::FileMode::Input);

    try {
        platform::guarded([] { platform::raise(platform::kFileNotFound); });
        FAIL() << "the program did not end";
    } catch (const platform::ProgramEnded& end) {
        EXPECT_EQ(end.status, 1);
    }
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Errore di run-time '53':\n\nFile not found")});
    EXPECT_FALSE(platform::isOpen(1)) << "the end of the program closes every file";
}

TEST(Errors, NoHandlerRunsWhileTheReportShows) {
    // A timer that ticks inside the report's box must not run the program
    // on, nor stack a second report.
    FakeServices services;
    CatchProgramEnd catchEnd;
    bool tickRan = false;
    services.messages.onMessage = [&](const QString&) {
        platform::guarded([&] {
            tickRan = true;
            platform::raise(platform::kOverflow);
        });
    };
    EXPECT_THROW(platform::guarded([] { throw std::bad_alloc(); }), platform::ProgramEnded);
    EXPECT_FALSE(tickRan);
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Errore di run-time '7':\n\nOut of memory")});
    EXPECT_FALSE(platform::errorReportShowing());
}

TEST(Errors, GuardedLetsNormalHandlersRun) {
    FakeServices services;
    bool ran = false;
    platform::guarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

} // namespace
