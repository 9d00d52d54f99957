#include "core/closed_forms.h"

#include <cmath>
#include <cstddef>

#include "core/free_motion.h"
#include "core/phasor_sequence.h"
#include "core/sample_times.h"

namespace resotron {

namespace {

// The free systems record the position over time and the phase portrait.
double SampleFreeMotion(const FreeMotion& motion, const Parameters& p, double step, double totalTime,
                        RunResult& result)
{
    const SampleTimes times(step, totalTime);
    const std::size_t count = times.Count();
    // The points share no storage with anything else the loop touches.
    SeriesPoint* __restrict const load = result.load.Extend(count);
    SeriesPoint* __restrict const portrait = result.diagram.Extend(count);
    FreeMotionSequence sequence(motion);
    double time = 0.0;
    load[0] = {0.0, p.initialPosition};
    portrait[0] = {p.initialPosition, p.initialVelocity};
    for (std::size_t n = 1; n < count; ++n) {
        time = times.At(n);
        sequence.Advance(time, step);
        const double x = sequence.Position();
        load[n] = {time, x};
        portrait[n] = {x, sequence.Velocity()};
    }
    return time;
}

// The three motion series of a driven load, written in place.
struct DrivenSamples {
    DrivenSamples(RunResult& result, const SampleTimes& times)
        : room(times.Count()),
          load(result.load.Extend(room)),
          natural(result.natural.Extend(room)),
          forced(result.forced.Extend(room))
    {
    }
    void Write(std::size_t i, double t, double naturalPart, double forcedPart)
    {
        // The points share no storage with anything else the loop touches.
        SeriesPoint* __restrict const n = natural;
        SeriesPoint* __restrict const f = forced;
        SeriesPoint* __restrict const l = load;
        n[i] = {t, naturalPart};
        f[i] = {t, forcedPart};
        l[i] = {t, naturalPart + forcedPart};
    }
    static void Finish(RunResult& result, std::size_t count)
    {
        result.load.Truncate(count);
        result.natural.Truncate(count);
        result.forced.Truncate(count);
    }

    const std::size_t room;
    SeriesPoint* const load;
    SeriesPoint* const natural;
    SeriesPoint* const forced;
};

} // namespace

double ComputeFreeMotion(const Parameters& p, double step, double totalTime, RunResult& result)
{
    result.oscillator = DescribeOscillator(p, SystemType::Free);
    // Without damping the free motion is A·cos(ω₀t) + B·sin(ω₀t), B = v₀/ω₀.
    return SampleFreeMotion(FreeMotion(result.oscillator, p.initialPosition, p.initialVelocity), p, step, totalTime,
                            result);
}

double ComputeDampedMotion(const Parameters& p, double step, double totalTime, RunResult& result)
{
    result.oscillator = DescribeOscillator(p, SystemType::Damped);
    const FreeMotion motion(result.oscillator, p.initialPosition, p.initialVelocity);
    return SampleFreeMotion(motion, p, step, totalTime, result);
}

double ComputeDrivenMotion(const Parameters& p, double step, double totalTime, RunResult& result)
{
    result.oscillator = DescribeOscillator(p, SystemType::Driven);
    const double w0 = result.oscillator.naturalFrequency;
    const double h = result.oscillator.forcePerMass;
    const double w = p.driveFrequency;

    // At resonance the forced part grows linearly: h·t·sin(ωt)/(2ω), which
    // starts at 0 with zero velocity, so the natural part carries x₀ and v₀.
    const bool resonant = !(std::fabs(w0 - w) > 1e-8);
    const double amplitude = resonant ? 0.0 : h / (w0 * w0 - w * w);
    const double a = p.initialPosition - amplitude;
    const double b = p.initialVelocity / w0;

    const SampleTimes times(step, totalTime);
    DrivenSamples samples(result, times);
    PhasorSequence own(0.0, w0);
    PhasorSequence drive(0.0, w);
    double time = 0.0;
    samples.natural[0] = {0.0, a};
    samples.forced[0] = {0.0, amplitude};
    samples.load[0] = {0.0, p.initialPosition};
    std::size_t n = 1;
    while (n < samples.room) {
        time = times.At(n);
        own.Advance(time, step);
        drive.Advance(time, step);
        const double natural = a * own.Re() + b * own.Im();
        const double forced = resonant ? h * time * drive.Im() / (2.0 * w) : amplitude * drive.Re();
        samples.Write(n++, time, natural, forced);
    }
    DrivenSamples::Finish(result, n);
    return time;
}

double ComputeDrivenDampedMotion(const Parameters& p, double step, double totalTime, RunResult& result)
{
    result.oscillator = DescribeOscillator(p, SystemType::DrivenDamped);
    const Oscillator& oscillator = result.oscillator;
    const double w = p.driveFrequency;

    // Steady state Re(K(iω)·e^{iωt}) = Ap·cos(ωt) + Bp·sin(ωt) with Ap = Re K,
    // Bp = −Im K; δ ≥ 0.0001 keeps K finite.
    const Oscillator::Complex k = oscillator.TransferFunction(w);
    const double ap = k.re;
    const double bp = -k.im;

    // The natural part is the free motion that makes up the difference
    // between the initial state and the steady state's at t = 0.
    const FreeMotion natural(oscillator, p.initialPosition - ap, p.initialVelocity - w * bp);

    const SampleTimes times(step, totalTime);
    DrivenSamples samples(result, times);
    FreeMotionSequence free(natural);
    PhasorSequence drive(0.0, w);
    double time = 0.0;
    samples.load[0] = {0.0, p.initialPosition};
    samples.natural[0] = {0.0, p.initialPosition - ap};
    samples.forced[0] = {0.0, ap};
    std::size_t n = 1;
    while (n < samples.room) {
        time = times.At(n);
        free.Advance(time, step);
        drive.Advance(time, step);
        samples.Write(n++, time, free.Position(), ap * drive.Re() + bp * drive.Im());
    }
    DrivenSamples::Finish(result, n);
    return time;
}

} // namespace resotron
