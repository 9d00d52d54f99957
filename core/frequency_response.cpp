#include "frequency_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "damper_response.h"
namespace {

using Complex = DrivenOscillator::Complex;

// The sweep ends at the first phase within this distance of kPhaseEnd.
constexpr double kPhaseEnd = -3.14;
constexpr double kPhaseTolerance = 0.05;

// Where the phase, falling from 0 towards −π, reaches kPhaseEnd + kPhaseTolerance.
// Above ω₀ the phase is −π + atan(2δw / (w² − ω₀²)).
double PhaseEndFrequency(const DrivenOscillator& oscillator)
{
    const double w0 = oscillator.naturalFrequency;
    const double delta = oscillator.dampingFactor;
    const double t = std::tan(std::numbers::pi + kPhaseEnd + kPhaseTolerance);
    return (delta + std::sqrt(delta * delta + t * t * w0 * w0)) / t;
}

} // namespace

void ComputeUndampedAmplitudeResponse(const DrivenOscillator& oscillator, Series& out)
{
    const double w0 = oscillator.naturalFrequency;
    const double end = 3.0 * w0;
    if (end <= 0.0)
        return;
    const double step = 0.03 * w0;
    double w = 0.0;
    do {
        // δ = 0 here: |K| = h/|ω₀² − ω²|.
        const double amplitude = oscillator.Magnitude(w);
        if (amplitude < 300.0)
            out.Append(w, amplitude);
        w += step;
    } while (w < end);
}

void ComputeAmplitudeResponse(const DrivenOscillator& oscillator, Series& out)
{
    const double w0 = oscillator.naturalFrequency;
    const double end = 3.0 * w0;
    if (end <= 0.0)
        return;
    const double step = 0.02 * w0;
    double w = 0.0;
    do {
        out.Append(w, oscillator.Magnitude(w));
        w += step;
    } while (w < end);
}

void ComputePhaseResponse(const DrivenOscillator& oscillator, Series& out)
{
    // A slowly turning phase keeps the step coarse, a fast one makes it fine.
    double u = 0.1;
    do {
        u = u * (2.0 / 3.0);
    } while (std::fabs(oscillator.Phase(u)) > 0.1);
    double step = 0.2 * u;

    // A strongly over-damped load turns slowly near −π while its step is
    // fine: widen the step so that the end is still reached within the cap,
    // with a few points to spare for rounding.
    const double end = PhaseEndFrequency(oscillator);
    if (end / step + 2.0 > kMaxPhasePoints)
        step = end / (kMaxPhasePoints - 10);
    out.Reserve(static_cast<std::size_t>(end / step) + 3);

    double w = 0.0;
    double phase = 0.0;
    do {
        phase = oscillator.Phase(w);
        out.Append(w, phase);
        w += step;
    } while (std::fabs(phase - kPhaseEnd) > kPhaseTolerance && out.Count() < kMaxPhasePoints);
}

void ComputeNyquist(const DrivenOscillator& oscillator, Series& out)
{
    // The curve ends where |K| is small against both 0.1 and the static
    // gain, so a system of low gain still draws its whole curve.
    const double bound = std::min(0.1, oscillator.Magnitude(0.0) / 30.0);
    // |K| > bound while the denominator's norm stays below (h/bound)²; with
    // a margin far above the rounding, that cheap test settles every
    // frequency but those next to the end, where the modulus decides.
    const double ratio = oscillator.forcePerMass / bound;
    const double surelyAbove = ratio * ratio * (1.0 - 1e-9);
    double top = 0.0;
    for (;;) {
        top += 0.01;
        if (oscillator.DenominatorNorm(top) < surelyAbove)
            continue;
        const Complex k = oscillator.TransferFunction(top);
        if (!(std::hypot(k.re, k.im) > bound))
            break;
    }

    const double step = top * 0.001;
    double w = 0.0;
    do {
        const Complex k = oscillator.TransferFunction(w);
        out.Append(k.re, k.im);
        w += step;
    } while (w < top);
    out.Append(0.0, 0.0);
}

void ComputeDamperAmplitudeResponse(const Parameters& p, Series& out)
{
    const double nu = std::sqrt(p.damperStiffness / p.damperMass);  // the damper's own frequency
    const double end = 10.0 * nu;
    if (end <= 0.0)
        return;
    const double step = 0.02 * nu;
    double w = 0.0;
    do {
        out.Append(w, std::abs(DamperLoadResponseAt(p, w)));
        w += step;
    } while (w < end);
}
