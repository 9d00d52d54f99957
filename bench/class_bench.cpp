// A class's variants made by resotron-calc --variants: 1 000 variants of the
// damper with four questions, every file written, against the goal of a
// second.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/calc_run.h"

using namespace resotron;

namespace {

// Each timed round runs the calculator in-process with 1000 variants from seed 2026 on system 5,
// varying four parameters over the given ranges and asking four quantities, and sends both of its
// output streams to /dev/null.
void BM_ThousandDamperVariants(benchmark::State& state)
{
    QTemporaryDir scratch;
    std::FILE* sink = std::fopen("/dev/null", "w");
    int round = 0;
    for (auto _ : state) {
        // The pre-incremented counter gives every round its own subfolder (1, 2, …), so no round
        // writes into a folder that is still being removed.
        const std::string folder = QDir(scratch.path()).filePath(QString::number(++round)).toStdString();
        const std::vector<std::string> words{"resotron-calc", "--variants", "1000", "--seed", "2026", "--system", "5",
                                             "--vary", "mass=0.3..3,damper-mass=0.5..5,damper-stiffness=0.05..2,damper-friction=0..0.5",
                                             "--ask", "steadyAmplitude,phaseLag,tuningFrequency,damperAmplitude",
                                             "--out", folder};
        // These pointers point into the strings of `words`, which stays alive through the RunCalc
        // call below.
        std::vector<const char*> argv;
        for (const std::string& word : words)
            argv.push_back(word.c_str());
        // A nonzero exit status marks the benchmark as failed and ends the loop.
        if (RunCalc(static_cast<int>(argv.size()), argv.data(), sink, sink) != 0) {
            state.SkipWithError("resotron-calc --variants failed");
            break;
        }
        // Removing the written files is left out of the measured time.
        state.PauseTiming();
        QDir(QString::fromStdString(folder)).removeRecursively();
        state.ResumeTiming();
    }
    std::fclose(sink);
}
// The benchmark always takes five rounds, measured in wall-clock time rather than this thread's
// CPU time.
BENCHMARK(BM_ThousandDamperVariants)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
