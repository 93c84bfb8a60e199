// The mode the player gave a file: a read-only file refuses every rewrite
// the way opening it for writing fails, whoever runs the program (root
// too), and a rewrite keeps the mode of the file it replaces.

#include "platform/files.h"
#include "platform/names.h"
#include "support/file_entries.h"
#include "support/program_folder.h"
#include "support/program_rewrites.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace {

class FileModes : public testing::Test {
protected:
    void SetUp() override { oldMask_ = ::umask(022); }
    void TearDown() override {
        platform::closeAll();
        ::umask(oldMask_);
    }

    static void setMode(const ProgramFolder& folder, const QString& name, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder.filePath(name)).constData(), mode), 0);
    }
    static mode_t modeOf(const ProgramFolder& folder, const QString& name) {
        struct stat info {};
        ::lstat(QFile::encodeName(folder.filePath(name)).constData(), &info);
        return info.st_mode & 07777;
    }

private:
    mode_t oldMask_ = 0;
};

bool anyFileOpen() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            return true;
    }
    return false;
}

TEST_F(FileModes, AReadOnlyFileRefusesEveryRewriteThroughItsOwnErrorPath) {
    // What each command tells the player when it cannot write its file: the
    // settings' "Errore 001" box (a false answer), the editor's message
    // before the program ends, the run time's report of a failed write.
    const auto refusal = [](const QString& label) -> QString {
        if (label == "settings")
            return "failed";
        if (label == "personal vocabulary")
            return "Errore non e' possibile scrivere sul disco nella posizione: " +
                   platform::programFolder() + " - Il programma verra' terminato.";
        return "error 70";
    };
    for (const ProgramRewrite& r : programRewrites()) {
        for (const mode_t mode : {0444, 0400, 0555}) {
            SCOPED_TRACE(std::string(r.label) + ", mode " + QString::number(mode, 8).toStdString());
            ProgramFolder folder;
            folder.write(r.file, r.old);
            setMode(folder, r.file, mode);
            const auto before = snapshotEntries({folder.path()});
            EXPECT_EQ(r.rewrite(), refusal(r.label));
            // The old file as it was, and no temporary beside it.
            EXPECT_EQ(snapshotEntries({folder.path()}), before);
            EXPECT_FALSE(anyFileOpen());
            platform::closeAll();
        }
    }
}

TEST_F(FileModes, EveryRewriteKeepsTheModeOfTheFileItReplaces) {
    for (const ProgramRewrite& r : programRewrites()) {
        for (const mode_t mode : {0640, 0600, 0664, 0606}) {
            SCOPED_TRACE(std::string(r.label) + ", mode " + QString::number(mode, 8).toStdString());
            ProgramFolder folder;
            folder.write(r.file, r.old);
            setMode(folder, r.file, mode);
            EXPECT_EQ(r.rewrite(), "ok");
            EXPECT_NE(folder.read(r.file), r.old);
            EXPECT_EQ(modeOf(folder, r.file), mode);
            platform::closeAll();
        }
    }
    // A file the rewrite creates takes the usual mode.
    for (const ProgramRewrite& r : programRewrites()) {
        SCOPED_TRACE(r.label);
        ProgramFolder folder;
        EXPECT_EQ(r.rewrite(), "ok");
        EXPECT_EQ(modeOf(folder, r.file), mode_t(0644));
        platform::closeAll();
    }
}

} // namespace
