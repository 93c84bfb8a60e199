// The word-acceptance dialog shown with a word-rules file of 1 MB in one
// line (of words, and of one word without blanks) and one of 50 MB in
// lines: the reading of the rules and the dialog up to its showing. The
// peak memory comes from a child process.

#include "app/ui/app.h"
#include "game/ui/form6.h"
#include "peak_memory.h"
#include "platform/names.h"
#include "shared/word_rules.h"

#include "bench_main.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

enum Regole { kUnaRiga = 0, kUnaParola = 1, kGrandi = 2 };

QString cartellaRegole(int quale) {
    static QTemporaryDir dir[3];
    const QString path = dir[quale].path();
    QFile f(dir[quale].filePath(QString::fromLatin1(shared::kNomeRegole)));
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly);
        if (quale == kUnaRiga) {
            f.write(QByteArray("parola ").repeated(150'000).left(1 << 20));
        } else if (quale == kUnaParola) {
            f.write(QByteArray(1 << 20, 'a'));
        } else {
            const QByteArray riga = QByteArray(78, 'r') + "\r\n";
            for (qint64 n = 0; n < (qint64(50) << 20) / riga.size(); ++n)
                f.write(riga);
        }
    }
    return path;
}

// Builds and shows the dialog, as the word check does, and lets it paint.
void mostraDialogo(const QString& cartella) {
    platform::setProgramFolder(cartella);
    app::App app(cartella);
    auto dialogo = std::make_unique<game::Form6>(app);
    dialogo->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialogo->Text1->document()->characterCount());
}

void BM_LetturaRegole(benchmark::State& state) {
    platform::setProgramFolder(cartellaRegole(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(shared::leggiRegole(QStringLiteral("\r\n")));
}

void BM_DialogoMostrato(benchmark::State& state) {
    const QString cartella = cartellaRegole(static_cast<int>(state.range(0)));
    for (auto _ : state)
        mostraDialogo(cartella);
}

void BM_PiccoMemoriaDialogo(benchmark::State& state) {
    const QString cartella = cartellaRegole(static_cast<int>(state.range(0)));
    std::optional<PeakFigures> figure;
    for (auto _ : state)
        figure = measurePeak(QStringLiteral("dialog"), cartella);
    if (!figure) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    state.counters["shown_ms"] = figure->milliseconds;
    state.counters["peak_MB"] = figure->megabytes;
}

BENCHMARK(BM_LetturaRegole)
    ->Arg(kUnaRiga)
    ->Arg(kUnaParola)
    ->Arg(kGrandi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogoMostrato)
    ->Arg(kUnaRiga)
    ->Arg(kUnaParola)
    ->Arg(kGrandi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiccoMemoriaDialogo)
    ->Arg(kUnaRiga)
    ->Arg(kUnaParola)
    ->Arg(kGrandi)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmarkProgram() = QString::fromLocal8Bit(argv[0]);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) {
        QApplication application(argc, argv);
        QElapsedTimer timer;
        timer.start();
        mostraDialogo(QString::fromLocal8Bit(argv[3]));
        printPeak(timer);
        return 0;
    }
    return runBenchmarks<QApplication>(argc, argv);
}
