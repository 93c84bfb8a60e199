// The dictionary editor over the staged dictionaries: its load into the eight
// lists beside a bare reading of the same records, and its rewrite beside the
// program's dictionary writer writing the same words.

#include "editors/dictionary_editor.h"
#include "editors/dictionary_rewrite.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/whole_file.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"
#include "support/silent_views.h"

#include "bench_main.h"
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The stage's dictionary of a language with its index in `s`. False (and
// the benchmark skipped) when it is not staged.
bool apri(benchmark::State& state, int lingua, shared::Veldrin1& s) {
    platform::setProgramFolder(QStringLiteral(VERBAGORA_STAGE_DIR));
    s.lingua = static_cast<qint16>(lingua);
    if (!platform::fileExists(shared::nomeDizionario(lingua)) ||
        !editors::ricaricaIndice(s).isEmpty()) {
        state.SkipWithError("dictionary not staged: build the program first");
        return false;
    }
    return true;
}

void BM_CaricamentoEditor(benchmark::State& state) {
    shared::Veldrin1 s;
    if (!apri(state, static_cast<int>(state.range(0)), s))
        return;
    editors::StatoDizionario stato;
    VistaCaricamentoMuta vista;
    for (auto _ : state) {
        editors::caricaDizionario(s, stato, vista);
        benchmark::DoNotOptimize(stato.totaleParole);
    }
    state.counters["words"] = stato.totaleParole;
}

// The same records read at the same positions with the same yields, kept
// nowhere.
void BM_LetturaNuda(benchmark::State& state) {
    shared::Veldrin1 s;
    if (!apri(state, static_cast<int>(state.range(0)), s))
        return;
    qint64 parole = 0;
    for (auto _ : state) {
        parole = 0;
        const int numero = platform::freeFile();
        platform::openFile(numero, shared::nomeDizionario(s.lingua), platform::FileMode::Binary);
        for (int l = 3; l <= 10; ++l) {
            platform::yield();
            for (qint32 j = 1; j <= s.numeroParole[l]; ++j) {
                benchmark::DoNotOptimize(
                    platform::getBytes(numero, s.inizioLunghezza[l] + qint64(j - 1) * l, l));
                if (j % 400 == 0)
                    platform::yield();
                ++parole;
            }
        }
        platform::closeFile(numero);
    }
    state.counters["words"] = static_cast<double>(parole);
}

// The Italian lists as the editor holds them after its load, and a folder
// on the same disk as the program's to write into.
struct Riscrittura {
    shared::Veldrin1 s;
    editors::StatoDizionario stato;
    QTemporaryDir cartella{QDir(QStringLiteral(VERBAGORA_STAGE_DIR))
                               .absoluteFilePath(QStringLiteral("../bench-XXXXXX"))};

    bool prepara(benchmark::State& state) {
        if (!apri(state, 1, s))
            return false;
        VistaCaricamentoMuta vista;
        editors::caricaDizionario(s, stato, vista);
        platform::setProgramFolder(cartella.path());
        return true;
    }
};

void BM_RiscritturaEditor(benchmark::State& state) {
    Riscrittura r;
    if (!r.prepara(state))
        return;
    VistaRiscritturaMuta vista;
    for (auto _ : state)
        editors::riscriviDizionario(r.s, r.stato, vista, [](const QString&) { return true; });
    state.counters["words"] = r.stato.totaleParole;
}

// The generator's way: the writer composes the file from the words and the
// whole-file rewrite puts it on disk.
void BM_ScrittoreDizionario(benchmark::State& state) {
    Riscrittura r;
    if (!r.prepara(state))
        return;
    QList<QByteArray> parole;
    for (const editors::ListaParole& lista : r.stato.liste) {
        for (const QString& parola : lista.parole())
            parole.append(parola.toLatin1());
    }
    for (auto _ : state)
        platform::rewriteFile(shared::nomeDizionario(1), shared::componiDizionario(parole));
    state.counters["words"] = static_cast<double>(parole.size());
}

BENCHMARK(BM_CaricamentoEditor)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaNuda)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiscritturaEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrittoreDizionario)->Unit(benchmark::kMillisecond);

} // namespace

// The yields run the event loop, which needs an application object.
int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv);
}
