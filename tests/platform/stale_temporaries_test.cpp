// Runs of the program killed in the middle of a rewrite, one after another:
// each rewrite clears what the killed runs before it left, so at most the
// last run's temporary file is ever there, and a rewrite that completes
// leaves none. Nothing else is ever taken for such a temporary: the
// player's own files beside the program's stay as they are.

#include "platform/whole_file.h"
#include "support/file_entries.h"
#include "support/program_folder.h"
#include "support/program_rewrites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <utime.h>
#include <vector>

namespace {

void nuovaEsecuzione() {
    timespec adesso{};
    clock_gettime(CLOCK_REALTIME, &adesso);
    platform::setProgramStart(adesso);
}

// A new run of the program that the system kills in the middle of its
// write: the file grows past the size it allows (SIGXFSZ), as a kill
// would stop it, without unwinding anything.
void uccisaAMetaScrittura(const std::function<void()>& riscrivi) {
    nuovaEsecuzione();
    const rlimit nessunCore{0, 0};
    setrlimit(RLIMIT_CORE, &nessunCore);
    const rlimit unByte{1, 1};
    setrlimit(RLIMIT_FSIZE, &unByte);
    std::signal(SIGXFSZ, SIG_DFL);
    riscrivi();
}

class StaleTemporaries : public testing::Test {
protected:
    void TearDown() override { platform::setProgramStart(start_); }

    // Every entry of the folder, those inside a directory too.
    QStringList entries() const {
        QStringList all;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << QDir(folder.path()).relativeFilePath(it.next());
        all.sort();
        return all;
    }

    ProgramFolder folder;
    timespec start_ = platform::programStart();
};

struct Rewrite {
    QString label;
    std::function<void(ProgramFolder&)> prepare; // the files of the folder
    std::function<void()> rewrite;
};

// Each of the program's rewrites over its old file, and the dictionary's
// with its temporary name taken by a directory.
std::vector<Rewrite> rewrites() {
    std::vector<Rewrite> all;
    for (const ProgramRewrite& r : programRewrites())
        all.push_back(
            {r.label, [r](ProgramFolder& f) { f.write(r.file, r.old); }, [r] { r.rewrite(); }});
    const ProgramRewrite dictionary = programRewrites().back();
    all.push_back({"dictionary, its temporary name taken by a directory",
                   [dictionary](ProgramFolder& f) {
                       f.write(dictionary.file, dictionary.old);
                       QDir(f.path()).mkdir("SLESSICO.new");
                       f.write("SLESSICO.new/dentro.txt", "DENTRO");
                   },
                   [dictionary] { dictionary.rewrite(); }});
    return all;
}

// The names the program gives its temporary files: the dictionary's own
// "SLESSICO.new", and the file's name with a mark of the program and a
// random part.
const QRegularExpression kTemporaryName(
    QStringLiteral("^(SLESSICO\\.new|(VELDRIN\\.INI|velDrin\\.HIS|VeldPriv\\.1|SLESSICO\\.new)"
                   "\\.verbagora-tmp-[0-9a-f]{12})$"));

TEST_F(StaleTemporaries, EveryRewriteClearsWhatKilledRunsLeft) {
    for (const Rewrite& r : rewrites()) {
        SCOPED_TRACE(r.label.toStdString());
        for (const QString& entry : entries())
            QDir(folder.path()).remove(entry);
        QDir(folder.path()).rmdir("SLESSICO.new");
        r.prepare(folder);
        const QStringList before = entries();

        for (int run = 1; run <= 4; ++run) {
            SCOPED_TRACE(run);
            EXPECT_EXIT(uccisaAMetaScrittura(r.rewrite), testing::KilledBySignal(SIGXFSZ), "");
            QStringList left = entries();
            for (const QString& entry : before)
                left.removeOne(entry);
            EXPECT_LE(left.size(), 1) << left.join(", ").toStdString();
            for (const QString& entry : left)
                EXPECT_TRUE(kTemporaryName.match(entry).hasMatch()) << entry.toStdString();
        }
        nuovaEsecuzione();
        r.rewrite();
        EXPECT_EQ(entries(), before);
    }
}

// Sets the times of a file of the folder to a day before now.
void ageByADay(const ProgramFolder& folder, const QString& name) {
    const time_t then = time(nullptr) - 24 * 3600;
    const utimbuf times{then, then};
    ASSERT_EQ(utime(QFile::encodeName(folder.filePath(name)).constData(), &times), 0);
}

TEST_F(StaleTemporaries, ThePlayersFilesBesideEveryRewrittenFileStayByteForByte) {
    // Beside every name the program rewrites or writes through: the player's
    // backups and copies, in any case, and names that differ from those of
    // the program's temporaries by a character.
    const QStringList programFiles = {"VELDRIN.INI", "velDrin.HIS", "VeldPriv.1", "SLESSICO.1",
                                      "SLESSICO.new"};
    const QStringList endings = {".backup",
                                 ".Old001",
                                 ".2024ab",
                                 ".a1B2c3",
                                 ".bak",
                                 "~",
                                 ".verbagora-tmp-0123456789a",
                                 ".verbagora-tmp-0123456789abc",
                                 ".verbagora-tmp-0123456789AB",
                                 ".Verbagora-tmp-0123456789ab",
                                 ".verbagora-tmp-0123456789ab.old",
                                 "verbagora-tmp-0123456789ab"};
    QStringList playersFiles;
    for (const QString& file : programFiles) {
        for (const QString& ending : endings)
            playersFiles << file + ending;
        playersFiles << file.toLower() + ".Old001" << file.toUpper() + ".backup";
    }

    for (const ProgramRewrite& r : programRewrites()) {
        SCOPED_TRACE(r.label);
        for (const QString& entry : entries())
            QDir(folder.path()).remove(entry);
        folder.write(r.file, r.old);
        for (const QString& name : playersFiles) {
            folder.write(name, "del giocatore: " + name.toLatin1());
            ageByADay(folder, name);
        }
        // A temporary that a killed run left beside each file.
        QStringList stale;
        for (const QString& file : programFiles)
            stale << file + ".verbagora-tmp-0123456789ab";
        for (const QString& name : stale) {
            folder.write(name, "partial");
            ageByADay(folder, name);
        }
        nuovaEsecuzione();
        auto expected = snapshotEntries({folder.path()});

        EXPECT_EQ(r.rewrite(), "ok");
        auto after = snapshotEntries({folder.path()});
        const QString rewritten = folder.filePath(r.file);
        EXPECT_NE(after[rewritten], expected[rewritten]) << "the file was rewritten";
        expected.erase(rewritten);
        after.erase(rewritten);
        // Only the temporaries of the file's own rewrite go.
        const QString own = r.file == "SLESSICO.1" ? "SLESSICO.new" : r.file;
        expected.erase(folder.filePath(own + ".verbagora-tmp-0123456789ab"));
        EXPECT_EQ(after, expected);
    }
}

} // namespace
