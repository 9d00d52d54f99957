// The results panel's quantities: theory against closed forms written out by
// hand, and the measurements on computed runs against the theory.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "core/damper_response.h"
#include "core/motion_measurement.h"
#include "core/run_quantities.h"
#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

using enum SystemType;
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Parameters SingleMass(double mass, double stiffness, double friction, double frequency = 1.0)
{
    Parameters p;
    p.mass = mass;
    p.stiffness = stiffness;
    p.friction = friction;
    p.driveFrequency = frequency;
    return p;
}

void ExpectClose(double actual, double expected, double relative, const char* what)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " = " << actual << ", expected NaN";
        return;
    }
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// ---- theory ---------------------------------------------------------------

struct TheoryCase {
    const char* name;
    SystemType system;
    Parameters p;
    // Expected, from the formulas; NaN where the quantity does not apply.
    double w0, delta, wd, period, decrement, q, resonance, peak, amplitude, lag;
};

TEST(RunTheory, MatchesTheClosedFormsOfEveryRegime)
{
    const double root2 = std::sqrt(2.0);
    const double wdDefault = std::sqrt(2.0 - 0.09);
    const TheoryCase cases[] = {
        {"free", Free, SingleMass(0.5, 1, 0.3), root2, 0, root2, 2 * kPi / root2, kNaN, kNaN, kNaN, kNaN, kNaN,
         kNaN},
        {"under-damped", Damped, SingleMass(0.5, 1, 0.3), root2, 0.3, wdDefault, 2 * kPi / wdDefault,
         0.3 * 2 * kPi / wdDefault, root2 / 0.6, kNaN, kNaN, kNaN, kNaN},
        {"critical", Damped, SingleMass(1, 1, 2), 1, 1, 0, kNaN, kNaN, 0.5, kNaN, kNaN, kNaN, kNaN},
        {"over-damped", Damped, SingleMass(0.5, 1, 3), root2, 3, kNaN, kNaN, kNaN, root2 / 6, kNaN, kNaN, kNaN,
         kNaN},
        // Driven at ω₀: A = h/(2δω₀) and the load lags a quarter period.
        {"driven damped at w0", DrivenDamped, SingleMass(1, 4, 0.4, 2), 2, 0.2, std::sqrt(3.96),
         2 * kPi / std::sqrt(3.96), 0.2 * 2 * kPi / std::sqrt(3.96), 5, std::sqrt(3.92),
         3 / (2 * 0.2 * std::sqrt(3.96)), 3 / (2 * 0.2 * 2), kPi / 2},
        // ω₀² < 2δ²: no resonance peak; far above ω₀ the lag nears π.
        {"driven without resonance", DrivenDamped, SingleMass(1, 1, 1.6, 10), 1, 0.8, 0.6, 2 * kPi / 0.6,
         0.8 * 2 * kPi / 0.6, 0.625, kNaN, kNaN, 3 / std::hypot(1 - 100, 16), kPi - std::atan2(16, 99)},
        // ω₀² = 2δ² exactly: the peak has just gone.
        {"resonance boundary", DrivenDamped, SingleMass(0.5, 1, 1, 1), root2, 1, 1, 2 * kPi, 2 * kPi, root2 / 2, kNaN,
         kNaN, 6 / std::hypot(1, 2), kPi / 2 - std::atan(0.5)},
        {"conservative below w0", Driven, SingleMass(1, 4, 0.3, 1), 2, 0, 2, kPi, kNaN, kNaN, 2, kNaN, 1, 0},
        {"conservative above w0", Driven, SingleMass(1, 4, 0.3, 3), 2, 0, 2, kPi, kNaN, kNaN, 2, kNaN, 0.6, kPi},
        {"conservative resonance", Driven, SingleMass(1, 4, 0.3, 2), 2, 0, 2, kPi, kNaN, kNaN, 2, kNaN, kNaN, kNaN},
    };
    for (const TheoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TheoryQuantities q = ComputeTheory(c.p, c.system);
        ExpectClose(q.naturalFrequency, c.w0, 1e-14, "w0");
        ExpectClose(q.dampingFactor, c.delta, 1e-14, "delta");
        ExpectClose(q.dampingRatio, c.delta / c.w0, 1e-14, "zeta");
        ExpectClose(q.dampedFrequency, c.wd, 1e-14, "wd");
        ExpectClose(q.dampedPeriod, c.period, 1e-14, "Td");
        ExpectClose(q.logDecrement, c.decrement, 1e-14, "decrement");
        ExpectClose(q.qualityFactor, c.q, 1e-14, "Q");
        ExpectClose(q.resonanceFrequency, c.resonance, 1e-14, "resonance");
        ExpectClose(q.resonancePeak, c.peak, 1e-13, "peak");
        ExpectClose(q.steadyAmplitude, c.amplitude, 1e-13, "amplitude");
        ExpectClose(q.phaseLag, c.lag, 1e-13, "lag");
        EXPECT_TRUE(std::isnan(q.tuningFrequency));
        EXPECT_TRUE(std::isnan(q.damperAmplitude));
    }
}

