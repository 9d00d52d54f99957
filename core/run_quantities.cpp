/*
 * Computes a run's theoretical quantities from its parameters and measures the same kind of
 * quantities on its computed motion. ComputeTheory dispatches on the system type to FillSingleMass
 * or FillDamper, then adds steady-state energy for Driven and DrivenDamped. MeasureRun picks the
 * series whose period and decrement it reads. It then does one of three things: fits the steady
 * state after the transient, measures the growth of an undamped resonance, or fits from the start
 * with the natural frequency alongside. Both results start all NaN, and only the fields that apply
 * are filled.
 */
#include "core/run_quantities.h"

#include "core/mean_power.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/damper_response.h"
#include "core/motion_measurement.h"
#include "core/oscillator.h"

namespace resotron {

namespace {

// Every quantity starts as NaN, meaning it does not apply or could not be measured.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The transient counts as over once e^{−rate·t} has fallen below this.
constexpr double kTransientLeft = 0.01;

// The load's amplitude against the damper's below which the load stands still.
constexpr double kStillLoad = 1e-12;

// An unbounded magnitude is reported as NaN, the same as any unavailable quantity.
double FiniteOrNaN(double value) { return std::isfinite(value) ? value : kNaN; }

bool IsDriven(SystemType system)
{
    return system == SystemType::Driven || system == SystemType::DrivenDamped;
}

// As the closed form decides: no steady state, the swing grows.
bool AtUndampedResonance(SystemType system, double w0, double w)
{
    // Only the frictionless driven system; with damping the swing settles even at ω₀.
    return system == SystemType::Driven && std::fabs(w0 - w) <= kResonanceTolerance;
}

void FillSingleMass(const Oscillator& oscillator, TheoryQuantities& q)
{
    const double w0 = oscillator.naturalFrequency;
    const double delta = oscillator.dampingFactor;
    q.naturalFrequency = w0;
    q.dampingFactor = delta;
    q.dampingRatio = oscillator.dampingRatio;
    // ω_d > 0 only under-damped.
    q.dampedFrequency = oscillator.dampedFrequency;
    // ω_d is 0 at critical damping and NaN over-damped, and both fail this test, so the period and
    // decrement stay NaN.
    if (q.dampedFrequency > 0.0) {
        q.dampedPeriod = kTwoPi / q.dampedFrequency;
        if (delta > 0.0)
            q.logDecrement = delta * q.dampedPeriod;
    }
    // Without friction Q stays NaN instead of dividing by zero.
    if (delta > 0.0)
        q.qualityFactor = w0 / (2.0 * delta);

    if (!IsDriven(oscillator.system))
        return;
    const double w = oscillator.parameters.driveFrequency;
    // NaN where no peak exists, and then both the resonance frequency and its peak stay NaN.
    if (!std::isnan(oscillator.resonanceFrequency)) {
        q.resonanceFrequency = oscillator.resonanceFrequency;
        q.resonancePeak = FiniteOrNaN(oscillator.Magnitude(q.resonanceFrequency));
    }
    q.steadyAmplitude = FiniteOrNaN(oscillator.Magnitude(w));
    // A lag is given only for a finite amplitude; the sign flip turns arg K into a lag of 0 or
    // more.
    if (!std::isnan(q.steadyAmplitude))
        q.phaseLag = -oscillator.Phase(w);
    // Example: F₀/m = 2 and ω₀ = 1 give a growth rate of 1, the swing widening by 1 m each second.
    if (AtUndampedResonance(oscillator.system, oscillator.naturalFrequency, w))
        q.growthRate = oscillator.forcePerMass / (2.0 * oscillator.naturalFrequency);
}

void FillDamper(const Parameters& p, const Oscillator& oscillator, TheoryQuantities& q)
{
    q.tuningFrequency = oscillator.tuningFrequency;
    // Complex steady amplitudes of the load and the damper mass at the drive frequency; their
    // moduli are the amplitudes.
    const DamperSteadyState steady = DamperSteadyStateAt(p, p.driveFrequency);
    q.steadyAmplitude = FiniteOrNaN(std::abs(steady.load));
    q.damperAmplitude = FiniteOrNaN(std::abs(steady.damper));
    // A load held still (by a tuned frictionless damper, up to rounding) has
    // no phase.
    if (q.steadyAmplitude > kStillLoad * q.damperAmplitude)
        q.phaseLag = LagInRange(-std::arg(steady.load));
}

// Fits the steady state over whole drive periods from `from` on; the
// conservative load's own oscillation is fitted alongside (ownFrequency).
void FitSteadyState(const RunResult& run, double w, double from, double ownFrequency, MeasuredQuantities& m)
{
    // Time of the last load sample; MeasureRun only calls this with at least 3 samples.
    const double end = run.load[run.load.Count() - 1].first;
    const double drivePeriod = kTwoPi / w;
    // Example: end 20, from 5 and ω = 2π give a drive period of 1, so 15 whole periods and a fit
    // over [5, 20].
    const double periods = std::floor((end - from) / drivePeriod);
    m.settlingTime = from;
    // settlingTime is kept even when too few periods remain, so the result shows where the fit
    // would start.
    if (periods < kSteadyFitPeriods) {
        m.steadyState = SteadyStateFit::TransientNotFinished;
        return;
    }
    const double to = from + periods * drivePeriod;
    const auto load = FitSinusoid(run.load, w, from, to, ownFrequency);
    // A failed fit leaves steadyState at NotApplicable and the amplitude NaN.
    if (!load)
        return;
    m.steadyState = SteadyStateFit::Fitted;
    m.steadyAmplitude = load->amplitude;
    // A lag within the fit's resolution is reported as exactly 0.
    m.phaseLag = std::fabs(load->phaseLag) <= load->phaseResolution ? 0.0 : load->phaseLag;
    m.phaseLagResolution = load->phaseResolution;
    // The damper mass is fitted over the same window, without an own frequency.
    if (run.system == SystemType::DynamicDamper)
        if (const auto damper = FitSinusoid(run.damper, w, from, to))
            m.damperAmplitude = damper->amplitude;
}

} // namespace

TheoryQuantities ComputeTheory(const Parameters& p, SystemType system)
{
    // All 17 fields start as NaN; the cases below overwrite only what applies.
    TheoryQuantities q{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    switch (system) {
    case SystemType::None:
        break;
    case SystemType::Free:
    case SystemType::Damped:
    case SystemType::Driven:
    case SystemType::DrivenDamped:
        FillSingleMass(DescribeOscillator(p, system), q);
        break;
    case SystemType::DynamicDamper:
        FillDamper(p, DescribeOscillator(p, system), q);
        break;
    }
    // The energy quantities are filled only for Driven and DrivenDamped, so for the damper they
    // stay NaN.
    if (IsDriven(system)) {
        const SteadyEnergy steady = SteadyEnergyAt(DescribeOscillator(p, system), p.driveFrequency);
        q.storedEnergy = steady.stored;
        q.meanPower = steady.meanPower;
        q.energyQuality = steady.quality;
    }
    return q;
}

MeasuredQuantities MeasureRun(const Parameters& p, const RunResult& run)
{
    MeasuredQuantities m{kNaN, kNaN, SteadyStateFit::NotApplicable, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    // With fewer than 3 load samples nothing can be measured.
    if (run.load.Count() < 3)
        return m;
    const double w = p.driveFrequency;
    switch (run.system) {
    case SystemType::None:
        break;
    case SystemType::Free:
    case SystemType::Damped:
    case SystemType::Driven:
    case SystemType::DrivenDamped: {
        const Oscillator oscillator = DescribeOscillator(p, run.system);
        const double w0 = oscillator.naturalFrequency;
        // A driven load's own oscillation is its natural part.
        const Series& own = IsDriven(run.system) ? run.natural : run.load;
        // The period and decrement are read only for an under-damped motion, and the decrement
        // only with friction.
        if (oscillator.dampedFrequency > 0.0) {
            m.period = MeasurePeriod(own);
            if (oscillator.dampingFactor > 0.0)
                m.logDecrement = MeasureLogDecrement(own);
        }
        // Damped: the transient decays, so the fit starts when e^{−rate·t} reaches 1 %, at t = ln
        // 100 / rate (rate 0.5 gives about 9.2 s). Undamped at resonance: there is no steady
        // state, so the growth is measured. Undamped otherwise: the natural part never decays, so
        // the fit starts at 0 and fits ω₀ alongside.
        if (run.system == SystemType::DrivenDamped)
            FitSteadyState(run, w, std::log(1.0 / kTransientLeft) / oscillator.SlowestDecayRate(), 0.0, m);
        else if (AtUndampedResonance(run.system, w0, w))
            m.growthRate = MeasureGrowthRate(run.load, w);
        else if (run.system == SystemType::Driven)
            FitSteadyState(run, w, 0.0, w0, m);
        break;
    }
    case SystemType::DynamicDamper:
        // The damper mass needs samples of its own before the fit can use it.
        if (run.damper.Count() >= 3)
            FitSteadyState(run, w, std::log(1.0 / kTransientLeft) / DescribeOscillator(p, run.system).SlowestDecayRate(),
                           0.0, m);
        break;
    }
    return m;
}

RunQuantities ComputeRunQuantities(const Parameters& p, const RunResult& run)
{
    // Theory and measurement are computed independently of each other.
    return {ComputeTheory(p, run.system), MeasureRun(p, run)};
}

} // namespace resotron
