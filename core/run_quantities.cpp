#include "run_quantities.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "damper_response.h"
#include "free_motion.h"
#include "motion_measurement.h"
#include "transfer_function.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The transient counts as over once e^{−rate·t} has fallen below this.
constexpr double kTransientLeft = 0.01;

// The load's amplitude against the damper's below which the load stands still.
constexpr double kStillLoad = 1e-12;

double FiniteOrNaN(double value) { return std::isfinite(value) ? value : kNaN; }

bool IsDriven(SystemType system)
{
    return system == SystemType::Driven || system == SystemType::DrivenDamped;
}

bool HasFriction(SystemType system)
{
    return system == SystemType::Damped || system == SystemType::DrivenDamped;
}

double NaturalFrequency(const Parameters& p) { return std::sqrt(p.stiffness / p.mass); }

double DampingFactor(const Parameters& p, SystemType system)
{
    return HasFriction(system) ? p.friction / (2.0 * p.mass) : 0.0;
}

// The slowest rate at which the natural part of a damped load dies away.
double SingleMassDecayRate(double w0, double delta)
{
    if (delta * delta <= w0 * w0)
        return delta;
    return delta - std::sqrt(delta * delta - w0 * w0);
}

void FillSingleMass(const Parameters& p, SystemType system, TheoryQuantities& q)
{
    const double w0 = NaturalFrequency(p);
    const double delta = DampingFactor(p, system);
    q.naturalFrequency = w0;
    q.dampingFactor = delta;
    q.dampingRatio = delta / w0;
    // The regimes as the closed forms tell them apart: ω_d > 0 only under-damped.
    q.dampedFrequency = FreeMotion(w0, delta, 0.0, 0.0).dampedFrequency();
    if (q.dampedFrequency > 0.0) {
        q.dampedPeriod = kTwoPi / q.dampedFrequency;
        if (delta > 0.0)
            q.logDecrement = delta * q.dampedPeriod;
    }
    if (delta > 0.0)
        q.qualityFactor = w0 / (2.0 * delta);

    if (!IsDriven(system))
        return;
    const DrivenOscillator oscillator{w0, delta, p.forceAmplitude / p.mass};
    // From k/m itself: ω₀·ω₀ rounds, and ω₀² = 2δ² must leave no peak.
    const double resonanceSquared = p.stiffness / p.mass - 2.0 * delta * delta;
    if (resonanceSquared > 0.0) {
        q.resonanceFrequency = std::sqrt(resonanceSquared);
        q.resonancePeak = FiniteOrNaN(oscillator.Magnitude(q.resonanceFrequency));
    }
    q.steadyAmplitude = FiniteOrNaN(oscillator.Magnitude(p.driveFrequency));
    if (!std::isnan(q.steadyAmplitude))
        q.phaseLag = -oscillator.Phase(p.driveFrequency);
}

void FillDamper(const Parameters& p, TheoryQuantities& q)
{
    q.tuningFrequency = std::sqrt(p.damperStiffness / p.damperMass);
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
    const double end = run.load[run.load.Count() - 1].first;
    const double drivePeriod = kTwoPi / w;
    const double periods = std::floor((end - from) / drivePeriod);
    m.settlingTime = from;
    if (periods < kSteadyFitPeriods) {
        m.steadyState = SteadyStateFit::TransientNotFinished;
        return;
    }
    const double to = from + periods * drivePeriod;
    const auto load = FitSinusoid(run.load, w, from, to, ownFrequency);
    if (!load)
        return;
    m.steadyState = SteadyStateFit::Fitted;
    m.steadyAmplitude = load->amplitude;
    m.phaseLag = load->phaseLag;
    if (run.system == SystemType::DynamicDamper)
        if (const auto damper = FitSinusoid(run.natural, w, from, to))
            m.damperAmplitude = damper->amplitude;
}

} // namespace

TheoryQuantities ComputeTheory(const Parameters& p, SystemType system)
{
    TheoryQuantities q{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    switch (system) {
    case SystemType::None:
        break;
    case SystemType::Free:
    case SystemType::Damped:
    case SystemType::Driven:
    case SystemType::DrivenDamped:
        FillSingleMass(p, system, q);
        break;
    case SystemType::DynamicDamper:
        FillDamper(p, q);
        break;
    }
    return q;
}

MeasuredQuantities MeasureRun(const Parameters& p, const RunResult& run)
{
    MeasuredQuantities m{kNaN, kNaN, SteadyStateFit::NotApplicable, kNaN, kNaN, kNaN, kNaN};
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
        const double w0 = NaturalFrequency(p);
        const double delta = DampingFactor(p, run.system);
        // A driven load's own oscillation is its natural part.
        const Series& own = IsDriven(run.system) ? run.natural : run.load;
        if (delta * delta < w0 * w0) {
            m.period = MeasurePeriod(own);
            if (delta > 0.0)
                m.logDecrement = MeasureLogDecrement(own);
        }
        if (run.system == SystemType::DrivenDamped)
            FitSteadyState(run, w, std::log(1.0 / kTransientLeft) / SingleMassDecayRate(w0, delta), 0.0, m);
        else if (run.system == SystemType::Driven && std::fabs(w0 - w) > kResonanceTolerance)
            FitSteadyState(run, w, 0.0, w0, m);
        break;
    }
    case SystemType::DynamicDamper:
        if (run.natural.Count() >= 3)
            FitSteadyState(run, w, std::log(1.0 / kTransientLeft) / DamperSlowestDecayRate(p), 0.0, m);
        break;
    }
    return m;
}

RunQuantities ComputeRunQuantities(const Parameters& p, const RunResult& run)
{
    return {ComputeTheory(p, run.system), MeasureRun(p, run)};
}