// At its tuning frequency a frictionless damper holds the load still and
// takes the whole drive on its own spring: |x₂| = F₀/k₂.
TEST(RunTheory, DamperAtItsTuningFrequencyHoldsTheLoadStill)
{
    // The defaults' tuning √0.2 is inexact; k₂ = m₂ = 2 at ω = 1 is exact,
    // where the damper's side of the equations vanishes altogether.
    const struct {
        double damperStiffness;
        double damperMass;
    } cases[] = {{0.4, 2.0}, {2.0, 2.0}};
    for (const auto& c : cases) {
        Parameters p;
        p.damperFriction = 0.0;
        p.damperStiffness = c.damperStiffness;
        p.damperMass = c.damperMass;
        p.driveFrequency = std::sqrt(p.damperStiffness / p.damperMass);
        const TheoryQuantities q = ComputeTheory(p, DynamicDamper);
        EXPECT_DOUBLE_EQ(q.tuningFrequency, std::sqrt(c.damperStiffness / c.damperMass));
        EXPECT_NEAR(q.steadyAmplitude, 0.0, 1e-14);
        EXPECT_NEAR(q.damperAmplitude, p.forceAmplitude / p.damperStiffness, 1e-12) << c.damperStiffness;
        for (const double single : {q.naturalFrequency, q.dampedPeriod, q.logDecrement, q.phaseLag, q.resonanceFrequency})
            EXPECT_TRUE(std::isnan(single));
    }
}

// Away from the tuning, the two amplitudes solve the two equations of motion
// (written here as a 2×2 complex system, by Cramer's rule).
TEST(RunTheory, DamperAmplitudesSolveTheEquationsOfMotion)
{
    Parameters p;
    p.damperFriction = 0.7;
    for (const double w : {0.1, 0.8, 1.3, 4.0}) {
        p.driveFrequency = w;
        using C = std::complex<double>;
        const C a11(p.stiffness + p.damperStiffness - p.mass * w * w, p.friction * w);
        const C a12 = -p.damperStiffness;
        const C a21 = -p.damperStiffness;
        const C a22(p.damperStiffness - p.damperMass * w * w, p.damperFriction * w);
        const C det = a11 * a22 - a12 * a21;
        const C x1 = p.forceAmplitude * a22 / det;
        const C x2 = -a21 * p.forceAmplitude / det;
        const TheoryQuantities q = ComputeTheory(p, DynamicDamper);
        EXPECT_NEAR(q.steadyAmplitude, std::abs(x1), 1e-12 * std::abs(x1)) << w;
        EXPECT_NEAR(q.damperAmplitude, std::abs(x2), 1e-12 * std::abs(x2)) << w;
        EXPECT_NEAR(std::cos(q.phaseLag), std::cos(-std::arg(x1)), 1e-12) << w;
        EXPECT_NEAR(std::sin(q.phaseLag), std::sin(-std::arg(x1)), 1e-12) << w;
        EXPECT_GE(q.phaseLag, -kPi / 2) << w;
        EXPECT_LT(q.phaseLag, 3 * kPi / 2) << w;
    }
}

