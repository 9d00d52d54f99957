// The resonance sweep against its goal: 40 drive frequencies of the driven
// damped oscillator and of the damper taken within 1 s on this machine, with
// the interface thread never held for more than 50 ms meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <benchmark/benchmark.h>

#include "core/compute_run.h"
#include "core/frequency_sweep.h"
#include "core/motion_measurement.h"
#include "session/sweep_runner.h"

using namespace resotron;

namespace {

Parameters Defaults() { return Parameters{}; }

// The longest gap between ticks of a 1 ms timer on the interface thread while
// the sweep runs: how long the interface would not answer.
struct StallMeter {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;

    StallMeter()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            worst = std::max(worst, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
};

// The sweep as the program takes it: the runner's pool, its signals through
// the event loop, each run as long as its transient asks (at most 400 s).
void BM_Sweep(benchmark::State& state, SystemType system)
{
    const Parameters p = Defaults();
    const SweepRange range = DefaultSweepRange(p, system);
    SweepRunner runner;
    qint64 worstStall = 0;
    double modelSeconds = 0.0;
    for (const double w : SweepFrequencies(range))
        modelSeconds += SweepRunTime(p, system, w);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&runner, &SweepRunner::ended, &loop, &QEventLoop::quit);
        StallMeter meter;
        runner.Start(system, p, 0.05, range);
        loop.exec();
        worstStall = std::max(worstStall, meter.worst);
    }
    state.counters["worst_stall_ms"] = static_cast<double>(worstStall) / 1e6;
    state.counters["mean_run_s"] = modelSeconds / range.count;
}

// The bound of the goal: every one of the 40 runs a full 400 s, computed and
// fitted on the same pool.
void BM_SweepOfFullLengthRuns(benchmark::State& state, SystemType system)
{
    const Parameters p = Defaults();
    const std::vector<double> frequencies = SweepFrequencies(DefaultSweepRange(p, system));
    QThreadPool pool;
    for (auto _ : state) {
        const std::vector<double> amplitudes = QtConcurrent::blockingMapped(&pool, frequencies, [&p, system](double w) {
            Parameters driven = p;
            driven.driveFrequency = w;
            const RunResult run = ComputeRun(driven, {system, 0.05, kMaxSweepRunTime, DiagramKind::Amplitude});
            const auto fit = FitSinusoid(run.load, w, 200.0, 400.0);
            return fit ? fit->amplitude : 0.0;
        });
        benchmark::DoNotOptimize(amplitudes.data());
    }
}

BENCHMARK_CAPTURE(BM_Sweep, DrivenDamped, SystemType::DrivenDamped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sweep, Damper, SystemType::DynamicDamper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SweepOfFullLengthRuns, DrivenDamped, SystemType::DrivenDamped)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SweepOfFullLengthRuns, Damper, SystemType::DynamicDamper)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
