// The personal-vocabulary lookup of the opponent and the word check: the
// first lookup, which reads the file, and the later ones, for a vocabulary
// of 9,261 words and one of 50 MB; beside them the line-by-line reading of
// the whole file that every lookup used to do. The peak memory of the first
// lookup comes from a child process.

#include "peak_memory.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "shared/dictionary_file.h"
#include "shared/vocabulary.h"

#include "bench_main.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstring>
#include <utime.h>
#include <vector>

namespace {

// Language 1: 9,261 words; language 2: about 50 MB of words.
constexpr int kPiccolo = 1;
constexpr int kGrande = 2;

QByteArray parola(quint32& seme) {
    seme = seme * 1103515245u + 12345u;
    const int lunghezza = 3 + int((seme >> 16) % 8);
    QByteArray p;
    for (int i = 0; i < lunghezza; ++i) {
        seme = seme * 1103515245u + 12345u;
        p += char('A' + (seme >> 16) % 26);
    }
    return p;
}

struct Cartella {
    QTemporaryDir dir;
    std::vector<QString> presenti[3];

    Cartella() {
        platform::setProgramFolder(dir.path());
        quint32 seme = 1;
        for (const int lingua : {kPiccolo, kGrande}) {
            QByteArray testo;
            for (int n = 0; lingua == kPiccolo ? n < 9261 : testo.size() < (50 << 20); ++n) {
                const QByteArray p = parola(seme);
                testo += p + "\r\n";
                if (n % 997 == 0)
                    presenti[lingua].push_back(QString::fromLatin1(p));
            }
            QFile f(dir.filePath(shared::nomeVocabolario(lingua)));
            f.open(QIODevice::WriteOnly);
            f.write(testo);
        }
        // Lines are held only once the files are older than the steps of
        // the file system's clock.
        QThread::msleep(2100);
    }
};

Cartella& cartella() {
    static Cartella c;
    return c;
}

void BM_PrimaRicerca(benchmark::State& state) {
    const int lingua = static_cast<int>(state.range(0));
    Cartella& c = cartella();
    const QByteArray percorso = QFile::encodeName(c.dir.filePath(shared::nomeVocabolario(lingua)));
    time_t quando = 1'000'000'000;
    for (auto _ : state) {
        // Another modification time: the file reads as changed.
        state.PauseTiming();
        const utimbuf tempi{quando, quando};
        ++quando;
        utime(percorso.constData(), &tempi);
        state.ResumeTiming();
        benchmark::DoNotOptimize(shared::vocabolarioContiene(lingua, c.presenti[lingua][0]));
    }
}

void BM_RicercheSeguenti(benchmark::State& state) {
    const int lingua = static_cast<int>(state.range(0));
    Cartella& c = cartella();
    // A file changed within the last two seconds is read at every lookup.
    QThread::msleep(2100);
    shared::vocabolarioContiene(lingua, QStringLiteral("CASA"));
    size_t i = 0;
    for (auto _ : state) {
        // Words present and words absent in turn.
        const QString& p = c.presenti[lingua][i++ % c.presenti[lingua].size()];
        if (!shared::vocabolarioContiene(lingua, i % 2 ? p : p + QStringLiteral("QQ")) && i % 2)
            state.SkipWithError("a word of the file not found");
    }
}

// What every lookup did before: the whole file line by line, for a word
// that no line holds.
void BM_RigaPerRiga(benchmark::State& state) {
    const int lingua = static_cast<int>(state.range(0));
    cartella();
    for (auto _ : state) {
        const int numero = platform::freeFile();
        platform::openFile(numero, shared::nomeVocabolario(lingua), platform::FileMode::Input);
        bool trovata = false;
        while (!trovata && !platform::atEnd(numero))
            trovata =
                platform::ucase(platform::lineInput(numero)) == QStringLiteral("QQQQQQQQQQQQ");
        platform::closeFile(numero);
        benchmark::DoNotOptimize(trovata);
    }
}

void BM_PiccoMemoriaPrimaRicerca(benchmark::State& state) {
    const int lingua = static_cast<int>(state.range(0));
    Cartella& c = cartella();
    std::optional<PeakFigures> figure;
    for (auto _ : state)
        figure = measurePeak(QString::number(lingua), c.dir.path());
    if (!figure) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    state.counters["first_lookup_ms"] = figure->milliseconds;
    state.counters["peak_MB"] = figure->megabytes;
}

BENCHMARK(BM_PrimaRicerca)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercheSeguenti)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RigaPerRiga)->Arg(kPiccolo)->Arg(kGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiccoMemoriaPrimaRicerca)
    ->Arg(kPiccolo)
    ->Arg(kGrande)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmarkProgram() = QString::fromLocal8Bit(argv[0]);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) {
        QCoreApplication application(argc, argv);
        platform::setProgramFolder(QString::fromLocal8Bit(argv[3]));
        QElapsedTimer timer;
        timer.start();
        shared::vocabolarioContiene(std::atoi(argv[2]), QStringLiteral("CASA"));
        printPeak(timer);
        return 0;
    }
    return runBenchmarks<QCoreApplication>(argc, argv);
}