// With friction proportional to mass (c/m = c₂/m₂) every mode decays at
// c/(2m), whatever the stiffnesses; without friction on the damper the
// slowest mode decays slower than the load alone would.
TEST(RunTheory, DamperDecayRateOfItsSlowestMode)
{
    Parameters p;
    p.mass = 1.0;
    p.friction = 0.4;
    p.damperMass = 2.0;
    p.damperFriction = 0.8;
    EXPECT_NEAR(DescribeOscillator(p, SystemType::DynamicDamper).SlowestDecayRate(), 0.2, 1e-12);
    p.damperFriction = 0.0;
    const double rate = DescribeOscillator(p, SystemType::DynamicDamper).SlowestDecayRate();
    EXPECT_GT(rate, 0.0);
    EXPECT_LT(rate, 0.2);
}

// The steady state's energy read off its own amplitude A and lag φ: on
// average ¼(mω² + k)·A² held, ½·F₀·ω·A·sin φ delivered, and at ω₀ the
// energy's Q is the damping's ω₀/(2δ).
TEST(RunTheory, SteadyEnergyOfTheAmplitudeAndLag)
{
    struct Case {
        const char* name;
        SystemType system;
        Parameters p;
        double dampingQuality; // ω₀/(2δ) where ω = ω₀, else NaN
    };
    const Case cases[] = {
        {"at w0", DrivenDamped, SingleMass(1, 4, 0.4, 2), 5.0},
        {"far above w0", DrivenDamped, SingleMass(1, 1, 1.6, 10), kNaN},
        {"below w0", DrivenDamped, SingleMass(2, 3, 0.5, 0.7), kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TheoryQuantities q = ComputeTheory(c.p, c.system);
        const double w = c.p.driveFrequency;
        const double a = q.steadyAmplitude;
        const double stored = 0.25 * (c.p.mass * w * w + c.p.stiffness) * a * a;
        const double power = 0.5 * c.p.forceAmplitude * w * a * std::sin(q.phaseLag);
        ExpectClose(q.storedEnergy, stored, 1e-13, "stored");
        ExpectClose(q.meanPower, power, 1e-13, "power");
        ExpectClose(q.energyQuality, w * stored / power, 1e-13, "energy Q");
        if (!std::isnan(c.dampingQuality))
            ExpectClose(q.energyQuality, c.dampingQuality, 1e-13, "energy Q at w0");
    }
    // Without friction nothing is delivered on average and Q has no bound;
    // at the undamped resonance there is no steady state at all.
    const TheoryQuantities conservative = ComputeTheory(SingleMass(1, 4, 0.3, 1), Driven);
    EXPECT_EQ(conservative.meanPower, 0.0);
    EXPECT_TRUE(std::isnan(conservative.energyQuality));
    const TheoryQuantities resonant = ComputeTheory(SingleMass(1, 4, 0.3, 2), Driven);
    for (const double v : {resonant.storedEnergy, resonant.meanPower, resonant.energyQuality})
        EXPECT_TRUE(std::isnan(v));
    const TheoryQuantities free = ComputeTheory(SingleMass(1, 4, 0.3, 2), Damped);
    for (const double v : {free.storedEnergy, free.meanPower, free.energyQuality})
        EXPECT_TRUE(std::isnan(v));
}

TEST(RunTheory, NothingAppliesWithoutASystem)
{
    const TheoryQuantities q = ComputeTheory(Parameters{}, None);
    for (const double v : {q.naturalFrequency, q.dampingFactor, q.steadyAmplitude, q.tuningFrequency})
        EXPECT_TRUE(std::isnan(v));
}

// ---- measurement primitives -----------------------------------------------

Series Sampled(double step, double end, auto&& x)
{
    Series s;
    for (int i = 0; i * step <= end; ++i)
        s.Append(i * step, x(i * step));
    return s;
}

// The sign convention: x = A·cos(ωt − φ) lags the drive cos ωt by φ > 0.
TEST(MotionMeasurement, FitGivesAmplitudeAndLagOfADelayedCosine)
{
    for (const double lag : {0.0, 0.3, kPi / 2, 2.9, kPi}) {
        const Series s = Sampled(0.01, 30, [&](double t) { return 1.7 * std::cos(1.3 * t - lag); });
        const auto fit = FitSinusoid(s, 1.3, 0, 30);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->amplitude, 1.7, 1e-12);
        EXPECT_NEAR(fit->phaseLag, lag, 1e-12);
    }
    // An undying oscillation at another frequency is fitted out alongside.
    const Series beat = Sampled(0.01, 30, [](double t) { return 0.5 * std::cos(1.3 * t - 1) + 4 * std::sin(2.1 * t); });
    const auto fit = FitSinusoid(beat, 1.3, 0, 30, 2.1);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->amplitude, 0.5, 1e-12);
    EXPECT_NEAR(fit->phaseLag, 1.0, 1e-12);
    EXPECT_FALSE(FitSinusoid(beat, 1.3, 40, 50));
}

