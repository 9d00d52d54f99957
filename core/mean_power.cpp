#include "core/mean_power.h"

#include <cmath>
#include <complex>
#include <cstddef>

#include "core/damper_response.h"
#include "core/frequency_response.h"
#include "core/series.h"

namespace resotron {

namespace {

double DrivePower(const Oscillator& oscillator, double w) { return MeanPowerAt(oscillator, w).drive; }

// The most golden-section or bisection steps: each narrows by at least 0.618,
// so this ends far below the rounding of any bracket.
constexpr int kMostSteps = 200;

// The maximum of the drive's power within [a, b], which holds one peak.
double PeakWithin(const Oscillator& oscillator, double a, double b)
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double pc = DrivePower(oscillator, c);
    double pd = DrivePower(oscillator, d);
    for (int i = 0; i < kMostSteps && c < d; ++i) {
        if (pc >= pd) {
            b = d;
            d = c;
            pd = pc;
            c = b - ratio * (b - a);
            pc = DrivePower(oscillator, c);
        } else {
            a = c;
            c = d;
            pc = pd;
            d = a + ratio * (b - a);
            pd = DrivePower(oscillator, d);
        }
    }
    return pc >= pd ? c : d;
}

// Where the drive's power crosses `level` between `inside` (above it) and
// `outside` (below it), to the last bit.
double Crossing(const Oscillator& oscillator, double inside, double outside, double level)
{
    for (int i = 0; i < kMostSteps; ++i) {
        const double middle = inside + (outside - inside) / 2.0;
        if (middle == inside || middle == outside)
            break;
        (DrivePower(oscillator, middle) >= level ? inside : outside) = middle;
    }
    return inside + (outside - inside) / 2.0;
}

} // namespace

PowerPoint MeanPowerAt(const Oscillator& oscillator, double w)
{
    const Parameters& p = oscillator.parameters;
    const double force = oscillator.forcePerMass * p.mass;
    PowerPoint point{w, 0.0, 0.0, 0.0};
    if (oscillator.system == SystemType::DynamicDamper) {
        const DamperSteadyState steady = DamperSteadyStateAt(p, w);
        point.drive = -0.5 * force * w * steady.load.imag() + 0.0;  // no −0 at rest
        point.loadFriction = 0.5 * p.friction * w * w * std::norm(steady.load);
        point.damperFriction = 0.5 * p.damperFriction * w * w * std::norm(steady.damper);
        return point;
    }
    const Oscillator::Complex k = oscillator.TransferFunction(w);
    const double friction = oscillator.LoadFriction();
    point.drive = -0.5 * force * w * k.im + 0.0;  // no −0 at rest
    point.loadFriction = 0.5 * friction * w * w * (k.re * k.re + k.im * k.im);
    return point;
}

SteadyEnergy SteadyEnergyAt(const Oscillator& oscillator, double w)
{
    SteadyEnergy steady;
    if (!(oscillator.forcePerMass > 0.0))
        return steady;
    const Parameters& p = oscillator.parameters;
    // The mean of cos² and of sin² over a period is ½: each of T and U holds
    // on average half its peak, ¼·m·ω²·|X|² and ¼·k·|X|².
    const auto spring = [](double stiffness, std::complex<double> stretch) { return 0.25 * stiffness * std::norm(stretch); };
    if (oscillator.system == SystemType::DynamicDamper) {
        const DamperSteadyState s = DamperSteadyStateAt(p, w);
        steady.stored = spring(p.mass * w * w, s.load) + spring(p.damperMass * w * w, s.damper) + spring(p.stiffness, s.load) +
                        spring(p.damperStiffness, s.damper - s.load);
    } else {
        const Oscillator::Complex k = oscillator.TransferFunction(w);
        const std::complex<double> x(k.re, k.im);
        steady.stored = spring(p.mass * w * w, x) + spring(p.stiffness, x);
    }
    steady.meanPower = MeanPowerAt(oscillator, w).drive;
    if (!std::isfinite(steady.stored) || !std::isfinite(steady.meanPower)) {
        steady = {};
        return steady;
    }
    if (steady.meanPower > 0.0)
        steady.quality = w * steady.stored / steady.meanPower;
    return steady;
}

PowerResponse ComputePowerResponse(const Oscillator& oscillator)
{
    PowerResponse response;
    if (!(oscillator.forcePerMass > 0.0))
        return response;
    const bool damper = oscillator.system == SystemType::DynamicDamper;
    Series amplitude;
    if (damper) {
        ComputeDamperAmplitudeResponse(oscillator, amplitude);
    } else if (oscillator.dampingFactor > 0.0) {
        ComputeAmplitudeResponse(oscillator, amplitude);
    } else {
        // Zero at every frequency the characteristic shows: it leaves ω₀ out.
        ComputeUndampedAmplitudeResponse(oscillator, amplitude);
        response.kind = PowerKind::UnboundedAtResonance;
        for (int i = 0; i < amplitude.Count(); ++i)
            response.points.push_back({amplitude[i].first, 0.0, 0.0, 0.0});
        return response;
    }
    response.kind = PowerKind::Finite;
    const int count = amplitude.Count();
    for (int i = 0; i < count; ++i)
        response.points.push_back(MeanPowerAt(oscillator, amplitude[i].first));
    if (oscillator.dampingFactor > 0.0 && !damper)
        response.dampingQuality = oscillator.naturalFrequency / (2.0 * oscillator.dampingFactor);
    if (count < 2)
        return response;

    // The highest sample, then the peak between its neighbours.
    int top = 0;
    for (int i = 1; i < count; ++i)
        if (response.points[i].drive > response.points[top].drive)
            top = i;
    const double from = response.points[top > 0 ? top - 1 : 0].frequency;
    const double to = response.points[top + 1 < count ? top + 1 : top].frequency;
    const double peak = PeakWithin(oscillator, from, to);
    response.peakFrequency = peak;
    response.peakPower = DrivePower(oscillator, peak);
    const double half = response.peakPower / 2.0;

    // Below the peak the power falls to 0 at rest; above it, past the last
    // sample where the characteristic ends short of the upper point.
    int below = top;
    while (below > 0 && !(response.points[below].drive < half))
        --below;
    if (response.points[below].drive < half)
        response.lowerHalfPower = Crossing(oscillator, peak, response.points[below].frequency, half);
    int above = top;
    while (above + 1 < count && !(response.points[above].drive < half))
        ++above;
    double outside = response.points[above].frequency;
    for (int doubling = 0; doubling < 64 && !(DrivePower(oscillator, outside) < half); ++doubling)
        outside *= 2.0;
    if (DrivePower(oscillator, outside) < half && outside > peak)
        response.upperHalfPower = Crossing(oscillator, peak, outside, half);
    response.width = response.upperHalfPower - response.lowerHalfPower;
    response.widthQuality = oscillator.naturalFrequency / response.width;
    return response;
}

} // namespace resotron
