#pragma once
// The peak memory of one piece of work, measured in a child process of its
// own: the benchmark runs itself again with "--peak <what> <folder>", and
// the child does the work once and prints its time and peak resident size.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

inline QString& benchmarkProgram() {
    static QString program;
    return program;
}

struct PeakFigures {
    double milliseconds = 0;
    double megabytes = 0;
};

// In the child: prints the figures of the work just done. The peak is the
// process's own high-water mark (the resource usage's maximum would carry
// the parent's over the exec).
inline void printPeak(const QElapsedTimer& timer) {
    const qint64 elapsed = timer.elapsed();
    long peakKb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &peakKb) == 1)
                break;
        std::fclose(status);
    }
    std::printf("%lld %ld\n", static_cast<long long>(elapsed), peakKb);
}

// In the parent: runs the child on `what` and reads its figures.
inline std::optional<PeakFigures> measurePeak(const QString& what, const QString& folder) {
    QProcess child;
    child.start(benchmarkProgram(), {QStringLiteral("--peak"), what, folder});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return std::nullopt;
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
    if (fields.size() != 2)
        return std::nullopt;
    return PeakFigures{fields[0].toDouble(), fields[1].trimmed().toDouble() / 1024.0};
}
