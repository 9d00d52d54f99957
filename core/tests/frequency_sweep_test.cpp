// The resonance curve taken point by point: the steady state measured on the
// motion against K(iω) written out by hand, the undamped resonance, the range
// checks and the half-power estimate of Q.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/compute_run.h"
#include "core/damper_response.h"
#include "core/frequency_sweep.h"
#include "core/parameter_difference.h"
#include "core/sweep_csv.h"

using namespace resotron;

namespace {

using enum SystemType;
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// K(iω) of a single mass, from its equation m·x″ + c·x′ + k·x = F₀·cos ωt.
std::complex<double> SingleMassK(const Parameters& p, SystemType system, double w)
{
    const double c = system == Driven ? 0.0 : p.friction;
    return p.forceAmplitude / std::complex<double>(p.stiffness - p.mass * w * w, c * w);
}

std::complex<double> ExpectedK(const Parameters& p, SystemType system, double w)
{
    if (system == DynamicDamper)
        return DamperLoadResponseAt(p, w);
    return SingleMassK(p, system, w);
}

// Within 1 %: the amplitude relatively, the lag against a full turn of π. A
// load that a tuned damper holds still (|K| = 0) is measured as still against
// the `scale` of the motion, and has no phase.
void ExpectAgrees(const SweepPoint& point, std::complex<double> k, const std::string& what, double scale = 0.0)
{
    ASSERT_EQ(point.state, SweepPointState::Measured) << what;
    EXPECT_NEAR(point.amplitude, std::abs(k), std::max(0.01 * std::abs(k), 1e-4 * scale)) << what;
    if (std::abs(k) < 1e-4 * scale)
        return;
    double lag = -std::arg(k);
    if (lag < -kPi / 2)
        lag += 2 * kPi;
    EXPECT_NEAR(point.phaseLag, lag, 0.01 * kPi) << what;
    EXPECT_NEAR(point.theoryAmplitude, std::abs(k), 1e-9 * std::abs(k)) << what;
}

struct SweepCase {
    const char* name;
    SystemType system;
    Parameters parameters;
    double step;
};

Parameters WithFriction(double mass, double stiffness, double friction)
{
    Parameters p;
    p.mass = mass;
    p.stiffness = stiffness;
    p.friction = friction;
    return p;
}

TEST(FrequencySweepTest, MeasuredPointsAgreeWithTheTransferFunction)
{
    Parameters tunedDamper;
    tunedDamper.damperFriction = 0.2;
    const SweepCase cases[] = {
        {"driven damped, defaults", DrivenDamped, Parameters{}, 0.05},
        {"driven damped, light friction, coarse step", DrivenDamped, WithFriction(1.0, 1.0, 0.1), 0.1},
        {"driven undamped, defaults", Driven, Parameters{}, 0.05},
        {"damper, defaults", DynamicDamper, Parameters{}, 0.05},
        {"damper with friction", DynamicDamper, tunedDamper, 0.05},
    };
    for (const SweepCase& c : cases) {
        const SweepRange range = DefaultSweepRange(c.parameters, c.system);
        for (const double w : SweepFrequencies(range)) {
            const SweepPoint point = MeasureSweepPoint(c.parameters, c.system, c.step, w);
            // Against the damper mass's swing, which holds a tuned load still.
            const double scale = c.system == DynamicDamper ? std::abs(DamperSteadyStateAt(c.parameters, w).damper) : 0.0;
            ExpectAgrees(point, ExpectedK(c.parameters, c.system, w), std::string(c.name) + " at ω = " + std::to_string(w),
                         scale);
        }
    }
}

TEST(FrequencySweepTest, AtResonanceWithFrictionThePeakIsMeasured)
{
    const Parameters p = WithFriction(1.0, 4.0, 0.2);
    const double peak = std::sqrt(4.0 - 2.0 * 0.1 * 0.1);
    ExpectAgrees(MeasureSweepPoint(p, DrivenDamped, 0.01, peak), SingleMassK(p, DrivenDamped, peak), "peak");
}

TEST(FrequencySweepTest, UndampedLoadAtItsOwnFrequencyIsGrowing)
{
    const Parameters p;
    const double w0 = std::sqrt(p.stiffness / p.mass);
    const SweepPoint point = MeasureSweepPoint(p, Driven, 0.05, w0);
    EXPECT_EQ(point.state, SweepPointState::Growing);
    EXPECT_TRUE(std::isnan(point.amplitude));
    EXPECT_TRUE(std::isinf(point.theoryAmplitude));

    // A sweep whose middle point falls on ω₀ reports that one alone.
    const std::vector<double> ws = SweepFrequencies({w0 / 2, 1.5 * w0, 3});
    EXPECT_EQ(MeasureSweepPoint(p, Driven, 0.05, ws[1]).state, SweepPointState::Growing);
    EXPECT_EQ(MeasureSweepPoint(p, Driven, 0.05, ws[0]).state, SweepPointState::Measured);
    EXPECT_EQ(MeasureSweepPoint(p, Driven, 0.05, ws[2]).state, SweepPointState::Measured);
}

TEST(FrequencySweepTest, SlowTransientsAreFittedWithinTheLongestRun)
{
    // δ = c/2m = 1e-4: the transient would need 46 000 s to die away. The run
    // stays within 400 s and the fit takes the natural mode along.
    const Parameters slow = WithFriction(50.0, 1.0, 0.01);
    for (const double w : {0.1, 0.14, 0.5, 3.0}) {
        EXPECT_LE(SweepRunTime(slow, DrivenDamped, w), kMaxSweepRunTime) << w;
        ExpectAgrees(MeasureSweepPoint(slow, DrivenDamped, 0.1, w), SingleMassK(slow, DrivenDamped, w),
                     "slow at ω = " + std::to_string(w));
    }
    // Over-damped with a slow real root, and the default damper whose slowest
    // mode decays at 0.0066/s.
    const Parameters overdamped = WithFriction(50.0, 0.01, 10.0);
    ExpectAgrees(MeasureSweepPoint(overdamped, DrivenDamped, 0.05, 0.2), SingleMassK(overdamped, DrivenDamped, 0.2),
                 "over-damped");
    const Parameters damper;
    EXPECT_LE(SweepRunTime(damper, DynamicDamper, 0.1), kMaxSweepRunTime);

    // Defaults settle well within it, however large the start against the
    // steady swing: the transient falls below 1 % of that swing.
    const Parameters p;
    for (const double w : {0.3, 1.4, 4.2}) {
        const double run = SweepRunTime(p, DrivenDamped, w);
        EXPECT_LT(run - 8 * kPi / w, 30.0) << w;
        EXPECT_GT(run, std::log(100.0) / 0.3 + 8 * kPi / w) << w;
    }
}

TEST(FrequencySweepTest, DefaultRangesAndTheirChecks)
{
    const Parameters p;
    const SweepRange single = DefaultSweepRange(p, DrivenDamped);
    EXPECT_NEAR(single.from, 0.2 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(single.to, 3.0 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(single.count, kDefaultSweepPoints);
    const SweepRange damper = DefaultSweepRange(p, DynamicDamper);
    EXPECT_NEAR(damper.to, 10.0 * std::sqrt(0.2), 1e-12);
    EXPECT_NEAR(damper.from, damper.to / 40, 1e-12);
    EXPECT_EQ(DefaultSweepRange(p, Damped).count, 0);
    EXPECT_FALSE(CanSweep(Free));
    EXPECT_TRUE(CanSweep(Driven));

    // A soft heavy load: 0.2·ω₀ and 3·ω₀ both below the slowest drive.
    Parameters soft;
    soft.mass = 50.0;
    soft.stiffness = 0.01;
    const SweepRange low = DefaultSweepRange(soft, Driven);
    EXPECT_EQ(low.from, 0.1);
    EXPECT_NEAR(low.to, 1.5, 1e-12);
    EXPECT_EQ(SweepRangeProblem(low), std::string());

    const struct {
        SweepRange range;
        std::string problem;
    } checks[] = {
        {{0.1, 50.0, 2}, ""},
        {{0.1, 50.0, 200}, ""},
        {{0.05, 1.0, 10}, "Частоты должны быть в диапазоне 0.1 ... 50"},
        {{1.0, 51.0, 10}, "Частоты должны быть в диапазоне 0.1 ... 50"},
        {{kNaN, 1.0, 10}, "Частоты должны быть в диапазоне 0.1 ... 50"},
        {{2.0, 1.0, 10}, "Начальная частота должна быть меньше конечной"},
        {{1.0, 1.0, 10}, "Начальная частота должна быть меньше конечной"},
        {{1.0, 2.0, 1}, "Число точек должно быть в диапазоне 2 ... 200"},
        {{1.0, 2.0, 201}, "Число точек должно быть в диапазоне 2 ... 200"},
    };
    for (const auto& check : checks)
        EXPECT_EQ(SweepRangeProblem(check.range), check.problem) << check.range.from << " " << check.range.to;

    const std::vector<double> ws = SweepFrequencies({0.3, 1.7, 8});
    ASSERT_EQ(ws.size(), 8u);
    EXPECT_EQ(ws.front(), 0.3);
    EXPECT_EQ(ws.back(), 1.7);
    EXPECT_NEAR(ws[1] - ws[0], 0.2, 1e-12);
}

SweepPoint Measured(double w, double a)
{
    return {w, SweepPointState::Measured, a, 0.0, a, 0.0};
}

TEST(FrequencySweepTest, QualityFromTheHalfPowerWidth)
{
    // Q = ω₀/2δ = 10 for m = k = 1, c = 0.1; 60 points over 0.5 … 1.5.
    const Parameters p = WithFriction(1.0, 1.0, 0.1);
    std::vector<SweepPoint> points;
    for (const double w : SweepFrequencies({0.5, 1.5, 60}))
        points.push_back(MeasureSweepPoint(p, DrivenDamped, 0.05, w));
    EXPECT_NEAR(HalfPowerQuality(points), 10.0, 0.3);

    // No peak inside, or a crossing outside the points: no estimate.
    const std::vector<SweepPoint> rising{Measured(1, 1), Measured(2, 2), Measured(3, 3)};
    EXPECT_TRUE(std::isnan(HalfPowerQuality(rising)));
    const std::vector<SweepPoint> narrow{Measured(1, 0.9), Measured(2, 1.0), Measured(3, 0.9)};
    EXPECT_TRUE(std::isnan(HalfPowerQuality(narrow)));
    // Points that were not measured do not count as low ones.
    std::vector<SweepPoint> gaps{Measured(1, 0.1), Measured(2, 0.9), Measured(2.5, 1.0), Measured(3, 0.9),
                                 Measured(4, 0.1)};
    gaps.insert(gaps.begin() + 1, SweepPoint{1.5, SweepPointState::NotSettled, kNaN, kNaN, 1.0, 0.0});
    EXPECT_FALSE(std::isnan(HalfPowerQuality(gaps)));
    // The defaults' broad peak (Q = 2.36) taken at six points: one point
    // above half power says nothing of the width.
    std::vector<SweepPoint> coarse;
    for (const double w : SweepFrequencies({0.3, 4.2, 6}))
        coarse.push_back(MeasureSweepPoint(Parameters{}, DrivenDamped, 0.05, w));
    EXPECT_TRUE(std::isnan(HalfPowerQuality(coarse)));
    // Forty points, the default. The half-power width gives ω₀/2δ only for
    // light damping: at Q = 2.4 it reads about 10 % low.
    std::vector<SweepPoint> fine;
    for (const double w : SweepFrequencies(DefaultSweepRange(Parameters{}, DrivenDamped)))
        fine.push_back(MeasureSweepPoint(Parameters{}, DrivenDamped, 0.05, w));
    EXPECT_NEAR(HalfPowerQuality(fine), std::sqrt(2.0) / 0.6, 0.15 * std::sqrt(2.0) / 0.6);
}

// The half-power width of K(iω) in closed form: ω₁,₂² = ω₀² − 2δ² ∓ 2δν,
// Q = ω_peak/(ω₂ − ω₁); NaN where the amplitude at rest is already above
// half power, so that there is no ω₁.
double ExactHalfPowerQuality(double w0, double delta)
{
    const double nu = std::sqrt(w0 * w0 - delta * delta);
    const double middle = w0 * w0 - 2 * delta * delta;
    if (!(middle - 2 * delta * nu > 0))
        return kNaN;
    return std::sqrt(middle) / (std::sqrt(middle + 2 * delta * nu) - std::sqrt(middle - 2 * delta * nu));
}

// The default sweep, as the window takes it, reads the width of the curve
// true to 1 %: the points crowd about the peak and its half-power points.
// That width gives ω₀/2δ itself only for light damping; at Q = 1 the curve
// never falls to half power below its peak, and nothing is read.
TEST(FrequencySweepTest, DefaultSweepReadsTheHalfPowerQuality)
{
    for (const double q : {1.0, 2.0, 10.0 / 3.0, 10.0, 50.0}) {
        SCOPED_TRACE(testing::Message() << "Q " << q);
        const Parameters p = WithFriction(1.0, 1.0, 1.0 / q);
        const SweepRange range = DefaultSweepRange(p, DrivenDamped);
        const std::vector<double> frequencies = SweepFrequencies(range, p, DrivenDamped);
        ASSERT_EQ(frequencies.size(), static_cast<std::size_t>(range.count));
        EXPECT_EQ(frequencies.front(), range.from);
        EXPECT_EQ(frequencies.back(), range.to);
        std::vector<SweepPoint> points;
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            if (i > 0) {
                ASSERT_GT(frequencies[i], frequencies[i - 1]) << i;
            }
            points.push_back(MeasureSweepPoint(p, DrivenDamped, 0.05, frequencies[i]));
        }
        const double expected = ExactHalfPowerQuality(1.0, 0.5 / q);
        const double measured = HalfPowerQuality(points);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(measured)) << measured;
            continue;
        }
        EXPECT_NEAR(measured, expected, 0.01 * expected);
        if (q >= 10) {
            EXPECT_NEAR(measured, q, 0.01 * q);
        }
    }
}