// The resolution of a fitted lag: a lag at or above it is told apart from
// none, rounding noise below it is not, and with noise on the samples it is
// twice the textbook standard error σ·√(2/N)/A of a sinusoid's phase.
TEST(MotionMeasurement, LagResolutionFromTheResidualsAndTheRounding)
{
    for (const double lag : {0.0, 1e-9, 1e-6, 0.3}) {
        const Series s = Sampled(0.01, 30, [&](double t) { return 1.7 * std::cos(1.3 * t - lag); });
        const auto fit = FitSinusoid(s, 1.3, 0, 30);
        ASSERT_TRUE(fit);
        EXPECT_GT(fit->phaseResolution, 0.0) << lag;
        EXPECT_LE(std::fabs(fit->phaseLag - lag), fit->phaseResolution) << lag;
        if (lag != 0.0) {
            EXPECT_LT(fit->phaseResolution, lag) << lag;
        }
    }
    const double sigma = 1e-3;
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, sigma);
    const Series noisy = Sampled(0.01, 30, [&](double t) { return 2.0 * std::cos(1.3 * t - 0.2) + noise(random); });
    const auto fit = FitSinusoid(noisy, 1.3, 0, 30);
    ASSERT_TRUE(fit);
    const double standardError = sigma * std::sqrt(2.0 / noisy.Count()) / 2.0;
    EXPECT_NEAR(fit->phaseResolution, 2.0 * standardError, 0.2 * standardError);
    EXPECT_NEAR(fit->phaseLag, 0.2, 4.0 * standardError);
}

// A decaying swing about zero: the mean of the samples is well off zero (the
// first half-cycles weigh most), the centre line must not be.
TEST(MotionMeasurement, PeriodAndDecrementOfADecayingSwing)
{
    const double delta = 0.3, wd = 1.4;
    const Series s = Sampled(0.01, 20, [&](double t) { return 5 * std::exp(-delta * t) * std::cos(wd * t - 0.4); });
    EXPECT_NEAR(CentreLine(s), 0.0, 0.05);
    EXPECT_NEAR(MeasurePeriod(s), 2 * kPi / wd, 5e-3 * 2 * kPi / wd);
    EXPECT_NEAR(MeasureLogDecrement(s), delta * 2 * kPi / wd, 5e-3 * delta * 2 * kPi / wd);
    // Less than a period: no measurement.
    const Series short_ = Sampled(0.01, 3, [&](double t) { return std::cos(wd * t - 0.4); });
    EXPECT_TRUE(std::isnan(MeasurePeriod(short_)));
    EXPECT_TRUE(std::isnan(MeasureLogDecrement(short_)));
    EXPECT_TRUE(std::isnan(MeasurePeriod(Series{})));
}

// ---- measured against theory on computed runs ----------------------------

