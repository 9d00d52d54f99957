// The live experiment's core: a knob turned and the next frame's samples,
// and an hour of model time advanced sample by sample with the heap the
// motion holds measured before and after.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include "core/piecewise_motion.h"

using namespace resotron;

namespace {

// One frame of the window: 0.1 s of model time at the finest step, 0.01.
constexpr double kFrame = 0.1;
constexpr double kSampleStep = 0.01;

Parameters Defaults(SystemType system)
{
    Parameters p;
    if (system == SystemType::DynamicDamper)
        p.damperFriction = 0.5;
    return p;
}

void BM_ChangeAndNextFrame(benchmark::State& state)
{
    const auto system = static_cast<SystemType>(state.range(0));
    PiecewiseMotion motion(system, Defaults(system), kSampleStep);
    motion.AdvanceTo(100.0);
    Parameters knob = motion.parameters();
    double sum = 0.0;
    bool high = false;
    for (auto _ : state) {
        high = !high;
        knob.driveFrequency = high ? 1.6 : 0.9;
        knob.friction = high ? 0.4 : 0.3;
        motion.Change(knob);
        const double from = motion.Time();
        for (int i = 1; i <= static_cast<int>(kFrame / kSampleStep + 0.5); ++i) {
            motion.AdvanceTo(from + i * kSampleStep);
            sum += motion.State().position;
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ChangeAndNextFrame)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

// An hour at a 0.05 s step with a knob turned every minute; the heap in use
// is the same after it as before.
void BM_HourIncremental(benchmark::State& state)
{
    const auto system = static_cast<SystemType>(state.range(0));
    double growth = 0.0;
    double sum = 0.0;
    for (auto _ : state) {
        const auto before = mallinfo2().uordblks;
        PiecewiseMotion motion(system, Defaults(system), 0.05);
        Parameters knob = motion.parameters();
        for (int i = 1; i <= 72000; ++i) {
            if (i % 1200 == 0) {
                knob.driveFrequency = 0.5 + (i / 1200 % 7) * 0.25;
                motion.Change(knob);
            }
            motion.AdvanceTo(i * 0.05);
            sum += motion.State().position;
        }
        growth = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["heap_growth_bytes"] = growth;
    state.counters["motion_bytes"] = sizeof(PiecewiseMotion);
}
BENCHMARK(BM_HourIncremental)->DenseRange(2, 5)->Unit(benchmark::kMillisecond);

} // namespace
