#pragma once
// The main() of every benchmark: the Qt application that the program's
// yields and windows need, then Google Benchmark over the command line.

#include <benchmark/benchmark.h>

template <class Application> int runBenchmarks(int argc, char** argv) {
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