struct Agreement {
    double worst = 0.0;
    std::string where;
    double worstLag = 0.0;  // radians
    // A lag is an angle: its error counts against a half turn.
    void CheckLag(double measured, double theory, const std::string& what)
    {
        EXPECT_NEAR(measured, theory, 0.01 * kPi) << what;
        worstLag = std::max(worstLag, std::fabs(measured - theory));
    }
    void Check(double measured, double theory, const std::string& what)
    {
        ASSERT_FALSE(std::isnan(theory)) << what;
        ASSERT_FALSE(std::isnan(measured)) << what << " not measured";
        const double error = std::fabs(measured - theory) / std::fabs(theory);
        EXPECT_LT(error, 0.01) << what << ": measured " << measured << ", theory " << theory;
        if (error > worst) {
            worst = error;
            where = what;
        }
    }
};

RunQuantities QuantitiesOf(const Parameters& p, SystemType system, double step, double totalTime)
{
    const RunResult run = ComputeRun(p, {system, step, totalTime, DiagramKind::Amplitude});
    return ComputeRunQuantities(p, run);
}

// Every applicable measurement of one run against its theory.
void CheckAgreement(const RunQuantities& r, SystemType system, const std::string& name, Agreement& agreement)
{
    const TheoryQuantities& t = r.theory;
    const MeasuredQuantities& m = r.measured;
    if (!std::isnan(t.dampedPeriod))
        agreement.Check(m.period, t.dampedPeriod, name + " period");
    else
        EXPECT_TRUE(std::isnan(m.period)) << name;
    if (!std::isnan(t.logDecrement))
        agreement.Check(m.logDecrement, t.logDecrement, name + " decrement");
    else
        EXPECT_TRUE(std::isnan(m.logDecrement)) << name;
    if (m.steadyState != SteadyStateFit::Fitted)
        return;
    agreement.Check(m.steadyAmplitude, t.steadyAmplitude, name + " amplitude");
    if (system == DynamicDamper)
        agreement.Check(m.damperAmplitude, t.damperAmplitude, name + " damper amplitude");
    agreement.CheckLag(m.phaseLag, t.phaseLag, name + " lag");
}

TEST(RunMeasurement, AgreesWithTheoryOnTheDefaultRuns)
{
    Agreement agreement;
    for (const SystemType system : {Free, Damped, Driven, DrivenDamped, DynamicDamper}) {
        const RunQuantities r = QuantitiesOf(Parameters{}, system, 0.05, 20.0);
        CheckAgreement(r, system, "default system " + std::to_string(static_cast<int>(system)), agreement);
        if (system == Free || system == Damped) {
            EXPECT_EQ(r.measured.steadyState, SteadyStateFit::NotApplicable);
        }
    }
    // 20 s is too short for the damped drives to settle: δ = 0.3 leaves 1 %
    // only after 15 s.
    EXPECT_EQ(QuantitiesOf(Parameters{}, DrivenDamped, 0.05, 20.0).measured.steadyState,
              SteadyStateFit::TransientNotFinished);
    EXPECT_EQ(QuantitiesOf(Parameters{}, DynamicDamper, 0.05, 20.0).measured.steadyState,
              SteadyStateFit::TransientNotFinished);
    std::printf("default runs: worst relative error %.3g (%s), worst lag error %.3g rad\n", agreement.worst,
                agreement.where.c_str(), agreement.worstLag);
}

struct Regime {
    const char* name;
    SystemType system;
    Parameters p;
    double totalTime;
    bool fitted;  // the steady state can be fitted
};

Parameters Damper(double friction, double damperFriction, double frequency)
{
    Parameters p;
    p.friction = friction;
    p.damperFriction = damperFriction;
    p.driveFrequency = frequency;
    return p;
}

