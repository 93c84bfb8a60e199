// Runs of the program killed in the middle of a rewrite, one after another:
// each rewrite clears what the killed runs before it left, so at most the
// last run's temporary file is ever there, and a rewrite that completes
// leaves none.

#include "editors/dictionary_rewrite.h"
#include "editors/vocabulary_editor.h"
#include "game/settings_file.h"
#include "platform/whole_file.h"
#include "results/high_scores.h"
#include "shared/dictionary_file.h"
#include "support/program_folder.h"
#include "support/silent_views.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <sys/resource.h>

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
    const char* label;
    std::function<void(ProgramFolder&)> prepare; // the files of the folder
    std::function<void()> rewrite;
};

TEST_F(StaleTemporaries, EveryRewriteClearsWhatKilledRunsLeft) {
    shared::Veldrin1 s;
    s.lingua = 1;
    editors::StatoDizionario liste;
    liste.liste[0] = editors::ListaParole(QStringList{"ALA", "ORO"});
    VistaRiscritturaMuta vista;
    const auto dizionario = [&] {
        editors::riscriviDizionario(s, liste, vista, [](const QString&) { return true; });
    };
    const auto conDizionario = [&](ProgramFolder& f) {
        f.write("SLESSICO.1", shared::componiDizionario({"GATTO"}));
        ASSERT_EQ(editors::ricaricaIndice(s), QString());
    };
    const Rewrite rewrites[] = {
        {"settings", [](ProgramFolder& f) { f.write("VELDRIN.INI", "Livello=200\r\n"); },
         [] { game::scriviIni(game::OpzioniIni()); }},
        {"high scores", [](ProgramFolder& f) { f.write("velDrin.HIS", "RINZO,2000\r\n"); },
         [] { results::scriviFileRecord(results::TabellaRecord()); }},
        {"personal vocabulary", [](ProgramFolder& f) { f.write("VeldPriv.1", "BOSCO\r\n"); },
         [] { editors::salvaVocabolario(1, editors::ListaParole(QStringList{"ALBA"})); }},
        {"dictionary", conDizionario, dizionario},
        {"dictionary, its temporary name taken by a directory",
         [&](ProgramFolder& f) {
             conDizionario(f);
             QDir(f.path()).mkdir("SLESSICO.new");
             f.write("SLESSICO.new/dentro.txt", "DENTRO");
         },
         dizionario},
    };
    for (const Rewrite& r : rewrites) {
        SCOPED_TRACE(r.label);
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
        }
        nuovaEsecuzione();
        r.rewrite();
        EXPECT_EQ(entries(), before);
    }
}

} // namespace