// What the window draws as the damper's АЧХ is the amplitude its own motion
// settles to: the drawn points against the sweep's measurement there, with a
// light and a heavy damper friction, a frictionless damper and m₂ = 1; and
// the drawn value against the two equations of the masses solved by hand.
TEST(FrequencySweepTest, DampersDrawnResponseIsItsMotionsAmplitude)
{
    struct Case {
        double m, c, m2, k2, c2;
    };
    const Case cases[] = {{0.5, 0.01, 2, 2, 0.01}, {0.5, 0.3, 2, 0.4, 0.7}, {0.5, 0.3, 2, 0.4, 0}, {0.5, 0.3, 1, 0.4, 0.5}};
    for (const Case& c : cases) {
        Parameters p;
        p.mass = c.m, p.friction = c.c, p.damperMass = c.m2, p.damperStiffness = c.k2, p.damperFriction = c.c2;
        const RunResult run = ComputeRun(p, {DynamicDamper, 0.05, 20.0, DiagramKind::Amplitude});
        const Series& drawn = run.diagram;
        const double nu = std::sqrt(c.k2 / c.m2);
        for (const double near : {0.3 * nu, 0.8 * nu, 1.7 * nu, 4.0 * nu}) {
            int index = 0;
            for (int i = 1; i < drawn.Count(); ++i)
                if (std::fabs(drawn[i].first - near) < std::fabs(drawn[index].first - near))
                    index = i;
            const double w = drawn[index].first;
            SCOPED_TRACE(testing::Message() << "m2 " << c.m2 << " c2 " << c.c2 << " w " << w);
            const std::complex<double> load(p.stiffness + c.k2 - c.m * w * w, c.c * w);
            const std::complex<double> damper(c.k2 - c.m2 * w * w, c.c2 * w);
            const double byHand = std::abs(p.forceAmplitude * damper / (load * damper - c.k2 * c.k2));
            EXPECT_NEAR(drawn[index].second, byHand, 1e-12 * byHand);
            const SweepPoint measured = MeasureSweepPoint(p, DynamicDamper, 0.05, w);
            ASSERT_EQ(measured.state, SweepPointState::Measured);
            EXPECT_NEAR(measured.amplitude, drawn[index].second, 0.01 * drawn[index].second);
        }
    }
}