TEST(RunMeasurement, AgreesWithTheoryOverATableOfRegimes)
{
    const Regime regimes[] = {
        {"free light", Free, SingleMass(0.5, 1, 0), 100, false},
        {"free heavy soft", Free, SingleMass(20, 0.1, 0), 400, false},
        {"free stiff", Free, SingleMass(0.1, 10, 0), 20, false},
        {"damped light", Damped, SingleMass(1, 1, 0.05), 200, false},
        {"damped default", Damped, SingleMass(0.5, 1, 0.3), 40, false},
        {"damped strong", Damped, SingleMass(1, 4, 1.5), 20, false},
        {"driven below w0", Driven, SingleMass(1, 4, 0, 1), 100, true},
        {"driven above w0", Driven, SingleMass(1, 4, 0, 3), 100, true},
        {"driven near w0", Driven, SingleMass(1, 4, 0, 1.9), 200, true},
        {"driven damped at w0", DrivenDamped, SingleMass(1, 4, 0.4, 2), 100, true},
        {"driven damped at resonance", DrivenDamped, SingleMass(0.5, 1, 0.3, std::sqrt(2 - 2 * 0.09)), 100, true},
        {"driven damped low", DrivenDamped, SingleMass(0.5, 1, 0.3, 0.3), 200, true},
        {"driven damped high", DrivenDamped, SingleMass(0.5, 1, 0.3, 5), 60, true},
        {"driven damped strong", DrivenDamped, SingleMass(1, 1, 1.6, 2), 60, true},
        {"driven over-damped", DrivenDamped, SingleMass(0.5, 1, 3, 1), 100, true},
        {"damper tuned", DynamicDamper, Damper(3, 0, std::sqrt(0.2)), 400, true},
        {"damper damped", DynamicDamper, Damper(1, 0.5, 1), 200, true},
    };
    Agreement agreement;
    for (const Regime& r : regimes) {
        SCOPED_TRACE(r.name);
        const RunQuantities q = QuantitiesOf(r.p, r.system, 0.01, r.totalTime);
        EXPECT_EQ(q.measured.steadyState == SteadyStateFit::Fitted, r.fitted);
        if (r.system == DynamicDamper && q.theory.steadyAmplitude < 1e-9) {
            // The tuned load stands still: its measured swing is what is left of
            // the transient, small against the damper's.
            EXPECT_LT(q.measured.steadyAmplitude, 0.01 * q.theory.damperAmplitude);
            agreement.Check(q.measured.damperAmplitude, q.theory.damperAmplitude, std::string(r.name) + " damper");
            continue;
        }
        CheckAgreement(q, r.system, r.name, agreement);
    }
    std::printf("regimes: worst relative error %.3g (%s), worst lag error %.3g rad\n", agreement.worst,
                agreement.where.c_str(), agreement.worstLag);
}

// The undamped load driven at its own frequency from any start: the swing's
// envelope rises as F₀/(2mω₀)·t, measured on the run and given by the theory.
TEST(RunMeasurement, GrowthRateAtTheUndampedResonance)
{
    struct Case {
        double mass, stiffness, force, x0, v0;
    };
    const Case cases[] = {
        {1, 4, 3, 0, 0}, {0.5, 1, 3, 5, 3}, {2, 50, 0.1, -0.01, 0.2}, {10, 0.4, 1e-3, 0, 0},
    };
    for (const Case& c : cases) {
        const double w0 = std::sqrt(c.stiffness / c.mass);
        Parameters p = SingleMass(c.mass, c.stiffness, 0, w0);
        p.forceAmplitude = c.force;
        p.initialPosition = c.x0;
        p.initialVelocity = c.v0;
        const double expected = c.force / (2 * c.mass * w0);
        const RunQuantities q = QuantitiesOf(p, Driven, 0.01, 60);
        EXPECT_NEAR(q.theory.growthRate, expected, 1e-12 * expected) << c.mass << " " << c.stiffness;
        EXPECT_NEAR(q.measured.growthRate, expected, 1e-6 * expected) << c.mass << " " << c.stiffness;
        EXPECT_EQ(q.measured.steadyState, SteadyStateFit::NotApplicable);
    }
    // Off resonance, or with friction, the swing settles: no growth.
    for (const auto& [system, p] : {std::pair{Driven, SingleMass(1, 4, 0, 1.9)}, std::pair{DrivenDamped, SingleMass(1, 4, 0.2, 2)},
                                    std::pair{Free, SingleMass(1, 4, 0, 2)}}) {
        const RunQuantities q = QuantitiesOf(p, system, 0.01, 60);
        EXPECT_TRUE(std::isnan(q.theory.growthRate)) << static_cast<int>(system);
        EXPECT_TRUE(std::isnan(q.measured.growthRate)) << static_cast<int>(system);
    }
}

