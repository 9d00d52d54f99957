/*
 * Checks the closed-form runs of the four single-mass systems against numbers worked out by hand:
 * sample counts and times on the grid, the free oscillator's conserved energy, the damping regime
 * and damped frequency, the split of driven motion into natural and forced parts, resonant growth,
 * and agreement with a direct evaluation over long runs. Each test sets fields of the fixture's
 * settings and params, calls Run or ComputeRun, then reads the series and oscillator left in the
 * fixture's result. That one result is reused across loop iterations, so several checks also show
 * that a run keeps nothing of an earlier one.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/free_motion.h"
#include "core/oscillator.h"
#include "core/run_csv.h"
#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

using Regime = FreeMotion::Regime;
using enum SystemType;

// The four single-mass systems; DynamicDamper is not among them.
constexpr SystemType kClosedFormSystems[]{Free, Damped, Driven, DrivenDamped};

class ClosedFormTest : public ModelTest {};

// A run covers 0 and T, so the count is T/h + 1: 20/0.05 gives 400 steps plus the sample at 0,
// 401; 20/0.01 gives 2001.
TEST_F(ClosedFormTest, SampleCountsOfTheExamples)
{
    struct Case {
        SystemType type;
        double totalTime;
        double step;
        int count;
    };
    const Case cases[] = {
        {Free, 20, 0.05, 401},   {Damped, 20, 0.05, 401}, {Driven, 20, 0.05, 401}, {DrivenDamped, 20, 0.05, 401},
        {Free, 20, 0.01, 2001}, {DrivenDamped, 20, 0.01, 2001},
    };
    for (const Case& c : cases) {
        // settings lives on in the fixture between iterations, so every case sets its own total
        // time.
        settings.totalTime = c.totalTime;
        Run(c.type, c.step);
        EXPECT_EQ(result.load.Count(), c.count) << "system " << int(c.type) << " step " << c.step;
    }
}

// The grid is 0, then repeated additions of the step until the first time
// past T; every series of the run shares it.
// Sample i lies at i·h to the double nearest it, as a file prints it (0.15,
// not 0.15000000000000002), and the last one on the total time itself.
TEST_F(ClosedFormTest, SampleTimesAreWholeStepsEndingOnTheTotalTime)
{
    const struct {
        double step;
        int hundredths;
    } steps[] = {{0.01, 1}, {0.05, 5}, {0.1, 10}};
    // Totals such as 37 and 400 are not round multiples of ten, and 400 gives the longest grids,
    // where rounding of repeated additions would grow most.
    const double totals[] = {5, 20, 37, 50, 100, 400};
    for (const SystemType type : kClosedFormSystems)
        for (const auto& step : steps)
            for (const double total : totals) {
                SCOPED_TRACE(testing::Message() << "system " << int(type) << " step " << step.step << " total " << total);
                settings.totalTime = total;
                const double time = Run(type, step.step);
                const int n = result.load.Count();
                // The expected count is worked in whole hundredths to keep floating division out
                // of it: total 37 with step 0.05 gives 3700 / 5 + 1 = 741.
                ASSERT_EQ(n, static_cast<int>(total * 100) / step.hundredths + 1);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(result.load[i].first, static_cast<double>(i * step.hundredths) / 100.0) << i;
                // The last sample sits exactly on the total time, and Run returns that same time.
                EXPECT_EQ(result.load[n - 1].first, total);
                EXPECT_EQ(time, total);
            }
    // A second pass through the CSV text checks the printed form of the same grid.
    settings.totalTime = 100;
    Run(DrivenDamped, 0.05);
    const std::string csv = RunCsv(result, params);
    // A row starts with "0.15," after a newline, and rfind finds the final row beginning with
    // "100,".
    EXPECT_NE(csv.find("\n0.15,"), std::string::npos);
    EXPECT_EQ(csv.find("0.15000000000000002"), std::string::npos);
    EXPECT_NE(csv.rfind("\n100,"), std::string::npos);
}

// The default parameters give ω₀ = √2, start at position 5 and velocity 3, and the diagram is the
// phase portrait (x, v) on the same 401 samples as the load.
TEST_F(ClosedFormTest, FreeOscillatorDefaults)
{
    Run(Free);
    EXPECT_DOUBLE_EQ(result.oscillator.naturalFrequency, std::sqrt(2.0));
    ASSERT_EQ(result.diagram.Count(), 401);
    EXPECT_EQ(result.load[0].first, 0.0);
    EXPECT_EQ(result.load[0].second, 5.0);
    EXPECT_EQ(result.diagram[0].first, 5.0);
    EXPECT_EQ(result.diagram[0].second, 3.0);
    // Energy is conserved: k·x² + m·v² stays at its initial value.
    const double energy = 1.0 * 25.0 + 0.5 * 9.0;
    for (int i = 0; i < result.diagram.Count(); ++i) {
        const SeriesPoint p = result.diagram[i];
        ASSERT_NEAR(1.0 * p.first * p.first + 0.5 * p.second * p.second, energy, 1e-9) << i;
        // The portrait's x is the load's position at the same index, exactly.
        ASSERT_EQ(p.first, result.load[i].second);
    }
    // The free system fills neither part of a driven motion.
    EXPECT_TRUE(result.natural.Empty());
    EXPECT_TRUE(result.forced.Empty());
}

// A load given as mass, stiffness and friction, with the regime its ω₀ and δ must yield.
struct RegimeCase {
    LoadCase oscillator;
    Regime regime;
};

const RegimeCase kRegimes[] = {
    {{0.5, 1, 0.3}, Regime::UnderDamped},
    {{0.5, 1, 3}, Regime::OverDamped},
    {{0.5, 2, 2}, Regime::Critical},  // δ = ω₀ = 2 exactly
    {{0.1, 10, 2}, Regime::Critical},  // δ = ω₀ = 10 exactly
    {{50, 0.01, 10}, Regime::OverDamped},
    {{50, 10, 0.01}, Regime::UnderDamped},
};

TEST_F(ClosedFormTest, DampingRegimeFollowsDeltaSquaredAgainstOmegaSquared)
{
    for (const RegimeCase& c : kRegimes) {
        const LoadCase& o = c.oscillator;
        const double w0 = std::sqrt(o.stiffness / o.mass);
        const double delta = o.friction / (2.0 * o.mass);
        // The regime depends on the oscillator alone; the initial state 1, 0 and zero force are
        // only there to build the motion.
        const FreeMotion motion(SingleMassOscillator(w0, delta, 0.0), 1.0, 0.0);
        EXPECT_EQ(motion.regime(), c.regime) << "m " << o.mass << " k " << o.stiffness << " c " << o.friction;
    }
}

// Both damped systems report √(ω₀² − δ²) under-damped, 0 critical and NaN
// over-damped, whatever an earlier run into the same result left there.
TEST_F(ClosedFormTest, DampedFrequencyOfEachRegime)
{
    for (const SystemType system : {Damped, DrivenDamped})
        for (const RegimeCase& c : kRegimes) {
            const LoadCase& o = c.oscillator;
            SCOPED_TRACE(testing::Message() << "system " << int(system) << " m " << o.mass << " k " << o.stiffness
                                            << " c " << o.friction);
            const double w0 = std::sqrt(o.stiffness / o.mass);
            const double delta = o.friction / (2.0 * o.mass);
            settings.system = system;
            // A run with default parameters first leaves a positive damped frequency in the
            // result, so a 0 or NaN afterwards cannot be a leftover.
            ComputeRun(Parameters{}, settings, result);  // under-damped defaults
            ASSERT_GT(result.oscillator.dampedFrequency, 0.0);

            // StoreInto writes the load into the fixture's params; fields the case leaves out take
            // LoadCase's defaults.
            o.StoreInto(params);
            ComputeRun(params, settings, result);
            // Exact equality: the run must produce the same doubles as √(k/m) and c/(2m) computed
            // here.
            EXPECT_EQ(result.oscillator.naturalFrequency, w0);
            EXPECT_EQ(result.oscillator.dampingFactor, delta);
            switch (c.regime) {
            case Regime::UnderDamped:
                EXPECT_DOUBLE_EQ(result.oscillator.dampedFrequency, std::sqrt(w0 * w0 - delta * delta));
                break;
            case Regime::Critical:
                EXPECT_EQ(result.oscillator.dampedFrequency, 0.0);
                break;
            case Regime::OverDamped:
                EXPECT_TRUE(std::isnan(result.oscillator.dampedFrequency)) << result.oscillator.dampedFrequency;
                break;
            }
        }
}

TEST_F(ClosedFormTest, OverDampedLoadDecaysWithoutCrossingZero)
{
    // Mass 0.5, stiffness 1, friction 3 gives ω₀ = √2 against δ = 3, over-damped; starting at 5
    // with velocity 3 the load first rises.
    LoadCase{0.5, 1, 3, 5, 3}.StoreInto(params);
    Run(Damped);
    double previous = result.load[1].second;
    for (int i = 2; i < result.load.Count(); ++i) {
        const double x = result.load[i].second;
        ASSERT_GT(x, 0.0) << i;
        // The first 40 samples only have to stay positive; the monotone fall is checked after
        // them.
        if (i > 40) {  // past the initial rise
            ASSERT_LT(x, previous) << i;
        }
        previous = x;
    }
    // By the end the load has fallen below a tenth of its start.
    EXPECT_LT(previous, 0.5);
}

// The driven systems: the natural and forced parts run parallel to the load and
// add up to it at every index, t = 0 included.
TEST_F(ClosedFormTest, DrivenSystemsSplitIntoParallelNaturalAndForcedParts)
{
    struct Case {
        SystemType type;
        LoadCase oscillator;
    };
    // Case 2 is resonant because ω₀ = √(4/1) = 2 equals the drive frequency 2; the other cases
    // cover each damping regime and a drive of 50.
    const Case cases[] = {
        {Driven, {1, 4, 0, 5, 3, 3, 1}},           // non-resonant
        {Driven, {1, 4, 0, 5, 3, 3, 2}},           // resonant
        {Driven, {0.5, 1, 0, -2, 7, 50, 0.1}},
        {DrivenDamped, {0.5, 1, 0.3}},             // under-damped
        {DrivenDamped, {0.5, 1, 3, -4, 2, 5, 2}},  // over-damped
        {DrivenDamped, {0.5, 2, 2, 1, -6, 3, 2}},  // critical
        {DrivenDamped, {0.1, 10, 0.01, 0, 1, 50, 10}},
    };
    for (const Case& c : cases) {
        c.oscillator.StoreInto(params);
        Run(c.type);
        const int n = result.load.Count();
        ASSERT_EQ(result.natural.Count(), n);
        ASSERT_EQ(result.forced.Count(), n);
        // At t = 0 the load sits exactly at its initial position.
        EXPECT_EQ(result.load[0].second, c.oscillator.x0);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(result.natural[i].first, result.load[i].first);
            ASSERT_EQ(result.forced[i].first, result.load[i].first);
            const double sum = result.natural[i].second + result.forced[i].second;
            // Tolerance grows with the sum so large amplitudes are judged relatively: 1e-12 · (1 +
            // |sum|).
            ASSERT_NEAR(result.load[i].second, sum, 1e-12 * (1.0 + std::fabs(sum)))
                << "system " << int(c.type) << " index " << i;
        }
    }
}

TEST_F(ClosedFormTest, DrivenOffResonanceStartsWithTheForcedAmplitude)
{
    // Mass 1, stiffness 4, drive 3 at frequency 1: forced amplitude 3 / (4 − 1) = 1, so the
    // natural part starts at 5 − 1 = 4.
    LoadCase{1, 4, 0, 5, 3, 3, 1}.StoreInto(params);
    Run(Driven);
    EXPECT_DOUBLE_EQ(result.forced[0].second, 1.0);  // P = F₀/3
    EXPECT_DOUBLE_EQ(result.natural[0].second, 4.0);
    EXPECT_EQ(result.oscillator.forcePerMass, 3.0);
    EXPECT_EQ(result.oscillator.naturalFrequency, 2.0);
}

TEST_F(ClosedFormTest, DrivenAtResonanceGrowsLinearly)
{
    // Same load at frequency 2 = ω₀: the forced part starts at 0 and the natural part carries the
    // whole initial position 5.
    LoadCase{1, 4, 0, 5, 3, 3, 2}.StoreInto(params);
    settings.totalTime = 100;
    Run(Driven);
    EXPECT_EQ(result.natural[0].second, 5.0);
    EXPECT_EQ(result.forced[0].second, 0.0);
    // The forced part h·t·sin(ωt)/(2ω) stays within its envelope 0.75·t and
    // touches it once in every half period π/2.
    const double halfPeriod = std::acos(-1.0) / 2.0;
    for (int i = 0; i < result.forced.Count(); ++i)
        ASSERT_LE(std::fabs(result.forced[i].second), 0.75 * result.forced[i].first + 1e-12) << i;
    // For start 10 the peak must lie between 0.99 · 7.5 = 7.425 and 0.75 · (10 + π/2) ≈ 8.68.
    for (const double start : {10.0, 30.0, 60.0, 90.0}) {
        double peak = 0.0;
        for (int i = 0; i < result.forced.Count(); ++i) {
            const double t = result.forced[i].first;
            if (t >= start && t <= start + halfPeriod)
                peak = std::fmax(peak, std::fabs(result.forced[i].second));
        }
        EXPECT_GE(peak, 0.75 * start * 0.99) << start;
        EXPECT_LE(peak, 0.75 * (start + halfPeriod)) << start;
    }
}

// The samples come from recurrences along the grid; over the longest runs
// they stay within 1e-12 of the amplitude from the direct evaluation: the
// free motion's own formulas for the free and natural parts (their
// frequencies stay below 10, where those are accurate to 3e-13), extended
// precision for drives up to 50.
TEST_F(ClosedFormTest, LongRunsMatchTheDirectEvaluation)
{
    struct Case {
        SystemType type;
        LoadCase oscillator;
    };
    const Case cases[] = {
        {Free, {}},
        {Free, {0.1, 10, 0, -7, 40}},
        {Damped, {}},
        {Damped, {0.5, 1, 3, 5, -30}},                  // over-damped
        {Damped, {0.5, 2, 2, -3, 4}},                   // critical
        {Damped, {50, 10, 0.01, 1, 1}},                 // barely damped
        {Driven, {1, 4, 0, 5, 3, 3, 1}},
        {Driven, {1, 4, 0, 5, 3, 3, 2}},                // resonance
        {Driven, {0.1, 10, 0, 0.5, 0, 50, 50}},         // fastest drive
        {DrivenDamped, {}},
        {DrivenDamped, {0.5, 1, 3, -2, 10, 40, 2.5}},   // over-damped
        {DrivenDamped, {0.5, 2, 2, 1, -6, 3, 2}},       // critical
        {DrivenDamped, {0.1, 10, 0.01, 0, 1, 50, 50}},  // light damping, fastest drive
    };
    // 400 is the longest total time; with step 0.01 that is 40 001 samples of accumulated
    // recurrence.
    settings.totalTime = 400;
    for (const Case& c : cases)
        for (const double step : {0.01, 0.05, 0.1}) {
            SCOPED_TRACE(testing::Message() << "system " << int(c.type) << " m " << c.oscillator.mass << " c "
                                            << c.oscillator.friction << " w " << c.oscillator.frequency << " step "
                                            << step);
            c.oscillator.StoreInto(params);
            Run(c.type, step);
            const Oscillator& d = result.oscillator;
            // Free and Damped runs ignore the drive frequency; only the driven branches read it.
            const double w = params.driveFrequency;
            const int n = result.load.Count();

            // The direct evaluation of every series at sample i.
            std::vector<double> load(n), natural(n), forced(n), velocity(n);
            const bool damped = c.type == Damped || c.type == DrivenDamped;
            for (int i = 0; i < n; ++i) {
                const double t = result.load[i].first;
                // Long double for the drive phase, since ω·t reaches 50 · 400 = 20 000 rad.
                const long double lt = t, lw = w;
                // The free and damped runs store the velocity in the diagram's second column, so
                // it is evaluated here as well.
                if (c.type == Free || c.type == Damped) {
                    const FreeMotion motion(SingleMassOscillator(d.naturalFrequency, damped ? d.dampingFactor : 0.0, 0.0),
                                            params.initialPosition, params.initialVelocity);
                    motion.Evaluate(t, load[i], velocity[i]);
                    continue;
                }
                if (c.type == Driven) {
                    // The initial velocity belongs wholly to the natural part, because P·cos(ωt)
                    // and the resonant t·sin(ωt) term both have zero slope at t = 0.
                    const double a = result.natural[0].second, b = params.initialVelocity / d.naturalFrequency;
                    const double p = result.forced[0].second;
                    natural[i] = a * std::cos(d.naturalFrequency * t) + b * std::sin(d.naturalFrequency * t);
                    const long double resonant = d.forcePerMass * lt * std::sin(lw * lt) / (2.0L * lw);
                    // The run's forced part at 0 is exactly 0 only at resonance, which selects the
                    // linearly growing formula.
                    forced[i] = static_cast<double>(p == 0.0 ? resonant : p * std::cos(lw * lt));
                } else {
                    const Oscillator single = SingleMassOscillator(d.naturalFrequency, d.dampingFactor, d.forcePerMass);
                    const Oscillator::Complex k = single.TransferFunction(w);
                    // The forced part is Re(K·e^{iωt}) = K.re·cos ωt − K.im·sin ωt, starting at
                    // K.re with slope −ω·K.im; the natural part takes the rest, x₀ − K.re and v₀ +
                    // ω·K.im.
                    const FreeMotion motion(single, params.initialPosition - k.re, params.initialVelocity + w * k.im);
                    natural[i] = motion.Position(t);
                    forced[i] = static_cast<double>(k.re * std::cos(lw * lt) - k.im * std::sin(lw * lt));
                }
                load[i] = natural[i] + forced[i];
            }

            // The error bound scales with the largest |expected| over the whole run, not per
            // sample, so samples near zero need no tiny absolute error.
            const auto expectClose = [n](const char* name, const std::vector<double>& expected,
                                         const auto& actual) {
                double amplitude = 0.0, worst = 0.0;
                for (int i = 0; i < n; ++i)
                    amplitude = std::fmax(amplitude, std::fabs(expected[i]));
                for (int i = 0; i < n; ++i)
                    worst = std::fmax(worst, std::fabs(actual(i) - expected[i]));
                EXPECT_LE(worst, 1e-12 * amplitude) << name;
            };
            expectClose("load", load, [&](int i) { return result.load[i].second; });
            if (c.type == Free || c.type == Damped) {
                expectClose("velocity", velocity, [&](int i) { return result.diagram[i].second; });
            } else {
                expectClose("natural", natural, [&](int i) { return result.natural[i].second; });
                expectClose("forced", forced, [&](int i) { return result.forced[i].second; });
            }
        }
}

} // namespace
