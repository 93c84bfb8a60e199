/*
 * Checks that appendLine puts a word on a line of its own, first completing an unfinished last
 * line, and restores the file when writing fails. The bytes on disk are compared, along with the
 * size and inode reported for before and after.
 */
#include "platform/errors.h"
#include "platform/line_append.h"
#include "support/file_size_limit.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

class LineAppend : public testing::Test {
protected:
    ProgramFolder folder;
};

TEST_F(LineAppend, TheNewLineStartsOnALineOfItsOwn) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"missing file", {}, "CASO\r\n"},
        {"empty file", "", "CASO\r\n"},
        {"ends with CR LF", "CASA\r\n", "CASA\r\nCASO\r\n"},
        {"ends with LF", "CASA\n", "CASA\nCASO\r\n"},
        {"last line without its end", "CASA\r\nCA", "CASA\r\nCA\r\nCASO\r\n"},
        {"ends with a lone CR", "CASA\r", "CASA\r\nCASO\r\n"},
        {"binary bytes", QByteArray("\0\xff", 2), QByteArray("\0\xff\r\nCASO\r\n", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.remove("VeldPriv.1");
        // A null array means no file at all, while an empty one means a file of no bytes. The file
        // from the previous case is removed first, or the missing case would not be missing.
        if (!c.before.isNull())
            folder.write("VeldPriv.1", c.before);
        const platform::AppendedLine result = platform::appendLine("VeldPriv.1", "CASO");
        EXPECT_EQ(folder.read("VeldPriv.1"), c.after);
        EXPECT_EQ(result.before.size, c.before.size());
        EXPECT_EQ(result.after.size, c.after.size());
        // An equal inode shows that the line was added in place and the file was not swapped for a
        // new one.
        EXPECT_EQ(result.before.inode, result.after.inode);
    }
}

TEST_F(LineAppend, AFailedAppendLeavesTheFileAsItWas) {
    const QByteArray before = "CASA\r\nCA";
    folder.write("VeldPriv.1", before);
    int number = 0;
    {
        // Room for the line end and two letters of the word only.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 4));
        try {
            // The append needs 12 more bytes and only 4 fit, so whatever was written must be taken
            // back.
            platform::appendLine("VeldPriv.1", "CASOLARE");
        } catch (const platform::RuntimeError& e) {
            number = e.number();
        }
    }
    EXPECT_EQ(number, platform::kPathFileAccessError) << "a file too large for the system";
    EXPECT_EQ(folder.read("VeldPriv.1"), before);

    // The next append, with room again, keeps every line whole.
    platform::appendLine("VeldPriv.1", "CASO");
    EXPECT_EQ(folder.read("VeldPriv.1"), QByteArray("CASA\r\nCA\r\nCASO\r\n"));
}

} // namespace
