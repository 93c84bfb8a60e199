// The player's dictionary scan over the largest block of each staged
// dictionary, for a word that is not there, so every record is read, each
// after its yield to the event loop.

#include "game/block_scan.h"
#include "platform/files.h"
#include "platform/names.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"

#include "bench_main.h"
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ScansioneBlocco(benchmark::State& state) {
    const int lingua = static_cast<int>(state.range(0));
    platform::setProgramFolder(QStringLiteral(VERBAGORA_STAGE_DIR));
    const QString nome = shared::nomeDizionario(lingua);
    if (!platform::fileExists(nome)) {
        state.SkipWithError("dictionary not staged");
        return;
    }
    const int numeroFile = platform::freeFile();
    platform::openFile(numeroFile, nome, platform::FileMode::Binary);
    shared::LengthArray inizio;
    shared::LengthArray numero;
    shared::leggiIndice(numeroFile, inizio, numero);

    int lunghezza = shared::kMinLunghezza;
    for (int l = shared::kMinLunghezza; l <= shared::kMaxLunghezza; ++l)
        if (numero[l] > numero[lunghezza])
            lunghezza = l;
    // Not a word of any language: the scan reads the whole block.
    const QByteArray parola(lunghezza, 'Q');

    for (auto _ : state) {
        const auto esito =
            game::scansioneBlocco(numeroFile, parola, inizio[lunghezza], numero[lunghezza]);
        if (esito != game::EsitoScansione::NonTrovata) {
            state.SkipWithError("unexpected scan result");
            break;
        }
    }
    platform::closeFile(numeroFile);

    state.SetLabel(QStringLiteral("%1, L=%2, %3 records")
                       .arg(nome)
                       .arg(lunghezza)
                       .arg(numero[lunghezza])
                       .toStdString());
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(numero[lunghezza]) *
                                                         static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ScansioneBlocco)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv);
}
