/*
 * Exercises files addressed by number: opening and closing, byte access at positions counted from
 * 1, line access, and the error number each misuse raises. Each test prepares files through the
 * fixture's folder, drives them through platform calls that take bare names, and often compares
 * the raw bytes left on disk. An open number belongs to no test object: it stays taken until
 * closeFile, closeAll or an OpenFileNumber guard ends it, so the order of opens and closes matters
 * within a test. Errors arrive as RuntimeError, which errorOf turns into a number to compare.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "support/file_size_limit.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using platform::FileMode;

namespace {

// The run-time error number that `action` raises, or 0.
int errorOf(const std::function<void()>& action) {
    // Only RuntimeError is turned into a number; an exception of another type passes through and
    // fails the test.
    try {
        action();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

class Files : public testing::Test {
protected:
    // Built anew for each test and before its body runs, because the bare names given to the
    // platform calls are looked up in this folder.
    ProgramFolder folder;
};

// Asking for a free number does not reserve it: the number is taken only by the opening that
// follows. With 1 and 3 open, the lowest gap is 2.
TEST_F(Files, FreeFileTakesTheLowestNumberAndRunsOut) {
    folder.write("a", "");
    EXPECT_EQ(platform::freeFile(), 1);
    platform::openFile(1, "a", FileMode::Input);
    platform::openFile(3, "a", FileMode::Input);
    EXPECT_EQ(platform::freeFile(), 2);
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        // Numbers 1 and 3 are still open and must be skipped, as opening a taken number raises an
        // error. One file may be open for Input under many numbers at once.
        if (!platform::isOpen(n)) {
            platform::openFile(n, "a", FileMode::Input);
        }
    }
    EXPECT_EQ(errorOf([] { platform::freeFile(); }), platform::kTooManyFiles);
    platform::closeAll();
    EXPECT_EQ(platform::freeFile(), 1);
}

TEST_F(Files, OpeningErrors) {
    folder.write("there.txt", "x");
    // Number 4 stays open for Input through the whole table, serving both the already-open rows
    // and the wrong-mode rows. Number 9 is never opened, so each statement on it must fail.
    platform::openFile(4, "there.txt", FileMode::Input);
    const std::pair<std::function<void()>, int> cases[] = {
        {[] { platform::openFile(1, "missing.txt", FileMode::Input); }, platform::kFileNotFound},
        {[] { platform::openFile(4, "there.txt", FileMode::Input); }, platform::kFileAlreadyOpen},
        {[] { platform::openFile(4, "other.txt", FileMode::Output); }, platform::kFileAlreadyOpen},
        {[] { platform::openFile(0, "there.txt", FileMode::Input); },
         platform::kBadFileNameOrNumber},
        {[] { platform::openFile(256, "there.txt", FileMode::Input); },
         platform::kBadFileNameOrNumber},
        {[] { platform::openFile(1, "", FileMode::Output); }, platform::kBadFileNameOrNumber},
        {[] { platform::getBytes(9, 1, 1); }, platform::kBadFileNameOrNumber},
        {[] { platform::lineInput(9); }, platform::kBadFileNameOrNumber},
        {[] { platform::printLine(9, "x"); }, platform::kBadFileNameOrNumber},
        {[] { platform::fileLength(9); }, platform::kBadFileNameOrNumber},
        {[] { platform::atEnd(9); }, platform::kBadFileNameOrNumber},
        // Each statement works only in its own modes.
        {[] { platform::getBytes(4, 1, 1); }, platform::kBadFileMode},
        {[] { platform::printLine(4, "x"); }, platform::kBadFileMode},
    };
    for (const auto& [action, number] : cases) {
        EXPECT_EQ(errorOf(action), number);
    }
    EXPECT_FALSE(folder.exists("missing.txt")) << "a failed Input must not create the file";
    platform::closeFile(4);
    platform::closeFile(4); // closing twice does nothing
    // A number outside the valid range is ignored on closing, although opening one raises an
    // error.
    platform::closeFile(999);
    EXPECT_FALSE(platform::isOpen(4));
}

TEST_F(Files, ByteReadsPastTheEndAreZeroFilled) {
    folder.write("d.bin", "ABCDEFGH");
    platform::openFile(2, "d.bin", FileMode::Binary);
    EXPECT_EQ(platform::fileLength(2), 8);
    EXPECT_EQ(platform::getBytes(2, 1, 3), QByteArray("ABC"));
    // Bytes 7 and 8 exist, so four bytes from position 7 give "GH" and two zeros. The explicit
    // length is needed because a QByteArray built from a literal alone would stop at the first
    // zero.
    EXPECT_EQ(platform::getBytes(2, 7, 4), QByteArray("GH\0\0", 4));
    EXPECT_EQ(platform::getBytes(2, 9, 2), QByteArray(2, '\0'));
    // A position far beyond 32 bits must neither wrap round into the file nor raise an error.
    EXPECT_EQ(platform::getBytes(2, 1'000'000'000'000LL, 3), QByteArray(3, '\0'));
    // Asking for no bytes gives an empty array, and the end is still reported after it.
    EXPECT_EQ(platform::getBytes(2, 3, 0), QByteArray());
    EXPECT_TRUE(platform::atEnd(2)) << "the last read came short";
    // A read that gets all its bytes clears the end state, so atEnd follows the latest read and
    // not the furthest position reached.
    EXPECT_EQ(platform::getBytes(2, 2, 2), QByteArray("BC"));
    EXPECT_FALSE(platform::atEnd(2));
    EXPECT_EQ(errorOf([] { platform::getBytes(2, 0, 1); }), platform::kBadRecordNumber);
    EXPECT_EQ(errorOf([] { platform::getBytes(2, -5, 1); }), platform::kBadRecordNumber);
}

TEST_F(Files, ByteReadsAcrossTheWindowAndLargeReadsMatchTheFile) {
    QByteArray content(100'000, '\0');
    for (int i = 0; i < content.size(); ++i) {
        // The second term keeps the pattern from repeating every 256 bytes: index 0 gives 0, while
        // index 256 gives 1793, whose low byte is 1. A read taken from the wrong offset would
        // therefore show.
        content[i] = static_cast<char>(i * 7 + i / 251);
    }
    folder.write("big.bin", content);
    platform::openFile(1, "big.bin", FileMode::Binary);
    // Records of a dictionary block, read in order and backwards, and one
    // read larger than any window.
    for (qint64 pos = 1; pos <= content.size(); pos += 13) {
        // Positions count from 1 and mid counts from 0, hence the subtraction. The last record
        // starts at 99,997, where only four bytes remain, so the expected value is padded with
        // nine zeros.
        ASSERT_EQ(platform::getBytes(1, pos, 13), content.mid(pos - 1, 13).leftJustified(13, '\0'))
            << pos;
    }
    // Starting at 99,980, eleven bytes end at 99,990, so no backward read needs padding.
    for (qint64 pos = content.size() - 20; pos > 0; pos -= 997) {
        ASSERT_EQ(platform::getBytes(1, pos, 11), content.mid(pos - 1, 11)) << pos;
    }
    EXPECT_EQ(platform::getBytes(1, 5, 90'000), content.mid(4, 90'000));
    // From position 50,001 there are 50,000 bytes left; the other 10,000 asked for come back as
    // zeros.
    EXPECT_EQ(platform::getBytes(1, 50'001, 60'000),
              content.mid(50'000) + QByteArray(10'000, '\0'));
}

TEST_F(Files, WritesAreSeenByLaterReadsAndTheLength) {
    folder.write("w.bin", "0123456789");
    platform::openFile(1, "w.bin", FileMode::Binary);
    EXPECT_EQ(platform::getBytes(1, 1, 4), QByteArray("0123")); // fills the window
    // Positions 3 and 4 lie inside the bytes just read, so the next read would return the old "23"
    // if the window were not brought up to date.
    platform::putBytes(1, 3, "ab");
    EXPECT_EQ(platform::getBytes(1, 1, 4), QByteArray("01ab"));
    // The file has 10 bytes, so writing at 15 leaves a gap at 11 to 14 that must read as zeros.
    // The three new bytes end at 17, which is the new length.
    platform::putBytes(1, 15, "END");
    EXPECT_EQ(platform::fileLength(1), 17);
    EXPECT_EQ(platform::getBytes(1, 10, 8), QByteArray("9\0\0\0\0END", 8));
    EXPECT_EQ(errorOf([] { platform::putBytes(1, 0, "x"); }), platform::kBadRecordNumber);
    platform::closeFile(1);
    EXPECT_EQ(folder.read("w.bin"), QByteArray("01ab456789\0\0\0\0END", 17));
}

// Binary differs here from Input, which raises an error for a missing name and creates nothing.
TEST_F(Files, BinaryCreatesAMissingFile) {
    platform::openFile(1, "new.bin", FileMode::Binary);
    EXPECT_EQ(platform::fileLength(1), 0);
    EXPECT_EQ(platform::getBytes(1, 1, 2), QByteArray(2, '\0'));
    platform::putBytes(1, 1, "hi");
    platform::closeAll();
    EXPECT_EQ(folder.read("new.bin"), QByteArray("hi"));
}

TEST_F(Files, ANumberClosedUnderAReaderFailsItsNextRead) {
    folder.write("d.bin", "ABCDEFGH");
    platform::openFile(9, "d.bin", FileMode::Binary);
    EXPECT_EQ(platform::getBytes(9, 1, 2), QByteArray("AB"));
    platform::closeAll();
    EXPECT_EQ(errorOf([] { platform::getBytes(9, 3, 2); }), platform::kBadFileNameOrNumber);

    // Nothing read ahead survives into the next opening of the number.
    folder.write("d.bin", "abcdefgh");
    platform::openFile(9, "d.bin", FileMode::Binary);
    EXPECT_EQ(platform::getBytes(9, 3, 2), QByteArray("cd"));
}

TEST_F(Files, AnOpeningGuardClosesOnlyItsOwnOpening) {
    folder.write("d.bin", "ABCDEFGH");
    folder.write("other.txt", "x");
    // Closed when the work ends early, an error included.
    try {
        // Without a number of its own choosing, the guard takes the lowest free one, here 1.
        const platform::OpenFileNumber file("d.bin", FileMode::Binary);
        EXPECT_EQ(file.number(), 1);
        EXPECT_TRUE(file.held());
        // Position 0 raises, and unwinding destroys the guard before the handler runs, so the
        // number is already closed afterwards.
        platform::getBytes(file.number(), 0, 1);
    } catch (const platform::RuntimeError&) {
    }
    EXPECT_FALSE(platform::isOpen(1));

    // A close of every file takes the number away while the work waits; an
    // opening made meanwhile under the same number stays open when the
    // guard goes, whether it closes by itself or is closed.
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst);
        {
            platform::OpenFileNumber file(4, "d.bin", FileMode::Binary);
            platform::closeAll();
            // The guard tracks its own opening and not merely the number: held stays false even
            // after 4 is opened again for another file.
            EXPECT_FALSE(file.held());
            platform::openFile(4, "other.txt", FileMode::Input);
            EXPECT_FALSE(file.held());
            if (closedFirst)
                file.close();
        }
        EXPECT_TRUE(platform::isOpen(4));
        // Reading the first line shows that the later opening still works, not just that its
        // number is marked as open.
        EXPECT_EQ(platform::lineInput(4), "x");
        platform::closeAll();
    }

    // Closed early, the guard leaves a later opening of its number alone.
    {
        platform::OpenFileNumber file("d.bin", FileMode::Binary);
        file.close();
        EXPECT_FALSE(platform::isOpen(1));
        // This opening reuses number 1 while the guard still exists, so the guard's destructor
        // runs at the end of the block with a stranger under its number.
        platform::openFile(1, "other.txt", FileMode::Input);
    }
    EXPECT_TRUE(platform::isOpen(1));

    // An opening that fails leaves nothing open and holds nothing.
    EXPECT_EQ(errorOf([] { platform::OpenFileNumber("missing.txt", FileMode::Input); }),
              platform::kFileNotFound);
    // Number 1 still belongs to other.txt from the block above, which causes the collision; the
    // failed guard must not close it or move its reading position.
    EXPECT_EQ(errorOf([] { platform::OpenFileNumber(1, "d.bin", FileMode::Binary); }),
              platform::kFileAlreadyOpen);
    EXPECT_TRUE(platform::isOpen(1));
    EXPECT_EQ(platform::lineInput(1), "x");
    platform::closeAll();
}

struct LineCase {
    const char* name;
    QByteArray content;
    QStringList lines;
};

// A CR is dropped when an LF follows it or when it is the last byte of the file; elsewhere it is
// part of the line. A final line end does not add an empty line, and every byte becomes one
// Latin-1 character, zero included.
TEST_F(Files, LineInputSplitsAtCrLfOrLf) {
    const QString latin1Word = QString::fromLatin1("perch\xe9");
    const LineCase cases[] = {
        {"crlf", "UNO\r\nDUE\r\n", {"UNO", "DUE"}},
        {"lf", "UNO\nDUE\n", {"UNO", "DUE"}},
        {"no final end", "UNO\r\nDUE", {"UNO", "DUE"}},
        {"empty lines", "\r\n\nX\r\n", {"", "", "X"}},
        {"lone cr kept", "A\rB\n", {"A\rB"}},
        {"cr at the end", "A\r", {"A"}},
        {"latin-1", "perch\xe9\r\n", {latin1Word}},
        {"binary", QByteArray("\0\x01\xff\r\nZ", 6), {QString::fromLatin1("\0\x01\xff", 3), "Z"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("t.txt", c.content);
        platform::openFile(1, "t.txt", FileMode::Input);
        QStringList read;
        // For the empty file atEnd is true at once, so the loop reads nothing and the list stays
        // empty.
        while (!platform::atEnd(1)) {
            read << platform::lineInput(1);
        }
        EXPECT_EQ(read, c.lines);
        EXPECT_EQ(errorOf([] { platform::lineInput(1); }), platform::kInputPastEndOfFile);
        // The next case rewrites the same file and opens the same number, which must be free by
        // then.
        platform::closeFile(1);
    }
}

TEST_F(Files, VeryLongLinesAndLineEndsAcrossReadChunks) {
    // A line end split over two read-ahead chunks, then a line of megabytes.
    QByteArray content(64 * 1024 - 1, 'a');
    content += "\r\nB\r\n";
    const QByteArray longLine(3 * 1024 * 1024 + 17, 'z');
    content += longLine;
    folder.write("long.txt", content);
    platform::openFile(1, "long.txt", FileMode::Input);
    EXPECT_EQ(platform::lineInput(1).size(), 64 * 1024 - 1);
    EXPECT_EQ(platform::lineInput(1), QStringLiteral("B"));
    EXPECT_EQ(platform::lineInput(1), QString::fromLatin1(longLine));
    EXPECT_TRUE(platform::atEnd(1));
}

TEST_F(Files, OutputTruncatesAndAppendAddsWithCrLf) {
    folder.write("out.txt", "old content\r\n");
    platform::openFile(1, "out.txt", FileMode::Output);
    platform::printLine(1, "uno");
    // printText adds no line end, so this text and the next printLine share one line.
    platform::printText(1, " 5 ");
    platform::printLine(1, QString::fromLatin1("t\xe8"));
    platform::closeFile(1);
    EXPECT_EQ(folder.read("out.txt"), QByteArray("uno\r\n 5 t\xe8\r\n"));

    platform::openFile(2, "out.txt", FileMode::Append);
    platform::printLine(2, "due");
    platform::closeFile(2);
    EXPECT_EQ(folder.read("out.txt"), QByteArray("uno\r\n 5 t\xe8\r\ndue\r\n"));

    // Append creates a missing file, and the refused read leaves the number usable for writing.
    platform::openFile(3, "fresh.txt", FileMode::Append);
    EXPECT_EQ(errorOf([] { platform::lineInput(3); }), platform::kBadFileMode);
    platform::printLine(3, "x");
    platform::closeAll();
    EXPECT_EQ(folder.read("fresh.txt"), QByteArray("x\r\n"));
}

TEST_F(Files, WritesReachTheDiskLineByLine) {
    // Nothing waits in a buffer: a kill after printLine keeps the line.
    platform::openFile(1, "log.txt", FileMode::Append);
    platform::printLine(1, "PAROLA");
    // Number 1 is still open here; closing it first would hide a buffered line.
    EXPECT_EQ(folder.read("log.txt"), QByteArray("PAROLA\r\n"));
}

TEST_F(Files, AFailedWriteRaisesInsteadOfLosingTheLine) {
    folder.write("log.txt", "UNO\r\n");
    // The file holds 5 bytes and may grow to 8, while the word and its line end would bring it to
    // 13. The limit also covers the binary write below, which would end at byte 11.
    FileSizeLimit limit(8);
    platform::openFile(1, "log.txt", FileMode::Append);
    EXPECT_EQ(errorOf([] { platform::printLine(1, "PAROLA"); }), platform::kPathFileAccessError);
    platform::closeAll();
    platform::openFile(1, "log.txt", FileMode::Binary);
    EXPECT_EQ(errorOf([] { platform::putBytes(1, 6, "PAROLA"); }), platform::kPathFileAccessError);
}

TEST_F(Files, AppendInAReadOnlyFolderRaises) {
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder.filePath("probe"));
    // Creating a probe file tells whether the permissions bind this user; where they do not, the
    // test cannot provoke the error and is skipped.
    const bool writable = probe.open(QIODevice::WriteOnly);
    probe.close();
    if (writable) {
        QFile::remove(folder.filePath("probe"));
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions do not apply to this user (root)";
    }
    const int number = errorOf([] { platform::openFile(1, "VeldPriv.1", FileMode::Append); });
    EXPECT_EQ(number, platform::kPermissionDenied);
    EXPECT_FALSE(platform::isOpen(1));
    // The checks above do not leave the test on failure, so write permission always returns to the
    // folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Files, AReadOnlyFileOpensForBytesAndRefusesWrites) {
    // An installed dictionary the player may not write is still readable.
    folder.write("SLESSICO.1", "ABC");
    QFile::setPermissions(folder.filePath("SLESSICO.1"), QFile::ReadOwner);
    platform::openFile(1, "SLESSICO.1", FileMode::Binary);
    EXPECT_EQ(platform::getBytes(1, 2, 2), QByteArray("BC"));
    // Opening succeeds without write permission, so the refusal appears only at the first write. A
    // result of 0 means the write went through.
    const int number = errorOf([] { platform::putBytes(1, 1, "x"); });
    if (number == 0) {
        GTEST_SKIP() << "permissions do not apply to this user (root)";
    }
    EXPECT_EQ(number, platform::kPathFileAccessError);
    EXPECT_EQ(folder.read("SLESSICO.1"), QByteArray("ABC"));
}

TEST_F(Files, NamesWithFoldersAreRefused) {
    folder.write("a.txt", "x");
    // Output would create or truncate a file if a name were accepted, so the refusal has to come
    // before anything is opened. Both kinds of slash count as folder separators.
    for (const char* name : {"../a.txt", "sub/a.txt", "..\\a.txt", "/etc/passwd", "..", "."}) {
        EXPECT_EQ(errorOf([&] { platform::openFile(1, name, FileMode::Output); }),
                  platform::kBadFileNameOrNumber)
            << name;
    }
    EXPECT_FALSE(platform::isOpen(1));
}

} // namespace
