/*
 * Checks how run-time errors get their numbers and texts, and how a guarded call turns an escaping
 * exception into one message box and the end of the program. Fakes record the messages and let the
 * end arrive as an exception, so a test can go on and look at what was left behind. System errors
 * are mapped to the same numbers, first from a table and then from a write that really fails.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "support/fakes.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(Errors, DescriptionsAreTheRunTimeTexts) {
    const std::pair<int, const char*> cases[] = {
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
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
    // A text given with the number wins over the table's.
    EXPECT_EQ(platform::RuntimeError(5, QStringLiteral("own text")).description(),
              QStringLiteral("own text"));
}

TEST(Errors, StandardReportShowsTheErrorAndEndsWithStatusOne) {
    FakeServices services;
    CatchProgramEnd catchEnd;
    ProgramFolder folder;
    folder.write(QStringLiteral("a.txt"), "x");
    // Left open on purpose, so that the ending itself has a file to close.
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
    // Runs while the box is up, so this guarded call is nested in the one that is reporting; it
    // must return without calling its lambda.
    services.messages.onMessage = [&](const QString&) {
        platform::guarded([&] {
            tickRan = true;
            platform::raise(platform::kOverflow);
        });
    };
    // An exception that is no RuntimeError is reported too: bad_alloc becomes number 7.
    EXPECT_THROW(platform::guarded([] { throw std::bad_alloc(); }), platform::ProgramEnded);
    EXPECT_FALSE(tickRan);
    // Exactly one text: a report of the nested overflow would add a second.
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Errore di run-time '7':\n\nOut of memory")});
    // The mark must be cleared even though the report ended in a throw, or later handlers would be
    // held back as well.
    EXPECT_FALSE(platform::errorReportShowing());
}

TEST(Errors, GuardedLetsNormalHandlersRun) {
    FakeServices services;
    bool ran = false;
    platform::guarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

TEST(Errors, SystemErrorsTakeTheRunTimesNumbers) {
    const std::pair<int, int> cases[] = {
        {ENOENT, 53}, {EACCES, 70}, {EPERM, 70}, {ENOSPC, 61}, {EDQUOT, 61},
        {EIO, 57},    {EISDIR, 75}, {ELOOP, 75}, {EROFS, 75},  {EBADF, 75},
    };
    for (const auto& [systemError, number] : cases)
        EXPECT_EQ(platform::errorNumberFor(systemError), number) << systemError;

    // A real full disk: /dev/full refuses every write, even to root.
    const int fd = ::open("/dev/full", O_WRONLY);
    // Skipping leaves the test here, after the table above has been checked.
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full";
    errno = 0;
    EXPECT_LT(::write(fd, "x", 1), 0);
    // Copied before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    EXPECT_EQ(platform::errorNumberFor(error), platform::kDiskFull);
    try {
        platform::raiseSystemError(error);
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 61);
        EXPECT_EQ(e.description(), QStringLiteral("Disk full"));
    }
}

} // namespace
