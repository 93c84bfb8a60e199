// Reading the staged dictionaries the way the game does: the index, one
// record at a computed position, and a scan of a whole block with a yield
// before every record.

#include "platform/files.h"
#include "platform/names.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"

#include "bench_main.h"
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct Indice {
    shared::LengthArray inizio;
    shared::LengthArray numero;
};

// Opens the dictionary of a language under number 1 and reads its index.
// False (and the benchmark skipped) when it is not staged.
bool apri(benchmark::State& state, int lingua, Indice& indice) {
    platform::setProgramFolder(QStringLiteral(VERBAGORA_STAGE_DIR));
    const QString nome = shared::nomeDizionario(lingua);
    if (!platform::fileExists(nome)) {
        state.SkipWithError("dictionary not staged: build the program first");
        return false;
    }
    platform::closeAll();
    platform::openFile(1, nome, platform::FileMode::Binary);
    shared::leggiIndice(1, indice.inizio, indice.numero);
    return true;
}

int bloccoMaggiore(const Indice& indice) {
    int maggiore = shared::kMinLunghezza;
    for (int l = shared::kMinLunghezza; l <= shared::kMaxLunghezza; ++l) {
        if (indice.numero[l] > indice.numero[maggiore])
            maggiore = l;
    }
    return maggiore;
}

void BM_LeggiIndice(benchmark::State& state) {
    Indice indice;
    if (!apri(state, static_cast<int>(state.range(0)), indice))
        return;
    for (auto _ : state) {
        shared::leggiIndice(1, indice.inizio, indice.numero);
        benchmark::DoNotOptimize(indice.numero[3]);
    }
    platform::closeAll();
}

void BM_UnRecord(benchmark::State& state) {
    Indice indice;
    if (!apri(state, static_cast<int>(state.range(0)), indice))
        return;
    const int l = bloccoMaggiore(indice);
    const qint64 n = indice.numero[l];
    qint64 k = 0;
    for (auto _ : state) {
        // Records spread over the block, as a binary search visits them.
        k = (k + 7919) % n;
        benchmark::DoNotOptimize(platform::getBytes(1, indice.inizio[l] + k * l, l));
    }
    platform::closeAll();
}

void BM_ScansioneBlocco(benchmark::State& state) {
    Indice indice;
    if (!apri(state, static_cast<int>(state.range(0)), indice))
        return;
    const int l = bloccoMaggiore(indice);
    const qint32 n = indice.numero[l];
    const qint64 lunghezzaFile = platform::fileLength(1);
    if (shared::recordNelFile(indice.inizio[l], n, l, lunghezzaFile) != n) {
        state.SkipWithError("corrupt index");
        return;
    }
    for (auto _ : state) {
        for (qint32 k = 0; k < n; ++k) {
            platform::yield();
            benchmark::DoNotOptimize(platform::getBytes(1, indice.inizio[l] + qint64(k) * l, l));
        }
    }
    state.counters["records"] = n;
    state.counters["length"] = l;
    state.SetItemsProcessed(state.iterations() * n);
    platform::closeAll();
}

BENCHMARK(BM_LeggiIndice)->DenseRange(1, 3);
BENCHMARK(BM_UnRecord)->DenseRange(1, 3);
BENCHMARK(BM_ScansioneBlocco)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

// The yields run the event loop, which needs an application object.
int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv);
}
