#pragma once

#include <limits>
#include <vector>

#include "core/oscillator.h"

namespace resotron {

// The mean power of the drive F₀·cos ωt in the steady state, and where it
// goes: the load's friction c·v² and the damper's c₂·v₂², averaged over a
// period. Their sum is the drive's (the steady energy does not change over
// a period).
struct PowerPoint {
    double frequency = 0.0;
    double drive = 0.0;
    double loadFriction = 0.0;
    double damperFriction = 0.0;
};

enum class PowerKind {
    // No drive: nothing is delivered.
    None,
    // A frictionless load: the steady force is a quarter period out of step
    // with the velocity and delivers nothing on average, except at ω₀,
    // where there is no steady state and the amplitude grows without bound.
    UnboundedAtResonance,
    // Friction takes a finite mean power at every frequency.
    Finite,
};

struct PowerResponse {
    PowerKind kind = PowerKind::None;
    // Over the amplitude response's frequencies, with the peak and the two
    // half-power points among them.
    std::vector<PowerPoint> points;
    // Finite only for PowerKind::Finite; each NaN where it does not exist.
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    double peakFrequency = kNone;
    double peakPower = kNone;
    // Where the drive's power is half its peak, nearest the peak on either side.
    double lowerHalfPower = kNone;
    double upperHalfPower = kNone;
    double width = kNone;  // upper − lower
    // ω₀/Δω, and ω₀/(2δ) of the load's own damping beside it.
    double widthQuality = kNone;
    double dampingQuality = kNone;
};

// The steady state under the drive at w: the energy it holds on average over
// a period (T + U of every mass and spring), the drive's mean power, and the
// quality 2π·stored / (lost per period) = w·stored / power, which is ω₀/(2δ)
// at w = ω₀. NaN without a drive; for a frictionless load the power is 0 and
// the quality NaN (unbounded), and at its resonance all three are NaN.
struct SteadyEnergy {
    double stored = PowerResponse::kNone;
    double meanPower = PowerResponse::kNone;
    double quality = PowerResponse::kNone;
};
SteadyEnergy SteadyEnergyAt(const Oscillator& oscillator, double w);

// ½·F₀·ω·A·sin φ for the load's steady amplitude A and lag φ: −½·F₀·ω·Im X(iω).
PowerPoint MeanPowerAt(const Oscillator& oscillator, double w);

// The mean power over the characteristic's range of a driven system.
PowerResponse ComputePowerResponse(const Oscillator& oscillator);

} // namespace resotron