// Below ω₀ the undamped load moves in step with the drive: the theory's lag
// is 0, and the fit's rounding noise is 0 too.
TEST(RunMeasurement, LagInStepWithTheDriveIsZero)
{
    for (const double w : {0.5, 1.0, 1.5}) {
        const RunQuantities q = QuantitiesOf(SingleMass(1, 4, 0, w), Driven, 0.01, 100);
        ASSERT_EQ(q.measured.steadyState, SteadyStateFit::Fitted);
        EXPECT_EQ(q.theory.phaseLag, 0.0);
        EXPECT_EQ(q.measured.phaseLag, 0.0) << w;
        EXPECT_GT(q.measured.phaseLagResolution, 0.0);
        EXPECT_LT(q.measured.phaseLagResolution, 1e-9);
    }
    // A true small lag stays: the damped drive far below resonance.
    const RunQuantities damped = QuantitiesOf(SingleMass(1, 4, 0.8, 0.5), DrivenDamped, 0.01, 100);
    ASSERT_EQ(damped.measured.steadyState, SteadyStateFit::Fitted);
    EXPECT_GT(damped.measured.phaseLag, 0.01);
    EXPECT_NEAR(damped.measured.phaseLag, damped.theory.phaseLag, 0.01 * damped.theory.phaseLag);
}

TEST(RunMeasurement, NothingToMeasure)
{
    // Over-damped and critical motion never swings back: no period, no decrement.
    for (const Parameters& p : {SingleMass(0.5, 1, 3), SingleMass(1, 1, 2)}) {
        const MeasuredQuantities m = QuantitiesOf(p, Damped, 0.01, 40).measured;
        EXPECT_TRUE(std::isnan(m.period));
        EXPECT_TRUE(std::isnan(m.logDecrement));
    }
    // The undamped load at resonance grows without end: no steady state.
    const MeasuredQuantities resonant = QuantitiesOf(SingleMass(1, 4, 0, 2), Driven, 0.01, 100).measured;
    EXPECT_EQ(resonant.steadyState, SteadyStateFit::NotApplicable);
    EXPECT_TRUE(std::isnan(resonant.steadyAmplitude));
    // A run with its motion dropped.
    RunResult empty;
    empty.system = DrivenDamped;
    const MeasuredQuantities none = MeasureRun(Parameters{}, empty);
    EXPECT_TRUE(std::isnan(none.period));
    EXPECT_EQ(none.steadyState, SteadyStateFit::NotApplicable);
}

// Just past the transient, too few whole drive periods remain.
TEST(RunMeasurement, TransientNotFinishedUntilEnoughPeriodsRemain)
{
    const Parameters p = SingleMass(0.5, 1, 0.3, 1);  // 1 % left after ln(100)/0.3 ≈ 15.4 s
    const double needed = std::log(100.0) / 0.3 + kSteadyFitPeriods * 2 * kPi;
    const MeasuredQuantities shortRun = QuantitiesOf(p, DrivenDamped, 0.01, std::floor(needed) - 1).measured;
    EXPECT_EQ(shortRun.steadyState, SteadyStateFit::TransientNotFinished);
    EXPECT_TRUE(std::isnan(shortRun.steadyAmplitude));
    EXPECT_NEAR(shortRun.settlingTime, std::log(100.0) / 0.3, 1e-12);
    EXPECT_EQ(QuantitiesOf(p, DrivenDamped, 0.01, std::ceil(needed) + 1).measured.steadyState, SteadyStateFit::Fitted);
}

} // namespace
