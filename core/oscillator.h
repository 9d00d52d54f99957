#pragma once

#include <array>
#include <complex>
#include <span>

#include "core/parameters.h"
#include "core/system_type.h"

namespace resotron {

// A natural oscillation of a linear system, dying away as e^{−decay·t}: a
// sine and cosine of `frequency`, or a plain exponential at frequency 0.
struct NaturalMode {
    double decay = 0.0;
    double frequency = 0.0;
};

// One oscillating system as its parameters make it: the load's ω₀, δ, ζ and
// ν, the drive per unit mass, the natural modes of the free motion and the
// load's steady response to the drive. Every part of the program that needs
// these reads them here.
struct Oscillator {
    SystemType system = SystemType::None;
    double naturalFrequency = 0.0; // ω₀ = √(k/m), the load on its own spring
    double dampingFactor = 0.0;    // δ = c/(2m) where friction acts on the load; 0 without
    double dampingRatio = 0.0;     // ζ = δ/ω₀
    // ν = √(ω₀² − δ²) under-damped, 0 critical, NaN over-damped: the regime
    // follows from comparing the doubles δ·δ and ω₀·ω₀.
    double dampedFrequency = 0.0;
    // √(ω₀² − 2δ²), taken from k/m itself so that ω₀² = 2δ² leaves no peak;
    // NaN where the amplitude response of a single mass has no peak.
    double resonanceFrequency = 0.0;
    double forcePerMass = 0.0;     // h = F₀/m of a driven load; 0 without a drive
    double tuningFrequency = 0.0;  // √(k₂/m₂) of the damper; NaN for a single mass
    // The fastest the system swings of itself, undamped: ω₀, or the higher
    // normal mode of the damper's two masses; 0 when it has none.
    double fastestOwnFrequency = 0.0;
    // The damper's response needs every value.
    Parameters parameters;
    // The modes of the load's free motion, one per conjugate pair of roots
    // of the characteristic polynomial (the damper's: its four roots).
    std::array<NaturalMode, 4> modes{};
    int modeCount = 0;

    struct Complex {
        double re;
        double im;
    };

    std::span<const NaturalMode> NaturalModes() const { return {modes.data(), static_cast<std::size_t>(modeCount)}; }
    // The natural part dies away as e^{−rate·t} at the slowest.
    double SlowestDecayRate() const;
    // The friction coefficient acting on the load, c = 2mδ: 0 for the systems
    // whose form has no friction, whatever the shared parameters hold.
    double LoadFriction() const { return 2.0 * parameters.mass * dampingFactor; }

    // K(iω) = h / (ω₀² − ω² + 2iδω) of a single mass: the steady amplitude
    // of the load per unit of drive.
    Complex TransferFunction(double w) const;
    // |ω₀² − w² + 2iδw|², the squared modulus of K's denominator (|K|² = h² / it).
    double DenominatorNorm(double w) const;
    // |K(iω)|, computed directly rather than from the complex value.
    double Magnitude(double w) const;
    // arg K(iω) in (−π, 0].
    double Phase(double w) const;
    // The load's steady complex amplitude under F₀·cos ωt: K(iω) of a single
    // mass, the damper's X(iω).
    std::complex<double> LoadResponse(double w) const;
};

// The system `system` under `p`.
Oscillator DescribeOscillator(const Parameters& p, SystemType system);

// A single mass from ω₀, δ and h alone, as the characteristics need it.
Oscillator SingleMassOscillator(double naturalFrequency, double dampingFactor, double forcePerMass);

// Inline: the sweeps evaluate K at every point.
inline double Oscillator::DenominatorNorm(double w) const
{
    const double detuning = naturalFrequency * naturalFrequency - w * w;
    return detuning * detuning + 4.0 * dampingFactor * dampingFactor * w * w;
}

inline Oscillator::Complex Oscillator::TransferFunction(double w) const
{
    const double h = forcePerMass;
    const double detuning = naturalFrequency * naturalFrequency - w * w;
    const double d = DenominatorNorm(w);
    return {h * detuning / d, -2.0 * h * dampingFactor * w / d};
}

inline double Oscillator::Magnitude(double w) const { return forcePerMass / std::sqrt(DenominatorNorm(w)); }

inline double Oscillator::Phase(double w) const
{
    const Complex k = TransferFunction(w);
    return std::atan2(k.im, k.re);
}

} // namespace resotron
