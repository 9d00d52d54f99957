// The model run as the start command computes it, at its largest sizes.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "core/compute_run.h"
#include "core/damper_run.h"
#include "core/merson.h"
#include "core/run_energy.h"
#include "core/frequency_response.h"

using namespace resotron;

namespace {

// T = 400 with step 0.01, the defaults otherwise.
RunSettings LargestRun(SystemType system) { return {system, 0.01, 400.0, DiagramKind::Amplitude}; }

// Runs into one result, as the controller does between runs.
void Measure(benchmark::State& state, const Parameters& parameters, const RunSettings& settings)
{
    RunResult result;
    for (auto _ : state) {
        ComputeRun(parameters, settings, result);
        benchmark::DoNotOptimize(result.load.Data());
    }
    state.counters["samples"] = result.load.Count();
}

void BM_LargestRun(benchmark::State& state)
{
    Measure(state, Parameters{}, LargestRun(static_cast<SystemType>(state.range(0))));
}
BENCHMARK(BM_LargestRun)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// A fresh result every time: the storage is allocated anew.
void BM_LargestRunFreshResult(benchmark::State& state)
{
    const RunSettings settings = LargestRun(static_cast<SystemType>(state.range(0)));
    for (auto _ : state) {
        const RunResult result = ComputeRun(Parameters{}, settings);
        benchmark::DoNotOptimize(result.load.Data());
    }
}
BENCHMARK(BM_LargestRunFreshResult)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Strongly over-damped load: the phase sweep runs into its cap.
void BM_LargestRunType4OverDamped(benchmark::State& state)
{
    Parameters p;
    p.mass = 0.1;
    p.stiffness = 0.01;
    p.friction = 10;
    Measure(state, p, LargestRun(SystemType::DrivenDamped));
}
BENCHMARK(BM_LargestRunType4OverDamped)->Unit(benchmark::kMillisecond);

// Light, stiff and heavily damped masses: the Merson step halves below the
// chosen step.
void BM_LargestRunType5Stiff(benchmark::State& state)
{
    Parameters p;
    p.mass = 0.1;
    p.stiffness = 10;
    p.friction = 10;
    p.damperMass = 0.1;
    p.damperStiffness = 10;
    p.damperFriction = 10;
    Measure(state, p, LargestRun(SystemType::DynamicDamper));
}
BENCHMARK(BM_LargestRunType5Stiff)->Unit(benchmark::kMillisecond);

// The energy of the largest run, computed from it on demand (the damper's
// integrals are part of its run above; this assembles T, U and E).
void BM_LargestRunEnergy(benchmark::State& state)
{
    const RunResult run = ComputeRun(Parameters{}, LargestRun(static_cast<SystemType>(state.range(0))));
    RunEnergy energy;
    for (auto _ : state) {
        ComputeRunEnergy(run, energy);
        benchmark::DoNotOptimize(energy.samples.data());
    }
    state.counters["samples"] = static_cast<double>(energy.samples.size());
}
BENCHMARK(BM_LargestRunEnergy)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The damper's largest run as its integration was before it carried the
// drive's work and the friction's loss: the four values alone, on the same
// steps, recording the same samples. BM_LargestDamperMotionWithEnergy
// against this is what the two integrals cost.
void BM_LargestDamperMotionAlone(benchmark::State& state)
{
    const Parameters p;
    const RunSettings settings = LargestRun(SystemType::DynamicDamper);
    Series load, velocity, damper;
    for (auto _ : state) {
        for (Series* s : {&load, &velocity, &damper}) {
            s->Clear();
            s->Reserve(static_cast<std::size_t>(settings.totalTime / 0.01) + 2);
        }
        DamperEquations equations(p);
        double y[4] = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity};
        load.Append(0.0, y[0]);
        velocity.Append(0.0, y[1]);
        damper.Append(0.0, y[2]);
        double tau = 0.01;
        double h = std::min(0.1, settings.step);
        double recorded = 0.0;
        while (tau <= settings.totalTime) {
            const double x1 = y[0];
            const double v1 = y[1];
            const double x2 = y[2];
            const double taken = MersonStep(equations, y, h, tau);
            h = std::min(h, settings.step);
            if (recorded + 0.01 < tau) {
                load.Append(tau, x1);
                velocity.Append(tau, v1);
                damper.Append(tau, x2);
                recorded = tau;
            }
            tau += taken;
        }
        benchmark::DoNotOptimize(load.Data());
    }
    state.counters["samples"] = load.Count();
}
BENCHMARK(BM_LargestDamperMotionAlone)->Unit(benchmark::kMillisecond);

// The same integration as the run makes it, with the two integrals.
void BM_LargestDamperMotionWithEnergy(benchmark::State& state)
{
    const RunSettings settings = LargestRun(SystemType::DynamicDamper);
    RunResult result;
    for (auto _ : state) {
        for (Series* s : {&result.load, &result.loadVelocity, &result.damper, &result.damperVelocity, &result.driveWork,
                          &result.dissipated})
            s->Clear();
        ComputeDamperRun(Parameters{}, settings.step, settings.totalTime, result);
        benchmark::DoNotOptimize(result.load.Data());
    }
    state.counters["samples"] = result.load.Count();
}
BENCHMARK(BM_LargestDamperMotionWithEnergy)->Unit(benchmark::kMillisecond);

// The characteristics alone, for the defaults.
const Oscillator kDefaultOscillator = SingleMassOscillator(1.4142135623730951, 0.3, 6.0);

template <void (*Sweep)(const Oscillator&, Series&)>
void BM_Characteristic(benchmark::State& state)
{
    Series out;
    for (auto _ : state) {
        out.Clear();
        Sweep(kDefaultOscillator, out);
        benchmark::DoNotOptimize(out.Data());
    }
    state.counters["points"] = out.Count();
}
BENCHMARK(BM_Characteristic<ComputeAmplitudeResponse>)->Name("BM_AmplitudeResponse")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Characteristic<ComputePhaseResponse>)->Name("BM_PhaseResponse")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Characteristic<ComputeNyquist>)->Name("BM_Nyquist")->Unit(benchmark::kMicrosecond);

void BM_DamperAmplitudeResponse(benchmark::State& state)
{
    Series out;
    const Oscillator damper = DescribeOscillator(Parameters{}, SystemType::DynamicDamper);
    for (auto _ : state) {
        out.Clear();
        ComputeDamperAmplitudeResponse(damper, out);
        benchmark::DoNotOptimize(out.Data());
    }
    state.counters["points"] = out.Count();
}
BENCHMARK(BM_DamperAmplitudeResponse)->Unit(benchmark::kMicrosecond);

// The phase sweep alone for m = 0.1, k = 0.01, c = 10 (about 1.4·10⁸ points
// without the cap).
void BM_WorstPhaseSweep(benchmark::State& state)
{
    // ω₀ = √(k/m), δ = c/(2m), h = F₀/m with the default force.
    const Oscillator oscillator = SingleMassOscillator(std::sqrt(0.01 / 0.1), 10 / (2 * 0.1), 3.0 / 0.1);
    Series out;
    for (auto _ : state) {
        out.Clear();
        ComputePhaseResponse(oscillator, out);
        benchmark::DoNotOptimize(out.Data());
    }
    state.counters["points"] = out.Count();
}
BENCHMARK(BM_WorstPhaseSweep)->Unit(benchmark::kMillisecond);

} // namespace
