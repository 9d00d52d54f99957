#include "core/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/damper_response.h"

namespace resotron {

namespace {

using Complex = Oscillator::Complex;

// The sweep ends at the first phase within this distance of kPhaseEnd.
constexpr double kPhaseEnd = -3.14;
constexpr double kPhaseTolerance = 0.05;

// Where the phase, falling from 0 towards −π, reaches kPhaseEnd + kPhaseTolerance.
// Above ω₀ the phase is −π + atan(2δw / (w² − ω₀²)).
double PhaseEndFrequency(const Oscillator& oscillator)
{
    const double w0 = oscillator.naturalFrequency;
    const double delta = oscillator.dampingFactor;
    const double t = std::tan(std::numbers::pi + kPhaseEnd + kPhaseTolerance);
    return (delta + std::sqrt(delta * delta + t * t * w0 * w0)) / t;
}

} // namespace

void ComputeUndampedAmplitudeResponse(const Oscillator& oscillator, Series& out)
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

void ComputeAmplitudeResponse(const Oscillator& oscillator, Series& out)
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

void ComputePhaseResponse(const Oscillator& oscillator, Series& out)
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

void ComputeNyquist(const Oscillator& oscillator, Series& out)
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

void ComputeDamperAmplitudeResponse(const Oscillator& damper, Series& out)
{
    const double nu = damper.tuningFrequency;  // the damper's own frequency
    const double end = 10.0 * nu;
    if (end <= 0.0)
        return;
    const double step = 0.02 * nu;
    double w = 0.0;
    do {
        out.Append(w, std::abs(DamperLoadResponseAt(damper.parameters, w)));
        w += step;
    } while (w < end);
}

SeriesPoint CharacteristicAt(const Oscillator& oscillator, DiagramKind kind, double w)
{
    if (oscillator.system == SystemType::DynamicDamper)
        return {w, std::abs(DamperLoadResponseAt(oscillator.parameters, w))};
    switch (kind) {
    case DiagramKind::Phase: return {w, oscillator.Phase(w)};
    case DiagramKind::Nyquist: {
        const Complex k = oscillator.TransferFunction(w);
        return {k.re, k.im};
    }
    case DiagramKind::Amplitude: break;
    }
    return {w, oscillator.Magnitude(w)};
}

bool ContinueCharacteristic(const Oscillator& oscillator, DiagramKind kind, const Series& series, double w,
                            Series& out)
{
    const int n = series.Count();
    const double last = series[static_cast<std::size_t>(n - 1)].first;
    if (!(w > last) || !std::isfinite(w))
        return false;
    // On a little past the dot, which then sits on the line, not at its end.
    const double end = 1.03 * w;
    const double spacing = std::max(last - series[static_cast<std::size_t>(n - 2)].first,
                                    (end - last) / kMostContinuedPoints);
    out.Clear();
    out.Reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>((end - last) / spacing) + 3);
    for (int i = 0; i < n; ++i)
        out.Append(series[static_cast<std::size_t>(i)].first, series[static_cast<std::size_t>(i)].second);
    const auto append = [&](double x) {
        const SeriesPoint p = CharacteristicAt(oscillator, kind, x);
        out.Append(p.first, p.second);
    };
    bool passedTheDot = false;
    for (int i = 1; last + i * spacing < end; ++i) {
        const double x = last + i * spacing;
        // The drive frequency itself is one of the points.
        if (!passedTheDot && x >= w) {
            append(w);
            passedTheDot = true;
        }
        append(x);
    }
    if (!passedTheDot)
        append(w);
    append(end);
    return true;
}

} // namespace resotron
