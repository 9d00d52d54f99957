#pragma once

#include "core/parameters.h"
#include "core/run_result.h"
#include "core/system_type.h"

namespace resotron {

// What the results panel and `resotron-calc --results` show of a run: theory
// from the parameters beside measurements on the computed motion. A quantity
// that does not apply to the system or the regime, or a measurement that
// cannot be taken, is NaN.
//
// Phase lag convention: φ = −arg K(iω) ≥ 0, how far the load lags behind the
// drive F₀·cos ωt; the load moves as A·cos(ωt − φ). Lags are given in
// [−π/2, 3π/2): a single mass lags by 0 … π, the damper's load by more.

struct TheoryQuantities {
    double naturalFrequency;    // ω₀ = √(k/m)
    double dampingFactor;       // δ = c/(2m); 0 without friction
    double dampingRatio;        // ζ = δ/ω₀
    double dampedFrequency;     // ω_d = √(ω₀² − δ²); 0 critical, NaN over-damped
    double dampedPeriod;        // T_d = 2π/ω_d, under-damped only
    double logDecrement;        // Λ = δ·T_d, damped and under-damped only
    double qualityFactor;       // Q = ω₀/(2δ), damped only
    // Driven single-mass systems.
    double resonanceFrequency;  // ω_рез = √(ω₀² − 2δ²) where it exists
    double resonancePeak;       // |K(iω_рез)|; NaN when unbounded
    double steadyAmplitude;     // A(ω) = |K(iω)| of the load, the damper's load too
    double phaseLag;            // φ(ω) = −arg K(iω); the damper's load too
    // The undamped load driven at ω₀: its amplitude grows as F₀/(2mω₀)·t.
    double growthRate;
    // The dynamic damper.
    double tuningFrequency;     // √(k₂/m₂)
    double damperAmplitude;     // steady amplitude of the damper mass
    // Driven systems in the steady state at the drive frequency: the energy
    // held on average, the drive's mean power, and 2π·stored/(loss a period).
    double storedEnergy;
    double meanPower;
    double energyQuality;
};

enum class SteadyStateFit {
    NotApplicable,        // not a driven system, no motion, or no steady state (undamped resonance)
    Fitted,
    TransientNotFinished, // the run ends before enough whole drive periods after the transient
};

struct MeasuredQuantities {
    double period;           // from crossings of the centre line
    double logDecrement;     // from successive maxima
    SteadyStateFit steadyState;
    double steadyAmplitude;  // fitted, NaN unless Fitted
    // 0 where the fit cannot tell it from none (SinusoidFit::phaseResolution).
    double phaseLag;
    double phaseLagResolution;
    double damperAmplitude;  // the damper mass's, fitted
    // Where the fit starts: the transient has decayed below 1 % of its start.
    double settlingTime;
    // The undamped load driven at ω₀: the slope of its swing's envelope.
    double growthRate;
};

struct RunQuantities {
    TheoryQuantities theory;
    MeasuredQuantities measured;
};

// The quantities of `system` under `p`.
TheoryQuantities ComputeTheory(const Parameters& p, SystemType system);

// Measurements on the run's motion; `p` are the parameters it was computed
// with (the drive frequency and the decay rate of the transient).
MeasuredQuantities MeasureRun(const Parameters& p, const RunResult& run);

RunQuantities ComputeRunQuantities(const Parameters& p, const RunResult& run);

// Drive and natural frequency closer than this: resonance of the undamped
// load, as its closed form decides.
inline constexpr double kResonanceTolerance = 1e-8;

// Whole drive periods the steady-state fit needs after the transient.
inline constexpr int kSteadyFitPeriods = 3;

} // namespace resotron
