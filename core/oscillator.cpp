/*
 * Describes an oscillator from its physical parameters, or straight from ω₀ and δ. SetSingleMass
 * fills in the single-mass frequencies and natural modes. For a dynamic damper, DescribeOscillator
 * then replaces the modes with the roots from DamperNaturalRoots and sets the tuning and fastest
 * own frequencies. The methods read these fields: the slowest decay comes from the modes, and the
 * load response comes from the damper's response or from TransferFunction.
 */
#include "core/oscillator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/damper_response.h"

namespace resotron {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool HasFriction(SystemType system)
{
    // Only these three types have friction; every other type gets δ = 0.
    return system == SystemType::Damped || system == SystemType::DrivenDamped || system == SystemType::DynamicDamper;
}

bool IsDriven(SystemType system)
{
    return system == SystemType::Driven || system == SystemType::DrivenDamped || system == SystemType::DynamicDamper;
}

// ω² of the faster normal mode of the load (m, k to the frame) coupled by k₂
// to the damper mass m₂: the larger eigenvalue of M⁻¹K.
double UpperModeSquared(const Parameters& p)
{
    const double a = (p.stiffness + p.damperStiffness) / p.mass;
    const double d = p.damperStiffness / p.damperMass;
    const double coupling = p.damperStiffness * p.damperStiffness / (p.mass * p.damperMass);
    const double half = 0.5 * (a - d);
    // Larger root of the 2×2 eigenproblem. For m = m₂ = k = k₂ = 1: a = 2, d = 1, coupling = 1,
    // half = 0.5, so ω² = 1.5 + √1.25 ≈ 2.618.
    return 0.5 * (a + d) + std::sqrt(half * half + coupling);
}

// A non-positive or non-finite square gives 0 rather than NaN.
double FrequencyOf(double squared) { return squared > 0.0 && std::isfinite(squared) ? std::sqrt(squared) : 0.0; }

// ω₀, δ and what follows from them alone; `stiffnessPerMass` is ω₀² as k/m.
void SetSingleMass(Oscillator& o, double stiffnessPerMass, double w0, double delta)
{
    o.naturalFrequency = w0;
    o.dampingFactor = delta;
    o.dampingRatio = delta / w0;
    const double w0Squared = w0 * w0;
    const double deltaSquared = delta * delta;
    o.modeCount = 0;
    // Underdamped: one oscillating mode. For ω₀ = 5 and δ = 3 it decays at 3 and turns at √(25−9)
    // = 4.
    if (deltaSquared < w0Squared) {
        o.dampedFrequency = std::sqrt(w0Squared - deltaSquared);
        o.modes[0] = {delta, o.dampedFrequency};
        o.modeCount = 1;
    } else {
        // Critical damping gives a damped frequency of 0; overdamping gives NaN. Both leave two
        // non-oscillating modes decaying at δ ∓ √(δ²−ω₀²), and at critical damping these two are
        // equal.
        o.dampedFrequency = deltaSquared > w0Squared ? kNaN : 0.0;
        const double spread = std::sqrt(deltaSquared - w0Squared);
        o.modes[0] = {delta - spread, 0.0};
        o.modes[1] = {delta + spread, 0.0};
        o.modeCount = 2;
    }
    // The amplitude peak lies at √(k/m − 2δ²); it is NaN once 2δ² reaches k/m, where no peak
    // exists.
    const double resonanceSquared = stiffnessPerMass - 2.0 * deltaSquared;
    o.resonanceFrequency = resonanceSquared > 0.0 ? std::sqrt(resonanceSquared) : kNaN;
    o.tuningFrequency = kNaN;
    o.fastestOwnFrequency = FrequencyOf(stiffnessPerMass);
}

} // namespace

Oscillator DescribeOscillator(const Parameters& p, SystemType system)
{
    Oscillator o;
    o.system = system;
    o.parameters = p;
    const double stiffnessPerMass = p.stiffness / p.mass;
    // δ is the friction divided by twice the mass.
    SetSingleMass(o, stiffnessPerMass, std::sqrt(stiffnessPerMass), HasFriction(system) ? p.friction / (2.0 * p.mass) : 0.0);
    o.forcePerMass = IsDriven(system) ? p.forceAmplitude / p.mass : 0.0;
    if (system == SystemType::DynamicDamper) {
        o.tuningFrequency = std::sqrt(p.damperStiffness / p.damperMass);
        o.fastestOwnFrequency = FrequencyOf(UpperModeSquared(p));
        // Of each conjugate pair of roots only the one with non-negative imaginary part is stored:
        // its decay is −Re and its frequency is Im.
        o.modeCount = 0;
        for (const std::complex<double>& root : DamperNaturalRoots(p))
            if (root.imag() >= 0.0)
                o.modes[static_cast<std::size_t>(o.modeCount++)] = {-root.real(), root.imag()};
    }
    return o;
}

Oscillator SingleMassOscillator(double naturalFrequency, double dampingFactor, double forcePerMass)
{
    Oscillator o;
    // The system type follows from δ alone: Driven when δ is zero or less.
    o.system = dampingFactor > 0.0 ? SystemType::DrivenDamped : SystemType::Driven;
    SetSingleMass(o, naturalFrequency * naturalFrequency, naturalFrequency, dampingFactor);
    o.forcePerMass = forcePerMass;
    return o;
}

double Oscillator::SlowestDecayRate() const
{
    // Infinity when there are no modes.
    double rate = std::numeric_limits<double>::infinity();
    for (const NaturalMode& mode : NaturalModes())
        rate = std::min(rate, mode.decay);
    return rate;
}

std::complex<double> Oscillator::LoadResponse(double w) const
{
    if (system == SystemType::DynamicDamper)
        return DamperLoadResponseAt(parameters, w);
    const Complex k = TransferFunction(w);
    return {k.re, k.im};
}

} // namespace resotron
