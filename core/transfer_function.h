#pragma once

#include <cmath>

// K(iω) = h / (ω₀² − ω² + 2iδω) of a driven single-mass oscillator: the
// steady amplitude of the load per unit of drive. One definition for the
// characteristics, the closed forms' steady state and the plot markers.
struct DrivenOscillator {
    double naturalFrequency; // ω₀
    double dampingFactor;    // δ
    double forcePerMass;     // h

    struct Complex {
        double re;
        double im;
    };

    Complex TransferFunction(double w) const;
    // |ω₀² − w² + 2iδw|², the squared modulus of K's denominator (|K|² = h² / it).
    double DenominatorNorm(double w) const;
    // |K(iω)|, computed directly rather than from the complex value.
    double Magnitude(double w) const;
    // arg K(iω) in (−π, 0].
    double Phase(double w) const;
};

// Inline: the sweeps evaluate K at every point.
inline double DrivenOscillator::DenominatorNorm(double w) const
{
    const double detuning = naturalFrequency * naturalFrequency - w * w;
    return detuning * detuning + 4.0 * dampingFactor * dampingFactor * w * w;
}

inline DrivenOscillator::Complex DrivenOscillator::TransferFunction(double w) const
{
    const double h = forcePerMass;
    const double detuning = naturalFrequency * naturalFrequency - w * w;
    const double d = DenominatorNorm(w);
    return {h * detuning / d, -2.0 * h * dampingFactor * w / d};
}

inline double DrivenOscillator::Magnitude(double w) const { return forcePerMass / std::sqrt(DenominatorNorm(w)); }

inline double DrivenOscillator::Phase(double w) const
{
    const Complex k = TransferFunction(w);
    return std::atan2(k.im, k.re);
}
