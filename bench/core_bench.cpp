// The model run as the start command computes it, at its largest sizes.
#include <benchmark/benchmark.h>

#include "frequency_response.h"
#include "model_run.h"
#include "model_state.h"

namespace {

void PrepareLargestRun(int systemType)
{
    ApplyModelDefaults();
    ReleaseAllSeries();
    g_systemType = systemType;
    g_totalTime = 400;
    g_diagramKind = 1;
}

void Measure(benchmark::State& state)
{
    double time = 0.0;
    for (auto _ : state) {
        ReleaseAllSeries();
        ComputeModelRun(0.01, time);
        benchmark::DoNotOptimize(g_seriesLoad.Data());
    }
    state.counters["samples"] = g_seriesLoad.Count();
    ReleaseAllSeries();
}

// T = 400 with step 0.01, the defaults otherwise.
void BM_LargestRun(benchmark::State& state)
{
    PrepareLargestRun(static_cast<int>(state.range(0)));
    Measure(state);
}
BENCHMARK(BM_LargestRun)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Strongly over-damped load: the phase sweep runs into its cap.
void BM_LargestRunType4OverDamped(benchmark::State& state)
{
    PrepareLargestRun(4);
    g_mass = 0.1;
    g_stiffness = 0.01;
    g_friction = 10;
    Measure(state);
}
BENCHMARK(BM_LargestRunType4OverDamped)->Unit(benchmark::kMillisecond);

// Light, stiff and heavily damped masses: the Merson step halves below the
// chosen step.
void BM_LargestRunType5Stiff(benchmark::State& state)
{
    PrepareLargestRun(5);
    g_mass = 0.1;
    g_stiffness = 10;
    g_friction = 10;
    g_damperMass = 0.1;
    g_damperStiffness = 10;
    g_damperFriction = 10;
    Measure(state);
}
BENCHMARK(BM_LargestRunType5Stiff)->Unit(benchmark::kMillisecond);

// The phase sweep alone for m = 0.1, k = 0.01, c = 10 (about 1.4·10⁸ points
// without the cap).
void BM_WorstPhaseSweep(benchmark::State& state)
{
    PrepareLargestRun(4);
    g_mass = 0.1;
    g_stiffness = 0.01;
    g_friction = 10;
    g_totalTime = 5;
    double time = 0.0;
    ComputeModelRun(0.1, time);  // derived quantities
    for (auto _ : state) {
        g_seriesPhaseResponse.Release();
        ComputeType4PhaseResponse();
        benchmark::DoNotOptimize(g_seriesPhaseResponse.Data());
    }
    state.counters["points"] = g_seriesPhaseResponse.Count();
    ReleaseAllSeries();
}
BENCHMARK(BM_WorstPhaseSweep)->Unit(benchmark::kMillisecond);

} // namespace
