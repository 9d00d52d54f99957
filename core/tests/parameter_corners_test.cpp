// Every corner of what the forms accept, run as the program runs it: each
// value at its minimum and maximum, the most extreme combinations for the
// physics, every step, the shortest and the longest total time, and every
// drive frequency of the default sweep. Each run must end with finite motion
// that stays within what its energy allows, and theory that is finite
// wherever the physics gives it a value. Every run is timed; the slowest is
// printed with what it was run with.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/compute_run.h"
#include "core/frequency_sweep.h"
#include "core/parameter_difference.h"
#include "core/parameter_table.h"
#include "core/run_energy.h"
#include "core/run_quantities.h"
#include "core/sampling_check.h"
#include "core/system_table.h"

using namespace resotron;

namespace {

using enum SystemType;
using Clock = std::chrono::steady_clock;

// The steps the step menu offers, and the shortest and longest total time.
constexpr double kSteps[] = {0.01, 0.05, 0.1};
constexpr double kTotalTimes[] = {5.0, 400.0};

// How a corner sets one value: to the form's minimum or maximum, to a number,
// or to a frequency derived from the values set before it.
enum class SetTo { Minimum, Maximum, Value, NaturalFrequency, TuningFrequency, CriticalFriction };

struct Setting {
    double Parameters::*member;
    SetTo kind;
    double value = 0.0;
};

struct CornerRecipe {
    const char* name;
    std::vector<Setting> settings;
};

Setting Min(double Parameters::*member) { return {member, SetTo::Minimum}; }
Setting Max(double Parameters::*member) { return {member, SetTo::Maximum}; }
Setting Is(double Parameters::*member, double value) { return {member, SetTo::Value, value}; }

using P = Parameters;

// The combinations that push the physics furthest; settings on a field the
// system's form lacks are left out.
const std::vector<CornerRecipe>& ExtremeRecipes()
{
    static const std::vector<CornerRecipe> recipes = {
        // ω₀ = √(k/m) and the drive at their highest against the coarsest step.
        {"fastest", {Max(&P::stiffness), Min(&P::mass), Min(&P::friction), Max(&P::driveFrequency),
                     Max(&P::damperStiffness), Min(&P::damperMass), Min(&P::damperFriction)}},
        // The slowest load: hardly a period in the longest run.
        {"slowest", {Min(&P::stiffness), Max(&P::mass), Min(&P::friction), Min(&P::driveFrequency),
                     Min(&P::damperStiffness), Max(&P::damperMass)}},
        // The largest swing: every start value and the force at their largest.
        {"largest swing", {Min(&P::mass), Max(&P::stiffness), Max(&P::initialPosition), Max(&P::initialVelocity),
                           Max(&P::forceAmplitude), Max(&P::damperInitialPosition), Min(&P::damperInitialVelocity),
                           Min(&P::damperFriction)}},
        // Strongly over-damped: one root near 0, the other near −c/m.
        {"most damped", {Min(&P::mass), Min(&P::stiffness), Max(&P::friction), Max(&P::damperFriction),
                         Min(&P::damperMass)}},
        // The sharpest resonance: Q = √(km)/c at its largest.
        {"least damped", {Max(&P::mass), Max(&P::stiffness), Min(&P::friction), Is(&P::damperFriction, 0.0)}},
        // Critical damping, where the closed form's two roots meet.
        {"critical", {Is(&P::mass, 1.0), Is(&P::stiffness, 1.0), {&P::friction, SetTo::CriticalFriction}}},
        {"critical, stiff", {Is(&P::mass, 0.1), Is(&P::stiffness, 10.0), {&P::friction, SetTo::CriticalFriction}}},
        // The drive exactly at ω₀ (the undamped load's resonance) and just
        // outside the tolerance within which the closed form takes it as one.
        {"at resonance", {Is(&P::mass, 1.0), Is(&P::stiffness, 1.0), {&P::driveFrequency, SetTo::NaturalFrequency}}},
        {"at resonance, stiff", {Min(&P::mass), Max(&P::stiffness), {&P::driveFrequency, SetTo::NaturalFrequency}}},
        {"beside resonance", {Is(&P::mass, 1.0), Is(&P::stiffness, 1.0), Is(&P::driveFrequency, 1.0 + 2e-8)}},
        // A frictionless damper tuned to the drive holds the load still.
        {"tuned damper", {Is(&P::damperMass, 0.1), Is(&P::damperStiffness, 0.4), Is(&P::damperFriction, 0.0),
                          {&P::driveFrequency, SetTo::TuningFrequency}}},
    };
    return recipes;
}

// A corner's values as the form would store them, and what it is called.
// The damper's balance, of the largest energy. Its steps resolve the fastest
// part of the motion, a quarter of 1/|λ| at most, where Merson's error of a
// step is (1/4)⁵/720 ≈ 1.4e-6 of that part's size; what a fast transient or
// thousands of drive periods gather of it stays below 1e-4 (the worst
// corners, stiff springs at the coarse steps, near 7e-5; the defaults near
// 1e-10 at the finest step).
constexpr double kDamperBalance = 1e-4;

struct Corner {
    std::string name;
    Parameters parameters;
};

const FieldRule* RuleOf(SystemType system, double Parameters::*member)
{
    for (const CheckEntry& entry : CheckOrder(system))
        if (!entry.zeroCheck && entry.field.member == member)
            return &entry.field;
    return nullptr;
}

// The recipe applied to the defaults; false when it touches no field of the form.
bool Apply(SystemType system, const CornerRecipe& recipe, Parameters& p)
{
    bool touched = false;
    for (const Setting& s : recipe.settings) {
        const FieldRule* rule = RuleOf(system, s.member);
        if (!rule)
            continue;
        touched = true;
        switch (s.kind) {
        case SetTo::Minimum: p.*s.member = rule->minimum; break;
        case SetTo::Maximum: p.*s.member = rule->maximum; break;
        case SetTo::Value: p.*s.member = s.value; break;
        case SetTo::NaturalFrequency: p.*s.member = std::sqrt(p.stiffness / p.mass); break;
        case SetTo::TuningFrequency: p.*s.member = std::sqrt(p.damperStiffness / p.damperMass); break;
        case SetTo::CriticalFriction: p.*s.member = 2.0 * std::sqrt(p.stiffness * p.mass); break;
        }
    }
    return touched;
}

std::string Text(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string ValuesText(SystemType system, const Parameters& p)
{
    std::string text;
    for (const FieldRule& rule : FormFields(system))
        text += std::string(text.empty() ? "" : " ") + ParameterSymbol(rule.member) + "=" + Text(p.*rule.member);
    return text;
}

// Every value through the form's own check and store, as typed with all
// its digits: a corner the form would refuse fails here.
Parameters ThroughTheForm(SystemType system, const Parameters& values, const std::string& name)
{
    const auto textOf = [&](double Parameters::*member) { return Text(values.*member); };
    Parameters stored;
    const ValidationResult check = ValidateAndStore(system, textOf, stored);
    EXPECT_TRUE(check.ok) << name << ": " << check.message;
    return stored;
}

std::vector<Corner> CornersOf(SystemType system)
{
    std::vector<Corner> corners{{"defaults", Parameters{}}};
    Parameters lowest;
    Parameters highest;
    for (const FieldRule& rule : FormFields(system)) {
        const char* symbol = ParameterSymbol(rule.member);
        Parameters low;
        low.*rule.member = rule.minimum;
        corners.push_back({std::string(symbol) + " min", low});
        Parameters high;
        high.*rule.member = rule.maximum;
        corners.push_back({std::string(symbol) + " max", high});
        lowest.*rule.member = rule.minimum;
        highest.*rule.member = rule.maximum;
    }
    corners.push_back({"all min", lowest});
    corners.push_back({"all max", highest});
    for (const CornerRecipe& recipe : ExtremeRecipes()) {
        Parameters p;
        if (Apply(system, recipe, p))
            corners.push_back({recipe.name, p});
    }
    for (Corner& corner : corners)
        corner.parameters = ThroughTheForm(system, corner.parameters, corner.name);
    return corners;
}

bool IsDriven(SystemType system) { return Describe(system).driven; }
bool HasFriction(SystemType system) { return system == Damped || system == DrivenDamped; }

// What a theory quantity must be: a number, NaN (it does not apply, or it
// is unbounded), or either where the regime sits on its boundary.
enum class Expect { Finite, NaN, Either };

void ExpectQuantity(double value, Expect expect, const char* what)
{
    EXPECT_FALSE(std::isinf(value)) << what << " = " << value;
    if (expect == Expect::Finite) {
        EXPECT_TRUE(std::isfinite(value)) << what << " = " << value;
    } else if (expect == Expect::NaN) {
        EXPECT_TRUE(std::isnan(value)) << what << " = " << value;
    }
}

// Which theory quantities the physics gives a value, from the equations
// m·x″ + c·x′ + k·x = F₀·cos ωt (and the damper's pair), with its own
// regimes: over- or under-damped, and the resonance of the undamped load.
void CheckTheory(SystemType system, const Parameters& p, const TheoryQuantities& q)
{
    constexpr Expect F = Expect::Finite, N = Expect::NaN, E = Expect::Either;
    const bool singleMass = system != DynamicDamper;
    const bool driven = IsDriven(system);
    const double w0 = std::sqrt(p.stiffness / p.mass);
    const double delta = HasFriction(system) ? p.friction / (2.0 * p.mass) : 0.0;
    // Within rounding of critical damping the regime may go either way.
    const bool nearCritical = std::fabs(delta - w0) <= 1e-9 * w0;
    const bool under = delta < w0 && !nearCritical;
    const Expect oscillates = nearCritical ? E : under ? F : N;

    ExpectQuantity(q.naturalFrequency, singleMass ? F : N, "natural frequency");
    ExpectQuantity(q.dampingFactor, singleMass ? F : N, "damping factor");
    ExpectQuantity(q.dampingRatio, singleMass ? F : N, "damping ratio");
    ExpectQuantity(q.dampedFrequency, singleMass ? (nearCritical || !under ? E : F) : N, "damped frequency");
    ExpectQuantity(q.dampedPeriod, singleMass ? oscillates : N, "damped period");
    ExpectQuantity(q.logDecrement, singleMass && delta > 0.0 ? oscillates : N, "log decrement");
    ExpectQuantity(q.qualityFactor, singleMass && delta > 0.0 ? F : N, "quality factor");
    if (!under && !nearCritical) {
        EXPECT_TRUE(std::isnan(q.dampedFrequency)) << "over-damped: " << q.dampedFrequency;
    }

    const double resonanceSquared = w0 * w0 - 2.0 * delta * delta;
    const Expect resonance = std::fabs(resonanceSquared) <= 1e-9 * w0 * w0 ? E : resonanceSquared > 0.0 ? F : N;
    const bool singleDriven = singleMass && driven;
    ExpectQuantity(q.resonanceFrequency, singleDriven ? resonance : N, "resonance frequency");
    // The undamped load's peak is unbounded: NaN by design.
    ExpectQuantity(q.resonancePeak, singleDriven && system == DrivenDamped ? resonance : N, "resonance peak");

    // The undamped load driven exactly at ω₀ has no steady amplitude.
    const bool unbounded = system == Driven && p.driveFrequency == w0;
    // A frictionless damper tuned exactly to the drive holds the load still: no phase.
    const bool stillLoad = system == DynamicDamper && p.damperFriction == 0.0 &&
                           p.driveFrequency == std::sqrt(p.damperStiffness / p.damperMass);
    ExpectQuantity(q.steadyAmplitude, driven ? (unbounded ? N : F) : N, "steady amplitude");
    ExpectQuantity(q.phaseLag, driven ? (unbounded ? N : stillLoad ? E : F) : N, "phase lag");
    ExpectQuantity(q.tuningFrequency, singleMass ? N : F, "tuning frequency");
    ExpectQuantity(q.damperAmplitude, singleMass ? N : F, "damper amplitude");
}

// NaN where nothing could be measured, never infinite; a fitted steady
// state has its amplitude and phase.
void CheckMeasured(const MeasuredQuantities& m)
{
    for (const double value : {m.period, m.logDecrement, m.steadyAmplitude, m.phaseLag, m.damperAmplitude,
                               m.settlingTime})
        EXPECT_FALSE(std::isinf(value)) << "a measurement is infinite";
    if (m.steadyState == SteadyStateFit::Fitted) {
        EXPECT_TRUE(std::isfinite(m.steadyAmplitude));
        EXPECT_TRUE(std::isfinite(m.phaseLag));
    }
}

void CheckFinite(const Series& series, const char* what)
{
    for (int i = 0; i < series.Count(); ++i)
        if (!std::isfinite(series[i].first) || !std::isfinite(series[i].second)) {
            ADD_FAILURE() << what << "[" << i << "] = (" << series[i].first << ", " << series[i].second << ")";
            return;
        }
}

// The energy E = ½mv² + ½kx² (+ the damper's ½m₂v₂² + ½k₂(y − x)²) grows
// only through the drive: dE/dt ≤ F₀·|v| ≤ F₀·√(2E/m), so √E ≤ √E₀ + F₀·t/√(2m)
// and |x| ≤ √(2E/k), |y − x| ≤ √(2E/k₂). A run that blows up while staying
// finite breaks this.
void CheckEnergyBound(SystemType system, const Parameters& p, const RunResult& run)
{
    const bool damper = system == DynamicDamper;
    const double force = IsDriven(system) ? p.forceAmplitude : 0.0;
    double energy = 0.5 * p.mass * p.initialVelocity * p.initialVelocity +
                    0.5 * p.stiffness * p.initialPosition * p.initialPosition;
    if (damper) {
        const double stretch = p.damperInitialPosition - p.initialPosition;
        energy += 0.5 * p.damperMass * p.damperInitialVelocity * p.damperInitialVelocity +
                  0.5 * p.damperStiffness * stretch * stretch;
    }
    // Room for the rounding of the closed forms and the integrator's error.
    constexpr double kSlack = 1.01;
    const auto bound = [&](double t) {
        const double root = std::sqrt(energy) + force * t / std::sqrt(2.0 * p.mass);
        return kSlack * root * root;
    };
    for (int i = 0; i < run.load.Count(); ++i) {
        const double t = run.load[i].first;
        const double x = run.load[i].second;
        double e = 0.5 * p.stiffness * x * x;
        if (damper) {
            const double stretch = run.damper[i].second - x;
            e += 0.5 * p.damperStiffness * stretch * stretch;
        }
        if (!(e <= bound(t) + 1e-12)) {
            ADD_FAILURE() << "the motion gains energy the drive cannot give: at t = " << t << " x = " << x
                          << ", potential energy " << e << " > bound " << bound(t);
            return;
        }
    }
}

// E(t) − E(0) = W(t) − D(t) at every sample: to rounding for the closed
// forms, whose W and D are exact integrals; within the Merson tolerance for
// the damper, which integrates W and D on its own steps.
void CheckEnergyBalance(SystemType system, const RunResult& run)
{
    const RunEnergy energy = ComputeRunEnergy(run);
    ASSERT_EQ(static_cast<int>(energy.samples.size()), run.load.Count());
    const double largest = energy.LargestEnergy();
    ASSERT_TRUE(std::isfinite(largest) && largest > 0.0);
    const double bound = system == DynamicDamper ? kDamperBalance : 1e-9;
    EXPECT_LE(energy.LargestResidual(), bound * largest) << "largest energy " << largest;
}

struct RunCase {
    const Corner* corner;
    double step;
    double totalTime;
};

std::string CaseText(SystemType system, const RunCase& c)
{
    return "system " + std::to_string(static_cast<int>(system)) + " «" + c.corner->name + "» " +
           ValuesText(system, c.corner->parameters) + ", step " + Text(c.step) + ", T " + Text(c.totalTime);
}

void CheckRun(SystemType system, const RunCase& c, const RunResult& run, const RunQuantities& quantities)
{
    const Parameters& p = c.corner->parameters;
    const SystemDescription& description = Describe(system);
    for (const auto& [series, what] :
         {std::pair{&run.load, "load"}, {&run.loadVelocity, "load velocity"}, {&run.natural, "natural"}, {&run.damper, "damper"},
          {&run.damperVelocity, "damper velocity"}, {&run.driveWork, "drive work"}, {&run.dissipated, "dissipated"},
          {&run.forced, "forced"}, {&run.diagram, "diagram"}, {&run.amplitudeResponse, "amplitude response"},
          {&run.phaseResponse, "phase response"}, {&run.nyquist, "nyquist"}})
        CheckFinite(*series, what);

    // The run reaches its total time: the closed forms one sample past it,
    // the damper's samples (every 0.01 or more) up to it.
    ASSERT_GE(run.load.Count(), 3);
    const double last = run.load[run.load.Count() - 1].first;
    EXPECT_GE(last, c.totalTime - 0.01 - c.step - 1e-9);
    EXPECT_LE(last, c.totalTime + c.step + 1e-9);
    if (description.Fills(MotionSeries::Natural)) {
        EXPECT_EQ(run.natural.Count(), run.load.Count());
    }
    if (description.Fills(MotionSeries::Damper)) {
        EXPECT_EQ(run.damper.Count(), run.load.Count());
    }
    if (description.Fills(MotionSeries::Forced)) {
        EXPECT_EQ(run.forced.Count(), run.load.Count());
    }
    if (system == DrivenDamped) {
        EXPECT_GT(run.amplitudeResponse.Count(), 1);
        EXPECT_GT(run.phaseResponse.Count(), 1);
        EXPECT_GT(run.nyquist.Count(), 1);
    } else {
        EXPECT_GT(run.diagram.Count(), 1);
    }
    CheckEnergyBound(system, p, run);
    CheckEnergyBalance(system, run);

    const Oscillator& d = run.oscillator;
    for (const double value : {d.naturalFrequency, d.dampingFactor, d.dampingRatio, d.forcePerMass, d.fastestOwnFrequency})
        EXPECT_TRUE(std::isfinite(value)) << "oscillator quantity " << value;
    EXPECT_FALSE(std::isinf(d.dampedFrequency));
    for (const NaturalMode& mode : d.NaturalModes())
        EXPECT_TRUE(std::isfinite(mode.decay) && std::isfinite(mode.frequency)) << "mode " << mode.decay;

    CheckTheory(system, p, quantities.theory);
    CheckMeasured(quantities.measured);

    const SamplingCheck sampling = CheckSampling(system, p, c.step);
    EXPECT_TRUE(std::isfinite(sampling.fastestFrequency) && sampling.fastestFrequency > 0.0);
    EXPECT_TRUE(std::isfinite(sampling.shortestPeriod));
}

std::string SystemName(const ::testing::TestParamInfo<SystemType>& info)
{
    constexpr const char* kNames[] = {"None", "Free", "Damped", "Driven", "DrivenDamped", "DynamicDamper"};
    return kNames[static_cast<int>(info.param)];
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class ParameterCorners : public ::testing::TestWithParam<SystemType> {};

TEST_P(ParameterCorners, EveryCornerStepAndTotalTimeRunsToFiniteValues)
{
    const SystemType system = GetParam();
    const std::vector<Corner> corners = CornersOf(system);
    double slowest = -1.0;
    std::string slowestRun;
    double total = 0.0;
    int runs = 0;
    for (const Corner& corner : corners)
        for (const double step : kSteps)
            for (const double totalTime : kTotalTimes) {
                const RunCase c{&corner, step, totalTime};
                SCOPED_TRACE(CaseText(system, c));
                // As the start command runs it and the results panel measures it.
                const auto start = Clock::now();
                const RunResult run = ComputeRun(corner.parameters, {system, step, totalTime, DiagramKind::Amplitude});
                const RunQuantities quantities = ComputeRunQuantities(corner.parameters, run);
                const double ms = Milliseconds(Clock::now() - start);
                total += ms;
                ++runs;
                if (ms > slowest) {
                    slowest = ms;
                    slowestRun = CaseText(system, c);
                }
                CheckRun(system, c, run, quantities);
            }
    std::printf("[ corners ] %zu corners, %d runs in %.1f ms; slowest run %.2f ms: %s\n", corners.size(), runs, total,
                slowest, slowestRun.c_str());
}

INSTANTIATE_TEST_SUITE_P(AllSystems, ParameterCorners,
                         ::testing::Values(Free, Damped, Driven, DrivenDamped, DynamicDamper), SystemName);

// A sweep point is measured with a finite amplitude and lag, or is in one of
// the states that say why not.
void CheckSweepPoint(SystemType system, const Parameters& p, double w, const SweepPoint& point)
{
    EXPECT_EQ(point.frequency, w);
    switch (point.state) {
    case SweepPointState::Measured:
        EXPECT_TRUE(std::isfinite(point.amplitude) && point.amplitude >= 0.0) << point.amplitude;
        EXPECT_TRUE(std::isfinite(point.phaseLag)) << point.phaseLag;
        EXPECT_TRUE(std::isfinite(point.theoryAmplitude)) << point.theoryAmplitude;
        EXPECT_FALSE(std::isinf(point.theoryPhaseLag));
        break;
    case SweepPointState::Growing:
        // Only the undamped load at its own frequency grows without limit.
        EXPECT_EQ(system, Driven);
        EXPECT_LE(std::fabs(w - std::sqrt(p.stiffness / p.mass)), kResonanceTolerance);
        EXPECT_EQ(point.theoryAmplitude, std::numeric_limits<double>::infinity());
        break;
    case SweepPointState::NotSettled:
        EXPECT_TRUE(std::isnan(point.amplitude));
        EXPECT_TRUE(std::isfinite(point.theoryAmplitude)) << point.theoryAmplitude;
        break;
    }
}

// The default sweep's frequencies and the drive at the load's own frequency
// (and the damper's tuning), the resonances a sweep may land on.
std::vector<double> SweepDrives(SystemType system, const Parameters& p, const SweepRange& range)
{
    std::vector<double> drives = SweepFrequencies(range);
    const FieldRule& rule = *DriveFrequencyRule(system);
    std::vector<double> own{std::sqrt(p.stiffness / p.mass)};
    if (system == DynamicDamper)
        own.push_back(std::sqrt(p.damperStiffness / p.damperMass));
    for (const double w : own)
        if (w >= rule.minimum && w <= rule.maximum)
            drives.push_back(w);
    return drives;
}

class SweepCorners : public ::testing::TestWithParam<SystemType> {};

TEST_P(SweepCorners, EveryFrequencyOfTheDefaultSweepIsMeasuredOrSaysWhyNot)
{
    const SystemType system = GetParam();
    const std::vector<Corner> corners = CornersOf(system);
    double slowest = -1.0;
    std::string slowestPoint;
    double total = 0.0;
    int points = 0;
    int measured = 0;
    int growing = 0;
    int notSettled = 0;
    double worstResolved = 0.0;
    std::string worstResolvedPoint;
    double worstCoarse = 0.0;
    std::string worstCoarsePoint;
    for (const Corner& corner : corners) {
        const SweepRange range = DefaultSweepRange(corner.parameters, system);
        ASSERT_STREQ(SweepRangeProblem(range), "") << corner.name;
        const std::vector<double> drives = SweepDrives(system, corner.parameters, range);
        for (const double step : kSteps)
            for (const double w : drives) {
                const std::string what = "system " + std::to_string(static_cast<int>(system)) + " «" + corner.name +
                                         "» " + ValuesText(system, corner.parameters) + ", step " + Text(step) +
                                         ", ω " + Text(w) + " (run " + Text(SweepRunTime(corner.parameters, system, w)) +
                                         " s)";
                SCOPED_TRACE(what);
                const auto start = Clock::now();
                const SweepPoint point = MeasureSweepPoint(corner.parameters, system, step, w);
                const double ms = Milliseconds(Clock::now() - start);
                total += ms;
                ++points;
                if (ms > slowest) {
                    slowest = ms;
                    slowestPoint = what;
                }
                CheckSweepPoint(system, corner.parameters, w, point);
                measured += point.state == SweepPointState::Measured;
                growing += point.state == SweepPointState::Growing;
                notSettled += point.state == SweepPointState::NotSettled;
                if (point.state != SweepPointState::Measured)
                    continue;
                Parameters driven = corner.parameters;
                driven.driveFrequency = w;
                // Within 1 % of the larger of the load's and the damper's
                // swing: how far the sweep waits for the transient to die.
                const double damperSwing = system == DynamicDamper ? ComputeTheory(driven, system).damperAmplitude : 0.0;
                const double allowed = 0.01 * std::max(point.theoryAmplitude, damperSwing);
                const double deviation = std::fabs(point.amplitude - point.theoryAmplitude) / allowed;
                // At the finest step, where the step resolves the motion, the
                // measurement is the theory's; a coarser one is only reported.
                if (step == kSteps[0] && !CheckSampling(system, driven, step).tooCoarse) {
                    EXPECT_LE(deviation, 1.0) << "measured " << point.amplitude << ", theory " << point.theoryAmplitude;
                    if (deviation > worstResolved) {
                        worstResolved = deviation;
                        worstResolvedPoint = what;
                    }
                } else if (deviation > worstCoarse) {
                    worstCoarse = deviation;
                    worstCoarsePoint = what;
                }
            }
    }
    std::printf("[ sweep   ] %d points in %.1f ms (%d measured, %d growing, %d not settled); slowest point %.2f ms: "
                "%s\n[ sweep   ] largest deviation from theory, in units of its 1 %% allowance, at step 0.01 where it "
                "resolves the motion %.3g: %s\n[ sweep   ] at any other step %.3g: %s\n",
                points, total, measured, growing, notSettled, slowest, slowestPoint.c_str(), worstResolved,
                worstResolvedPoint.c_str(), worstCoarse, worstCoarsePoint.c_str());
}

INSTANTIATE_TEST_SUITE_P(DrivenSystems, SweepCorners, ::testing::Values(Driven, DrivenDamped, DynamicDamper),
                         SystemName);

} // namespace
