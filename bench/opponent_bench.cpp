// One attempt of the computer opponent over each staged dictionary: a walk
// from a random die with a lookup (and its yields) for every prefix of three
// letters or more, on boards dealt from the language's letter pools.

#include "game/deal.h"
#include "opponent/walk.h"
#include "platform/files.h"
#include "platform/names.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"

#include "bench_main.h"
#include <QCoreApplication>
#include <QSet>

#include <benchmark/benchmark.h>

namespace {

// The main window's lists and labels, kept in memory.
class Finestra : public opponent::Finestra {
public:
    bool paroleGiocatoreContiene(const QString&) const override { return false; }
    bool paroleAvversarioContiene(const QString& parola) const override {
        return list2.contains(parola);
    }
    void aggiungiParolaAvversario(const QString& parola) override { list2.insert(parola); }
    void mostraPunteggioAvversario(const QString&) override {}
    void mostraScartate(const QString&) override {}
    qint32 partita() const override { return 1; }

    QSet<QString> list2;
};

void dealBoard(shared::Veldrin1& s) {
    for (int i = 0; i < shared::kDadi; ++i) {
        const QString& pool = i % 2 == 0 ? game::consonanti(s.lingua) : game::vocali(s.lingua);
        s.immaginiDadi[static_cast<size_t>(i)] = game::nomeDadoPescato(pool);
    }
}

void BM_Tentativo(benchmark::State& state) {
    shared::Veldrin1 s;
    s.lingua = static_cast<qint16>(state.range(0));
    platform::setProgramFolder(QStringLiteral(VERBAGORA_STAGE_DIR));
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        state.SkipWithError("dictionary not staged: build the program first");
        return;
    }
    platform::closeAll();
    platform::openFile(1, nome, platform::FileMode::Binary);
    shared::leggiIndice(1, s.inizioLunghezza, s.numeroParole);
    platform::closeFile(1);

    opponent::StatoAvversario stato;
    Finestra finestra;
    qint64 tentativi = 0;
    for (auto _ : state) {
        // A new board every 100 attempts, as a game of the fastest level
        // makes about ten per second.
        if (tentativi++ % 100 == 0) {
            state.PauseTiming();
            dealBoard(s);
            finestra.list2.clear();
            state.ResumeTiming();
        }
        opponent::tentativo(s, stato, finestra);
    }
    state.SetLabel(
        QStringLiteral("%1: %2 words found, %3 rejected")
            .arg(nome)
            .arg(s.punteggioCPU > 0 ? QString::number(finestra.list2.size()) : QStringLiteral("0"))
            .arg(stato.scartate)
            .toStdString());
}

BENCHMARK(BM_Tentativo)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv);
}
