// Start-up of the game from the staged program folder up to its main window
// shown: fonts, settings, the dictionary index, the design and the covered
// board, then the events that paint it.

#include "app/ui/app.h"
#include "game/ui/form1.h"
#include "platform/errors.h"
#include "platform/names.h"
#include "platform/ui/fonts.h"

#include "bench_main.h"
#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_AvvioFinestra(benchmark::State& state) {
    const QString cartella = QStringLiteral(VERBAGORA_STAGE_DIR);
    QDir::setCurrent(cartella);
    platform::setProgramFolder(cartella);
    platform::registerFonts(cartella);
    for (auto _ : state) {
        auto app = std::make_unique<app::App>(cartella);
        app->form1().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(app->principale()->isVisible());
        state.PauseTiming();
        app.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AvvioFinestra)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
