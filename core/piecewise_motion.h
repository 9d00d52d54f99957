#pragma once

#include <array>
#include <complex>
#include <span>
#include <vector>

#include "core/free_motion.h"
#include "core/oscillator.h"
#include "core/parameters.h"
#include "core/run_quantities.h"
#include "core/run_result.h"
#include "core/run_settings.h"

namespace resotron {

// A motion whose knobs may be turned at any instant: the drive frequency,
// the force amplitude, the load's friction and the damper's friction. Each
// change starts a new segment from the state the motion is in, so position
// and velocity never jump.
//
// Mass and stiffness (the load's and the damper's) and the initial state stay
// as the run started: they are not knobs of the apparatus, and a mass that
// changed under a moving load would have to say whether momentum or velocity
// is kept, which no student's experiment decides. A change takes only the
// four live values (IsLiveParameter, core/parameter_catalogue.h) from the
// parameters it is given.
//
// The drive is a generator: F(t) = F₀·cos θ(t) with θ continuous and θ′ = ω
// in each segment. Turning its knob changes how fast the phase runs, never
// the phase itself, so the force does not jump either; cos(ω·t) of the
// absolute time would jump by up to 2F₀ at a change of ω late in a run.
//
// Systems 1–4 follow their exact closed form within each segment, restarted
// from the state at its start. The damper is integrated by the Merson method
// as the whole run is; no step straddles a change or the time asked for. As
// in the whole run, the damper keeps its entered state up to 0.01 s and is
// integrated from there.
//
// The motion keeps only the segment in force: memory does not grow with the
// model time or the number of changes.

// The state at an instant. The natural and forced parts are those of the
// segment in force: forced is the steady response to its drive, with the
// drive's phase at the segment's start, and natural = position − forced.
struct MotionState {
    double time = 0.0;
    double position = 0.0;
    double velocity = 0.0;
    double damperPosition = 0.0; // the damper's mass; 0 for a single mass
    double damperVelocity = 0.0;
    double natural = 0.0;
    double forced = 0.0;
};

// When the transient started by a change has died away: its envelope has
// fallen below 1 % of the steady amplitude (of the natural part's envelope at
// the change, for a system without a drive).
struct Settling {
    enum class Outcome {
        Settles,
        Never, // no friction: the natural part keeps its amplitude for ever
    };
    Outcome outcome = Outcome::Never;
    double changeTime = 0.0; // the start of the segment
    double time = 0.0;       // the moment it settles; the change time if it already had
};

class PiecewiseMotion {
public:
    // The system from its entered state at t = 0; `maxStep` bounds the
    // damper's integration step (the run's step), unused by the closed forms.
    PiecewiseMotion(SystemType system, const Parameters& p, double maxStep);

    SystemType system() const { return m_system; }
    double Time() const { return m_time; }
    MotionState State() const;
    // The parameters and the system as they stand in the segment in force.
    const Parameters& parameters() const { return m_parameters; }
    const Oscillator& oscillator() const { return m_oscillator; }
    // The drive's phase θ now.
    double DrivePhase() const;

    // Moves on to t; a t not after Time(), or not finite, leaves the motion
    // as it is.
    void AdvanceTo(double t);
    // The damper: one Merson step from Time(), never past `limit`, with the
    // step the integration chose; the closed forms: straight to a finite `limit`.
    // Returns the new Time().
    double AdvanceStep(double limit);
    // The four live values of `p` take effect now; they lie in the ranges
    // the system's form accepts.
    void Change(const Parameters& p);

    // The transient's envelope at t ≥ the segment's start: a bound the load's
    // natural part stays under, e^{−δ(t−t_c)} times its amplitude at the change
    // for a damped single mass, the sum over the modes for the damper.
    double TransientEnvelope(double t) const;
    // The settling of the segment in force, found when it began.
    const Settling& settling() const { return m_settling; }

private:
    // Starts the segment at m_start from the load's state (x, v); the damper
    // starts from its integrated state.
    void StartSegment(double x, double v);
    // Systems 1–4: the forced part's position and velocity at t.
    void Forced(double t, double& x, double& v) const;
    void DamperForced(double t, double* y) const;

    SystemType m_system;
    double m_maxStep;
    Parameters m_parameters;
    Oscillator m_oscillator;

    double m_time = 0.0;
    // The segment: its start, the drive's phase then, reduced to [0, 2π).
    double m_start = 0.0;
    double m_startPhase = 0.0;

    // Systems 1–4. The forced part is a·cos θ + b·sin θ, or h·τ·sin θ/(2ω)
    // when an undamped load is driven at its own frequency: no steady state
    // exists there, and that is the particular solution that starts at rest
    // whatever θ₀.
    bool m_resonant = false;
    double m_forcedCos = 0.0;
    double m_forcedSin = 0.0;
    FreeMotion m_natural;

    // The damper: (x₁, v₁, x₂, v₂) at the integration's time, the step to try
    // next and the steady complex amplitudes of both masses.
    std::array<double, 4> m_y{};
    double m_step = 0.0;
    std::complex<double> m_steadyLoad;
    std::complex<double> m_steadyDamper;

    // The transient's modes: e^{λ·τ} with the magnitudes of their load parts
    // at the change. A critically damped load has one double root instead:
    // (|a| + |b|·τ)·e^{λτ}.
    std::array<double, 4> m_modeDecay{};
    std::array<double, 4> m_modeWeight{};
    int m_modeCount = 0;
    bool m_critical = false;
    double m_criticalSlope = 0.0;
    Settling m_settling;
};

// A change of a run computed whole: the live values of `parameters` take
// effect at `time`.
struct ParameterChange {
    double time = 0.0;
    Parameters parameters;
};

// ComputeRun with changes: the same series at the same sample times as the
// run without them (the damper's at the starts of its integration steps, as
// there, with a step cut at each change), and the frequency characteristics
// of the parameters in force at the end. Changes take effect in order of time (those of one time
// in their order); a change at a sample's time is in force at that sample.
// The oscillator is the one at the end.
void ComputeRunWithChanges(const Parameters& parameters, const RunSettings& settings,
                           std::span<const ParameterChange> changes, RunResult& result);
RunResult ComputeRunWithChanges(const Parameters& parameters, const RunSettings& settings,
                                std::span<const ParameterChange> changes);

// The settling after the start and after each change of a run: the first
// entry is the start's, then one per change in order of time.
std::vector<Settling> SettlingsOfRun(const Parameters& parameters, const RunSettings& settings,
                                     std::span<const ParameterChange> changes);

// The phase θ of the generator at t ≥ 0, the changes taking effect by then.
double DrivePhaseAt(const Parameters& parameters, std::span<const ParameterChange> changes, double t);

// The theory of the parameters the last change leaves, and the measurements
// taken on the motion from that change on, as on a run of its own that
// started there: the phase lag against the drive in force.
RunQuantities ComputeRunQuantitiesWithChanges(const Parameters& parameters, const RunResult& run,
                                              std::span<const ParameterChange> changes);

} // namespace resotron