TEST(FrequencySweepTest, DescribesRunsThatDifferOnlyInTheDrive)
{
    FrequencySweep sweep;
    sweep.system = DrivenDamped;
    Parameters other = sweep.parameters;
    other.driveFrequency = 7.0;
    EXPECT_TRUE(sweep.Describes(DrivenDamped, other));
    // The damper's values are not on this form.
    other.damperMass = 9.0;
    EXPECT_TRUE(sweep.Describes(DrivenDamped, other));
    other.friction = 0.5;
    EXPECT_FALSE(sweep.Describes(DrivenDamped, other));
    EXPECT_FALSE(sweep.Describes(Driven, sweep.parameters));
}

TEST(ParameterDifferenceTest, NamesWhatTheFormShowsDifferently)
{
    const Parameters current;
    Parameters pinned = current;
    EXPECT_EQ(DescribeDifference(DrivenDamped, pinned, current), "");
    pinned.friction = 0.3 + 0.1;
    EXPECT_EQ(DescribeDifference(DrivenDamped, pinned, current), "c = 0.4");
    pinned.driveFrequency = 1.25;
    EXPECT_EQ(DescribeDifference(DrivenDamped, pinned, current), "c = 0.4, ω = 1.25");
    // Friction is not a value of the undamped form.
    EXPECT_EQ(DescribeDifference(Driven, pinned, current), "ω = 1.25");
    Parameters damper = current;
    damper.damperStiffness = 0.8;
    EXPECT_EQ(DescribeDifference(DynamicDamper, damper, current), "k₂ = 0.8");
}

TEST(SweepCsvTest, WritesEveryPointSoThatItReadsBack)
{
    const std::vector<SweepPoint> points{
        {0.5, SweepPointState::Measured, 1.0 / 3.0, 0.125, 0.3333, 0.12, },
        {1.0, SweepPointState::Growing, kNaN, kNaN, std::numeric_limits<double>::infinity(), kNaN},
        {1.5, SweepPointState::NotSettled, kNaN, kNaN, 2.5, 3.0},
    };
    std::ostringstream out;
    WriteSweepCsv(out, points);
    EXPECT_EQ(out.str(), "omega_rad_per_s,amplitude_m,theory_amplitude_m,phase_lag_rad,theory_phase_lag_rad,state\n"
                         "0.5,0.3333333333333333,0.3333,0.125,0.12,measured\n"
                         "1,,,,,growing\n"
                         "1.5,,2.5,,3,not_settled\n");
}

} // namespace
