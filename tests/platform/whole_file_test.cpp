/*
 * Checks reading, rewriting and replacing whole files in the program folder. A rewrite must leave
 * either the new text or the old one, keep the permissions, and clear away temporary files left by
 * earlier runs. Age decides which of those are stale: file times are compared with the program's
 * start, so the tests set both, and the fixture puts the start back. Failed writes are provoked
 * with a file size limit or a folder without write permission.
 */
#include "platform/errors.h"
#include "platform/whole_file.h"
#include "support/file_size_limit.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace {

class WholeFile : public testing::Test {
protected:
    void TearDown() override { platform::setProgramStart(start_); }

    // Hidden files are listed too, so that a leftover temporary file cannot escape the
    // comparisons.
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Sets a file's times to `secondsAgo` seconds before now.
    void age(const QString& name, int secondsAgo) const {
        const utimbuf times{time(nullptr) - secondsAgo, time(nullptr) - secondsAgo};
        ASSERT_EQ(utime(QFile::encodeName(folder.filePath(name)).constData(), &times), 0);
    }

    ProgramFolder folder;
    // Taken when the fixture is built, before a test can change it, and put back by TearDown
    // because the start time belongs to the whole process.
    timespec start_ = platform::programStart();
};

TEST_F(WholeFile, ARewriteReplacesTheFileAndKeepsItsPermissions) {
    folder.write("VELDRIN.INI", "old\r\n");
    ::chmod(QFile::encodeName(folder.filePath("VELDRIN.INI")).constData(), 0640);
    platform::rewriteFile("veldrin.ini", "new\r\n");
    EXPECT_EQ(folder.read("VELDRIN.INI"), QByteArray("new\r\n"));
    // Mode 0640 as Qt reports it: the owner's bits appear twice, as Owner and as User, because the
    // test's user owns the file.
    EXPECT_EQ(QFile::permissions(folder.filePath("VELDRIN.INI")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ReadGroup);
    EXPECT_EQ(entries(), QStringList{"VELDRIN.INI"}) << "no temporary file is left";

    // The file does not exist yet and the text is empty: a rewrite creates it all the same, with
    // no bytes.
    platform::rewriteFile("nuovo.txt", "");
    EXPECT_TRUE(folder.exists("nuovo.txt"));
    EXPECT_EQ(folder.read("nuovo.txt"), QByteArray());
}

TEST_F(WholeFile, AFailedRewriteLeavesTheOldFileWhole) {
    folder.write("velDrin.HIS", "old scores\r\n");
    int number = 0;
    {
        // The system refuses every byte past the first four of a file.
        FileSizeLimit limit(4);
        try {
            platform::rewriteFile("velDrin.HIS", "new scores, much longer\r\n");
        } catch (const platform::RuntimeError& e) {
            number = e.number();
        }
    }
    // The number is checked after the block, when the size limit is no longer in force. Had
    // nothing been raised, it would still be 0.
    EXPECT_EQ(number, platform::kPathFileAccessError);
    EXPECT_EQ(folder.read("velDrin.HIS"), QByteArray("old scores\r\n"));
    EXPECT_EQ(entries(), QStringList{"velDrin.HIS"});
}

TEST_F(WholeFile, ASaveRemovesTemporaryFilesThatAKillLeftBehind) {
    folder.write("VELDRIN.INI", "old\r\n");
    // Left by earlier runs killed mid-write, and files that only look alike:
    // the player's own, and another file's temporary.
    const QStringList stale = {"VELDRIN.INI.verbagora-tmp-a1b2c3d4e5f6",
                               "veldrin.ini.verbagora-tmp-000000ffffff"};
    // These are as old as the stale ones, so their names alone must save them: each lacks the
    // temporary marker or belongs to another target.
    const QStringList kept = {"VELDRIN.INI.backup1", "VELDRIN.INI.ab-c12",
                              "VELDRIN.INIx123456",  "VELDRIN.INI.a1B2c3",
                              "veldrin.ini.ZZZZZZ",  "SLESSICO.1.verbagora-tmp-a1b2c3d4e5f6"};
    for (const QString& name : stale + kept) {
        folder.write(name, "partial");
        age(name, 3600);
    }
    // One written after this run started belongs to a rewrite still going on.
    folder.write("VELDRIN.INI.verbagora-tmp-00000000beef", "partial");
    timespec start{};
    clock_gettime(CLOCK_REALTIME, &start);
    // The start is set to a minute ago. Files aged 3600 seconds are then older than the run, while
    // the one just written is newer and must stay.
    start.tv_sec -= 60;
    platform::setProgramStart(start);

    platform::rewriteFile("VELDRIN.INI", "new\r\n");
    QStringList expected =
        kept + QStringList{"VELDRIN.INI", "VELDRIN.INI.verbagora-tmp-00000000beef"};
    // The directory listing comes sorted by name, so the expected list has to be sorted as well.
    expected.sort();
    EXPECT_EQ(entries(), expected);

    // The stale ones go before the new text is written: a save that then
    // fails on a full disk has freed their room all the same.
    for (const QString& name : stale) {
        folder.write(name, "partial");
        age(name, 3600);
    }
    {
        FileSizeLimit limit(2);
        EXPECT_THROW(platform::rewriteFile("VELDRIN.INI", "newer\r\n"), platform::RuntimeError);
    }
    // The stale files are gone although the save threw, and the failed write left no temporary
    // file of its own.
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(folder.read("VELDRIN.INI"), QByteArray("new\r\n"));

    // A folder that refuses every change keeps them, and the save fails.
    for (const QString& name : stale) {
        folder.write(name, "partial");
        age(name, 3600);
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0500);
    // Permission bits do not stop root, so a trial file shows whether the folder really refuses
    // changes; if it does not, the checks below would fail for no reason.
    const bool rootWrites = [&] {
        QFile probe(folder.filePath("probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return opened;
    }();
    if (!rootWrites) {
        EXPECT_THROW(platform::rewriteFile("VELDRIN.INI", "newer\r\n"), platform::RuntimeError);
        EXPECT_TRUE(folder.exists(stale[0]));
        EXPECT_EQ(folder.read("VELDRIN.INI"), QByteArray("new\r\n"));
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
}

TEST_F(WholeFile, ReadingStopsAtTheLimit) {
    // A missing file gives an empty optional, which the caller can tell from an existing file read
    // with limit 0.
    EXPECT_FALSE(platform::readFile("REGPAROL.TXT", 10).has_value());
    folder.write("REGPAROL.TXT", "0123456789");
    // With ten bytes in the file, a limit of 10 reads them all and cuts nothing; 4 gives "0123"
    // and 0 gives no bytes, both marked as cut.
    for (const auto& [limit, bytes, cut] :
         {std::tuple{qint64(20), "0123456789", false}, std::tuple{qint64(10), "0123456789", false},
          std::tuple{qint64(4), "0123", true}, std::tuple{qint64(0), "", true}}) {
        const auto content = platform::readFile("regparol.txt", limit);
        ASSERT_TRUE(content.has_value());
        EXPECT_EQ(content->bytes, QByteArray(bytes)) << limit;
        EXPECT_EQ(content->cut, cut) << limit;
        EXPECT_TRUE(content->steady);
        // The stamp holds the size of the whole file, even when fewer bytes were read.
        EXPECT_EQ(content->stamp.size, 10);
    }

    QByteArray pieces;
    int count = 0;
    EXPECT_TRUE(platform::readFileInPieces("REGPAROL.TXT", 4, [&](QByteArrayView piece) {
        pieces += piece.toByteArray() + "|";
        // Returning false stops the reading: count is 1 after the first piece and 2 after the
        // second, so "89" is not delivered. The call still returns true.
        return ++count < 2;
    }));
    EXPECT_EQ(pieces, QByteArray("0123|4567|"));
    pieces.clear();
    platform::readFileInPieces("REGPAROL.TXT", 4, [&](QByteArrayView piece) {
        pieces += piece.toByteArray() + "|";
        return true;
    });
    // The last piece is shorter, since ten bytes in pieces of four leave two.
    EXPECT_EQ(pieces, QByteArray("0123|4567|89|"));
}

TEST_F(WholeFile, ReplaceMovesOverAnExistingFile) {
    folder.write("SLESSICO.new", "nuovo");
    folder.write("SLESSICO.1", "vecchio");
    // Both names are given in another case, yet the target keeps its spelling on disk and the
    // source is gone afterwards.
    platform::replaceFile("slessico.new", "slessico.1");
    EXPECT_EQ(folder.read("SLESSICO.1"), QByteArray("nuovo"));
    EXPECT_EQ(entries(), QStringList{"SLESSICO.1"});
}

} // namespace
