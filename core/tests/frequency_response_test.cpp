/*
 * Checks the frequency characteristics a run stores (amplitude and phase response, Nyquist curve,
 * and the diagram of undamped and damper systems) against transfer functions written out again
 * inside the tests. Each test sets params through the fixture, calls Run with a system type, then
 * reads the series in result and result.oscillator. SingleMassK rebuilds K(iω) from the oscillator
 * of the last run, so it only means something after Run. DensePeak supplies a brute-force
 * reference maximum that a drawn curve must reach within 1 %. Frequencies are compared exactly
 * wherever the core is expected to put a sample on a given point, such as ω₀ or 3·ω₀.
 */
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <set>
#include <span>

#include "core/frequency_response.h"
#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

using enum SystemType;

class FrequencyResponseTest : public ModelTest {
protected:
    // K(iw) of the last run's load, written independently of the core.
    std::complex<double> SingleMassK(double w) const
    {
        const Oscillator& d = result.oscillator;
        const double w0 = d.naturalFrequency;
        // The denominator ω₀² − ω² + 2iδω has a non-negative imaginary part, so for a positive
        // force per mass the phase lies in (−π, 0]; at ω = ω₀ it is h/(2iδω₀), purely negative
        // imaginary, a lag of −π/2.
        return d.forcePerMass / std::complex<double>(w0 * w0 - w * w, 2.0 * d.dampingFactor * w);
    }
};

// One K(iω) serves the characteristics, the steady state and the plot
// markers: its parts, modulus and argument must agree with each other.
TEST(Oscillator, AgreesWithTheComplexQuotient)
{
    // The cases span small and large natural frequencies and damping factors, so the relative
    // tolerances below are tried over several orders of magnitude.
    const Oscillator cases[] = {SingleMassOscillator(std::sqrt(2.0), 0.3, 6), SingleMassOscillator(1, 1, 1),
                                SingleMassOscillator(0.01, 50, 0.002), SingleMassOscillator(10, 0.0001, 500)};
    for (const Oscillator& o : cases)
        for (const double w : {0.0, 0.5 * o.naturalFrequency, o.naturalFrequency, 2.0, 40.0}) {
            SCOPED_TRACE(testing::Message() << "w0 " << o.naturalFrequency << " delta " << o.dampingFactor << " w " << w);
            const std::complex<double> expected =
                o.forcePerMass / std::complex<double>(o.naturalFrequency * o.naturalFrequency - w * w,
                                                      2.0 * o.dampingFactor * w);
            const Oscillator::Complex k = o.TransferFunction(w);
            // Tolerances scale with |K| so that a gain near 0.002 and one near 500 are held to the
            // same relative precision.
            const double scale = std::abs(expected);
            EXPECT_NEAR(k.re, expected.real(), 1e-13 * scale);
            EXPECT_NEAR(k.im, expected.imag(), 1e-13 * scale);
            EXPECT_NEAR(o.Magnitude(w), scale, 1e-13 * scale);
            // Exact equality: Phase must be atan2 of the very parts TransferFunction returns, not
            // a separately rounded formula.
            EXPECT_EQ(o.Phase(w), std::atan2(k.im, k.re));
            // Together with the next check this pins the phase to (−π, 0]: a lag that never
            // reaches a half turn.
            EXPECT_LE(o.Phase(w), 0.0);
            EXPECT_GT(o.Phase(w), -std::numbers::pi);
        }
}

// Every characteristic over frequency rises in frequency and keeps within its
// budget.
void ExpectIncreasingWithinBudget(const Series& series)
{
    // At least two points, no more than the shared budget, and frequencies strictly rising, so no
    // duplicates.
    ASSERT_GE(series.Count(), 2);
    EXPECT_LE(series.Count(), kCharacteristicBudget);
    for (int i = 1; i < series.Count(); ++i)
        ASSERT_GT(series[i].first, series[i - 1].first) << i;
}

TEST_F(FrequencyResponseTest, AmplitudeResponseIsTheModulusOfKOverThreeNaturalFrequencies)
{
    for (const LoadCase& o : {LoadCase{}, LoadCase{50, 0.01, 0.01}, LoadCase{0.1, 10, 10, 1, 1, 50},
                              LoadCase{1, 1, 0.0001}}) {
        SCOPED_TRACE(testing::Message() << "m " << o.mass << " k " << o.stiffness << " c " << o.friction);
        o.StoreInto(params);
        Run(DrivenDamped);
        const double w0 = result.oscillator.naturalFrequency;
        const Series& amplitude = result.amplitudeResponse;
        ExpectIncreasingWithinBudget(amplitude);
        EXPECT_EQ(amplitude[0].first, 0.0);
        // The curve must end exactly on 3·ω₀, not merely near it.
        EXPECT_EQ(amplitude[amplitude.Count() - 1].first, 3 * w0);
        for (int i = 0; i < amplitude.Count(); ++i) {
            const double expected = std::abs(SingleMassK(amplitude[i].first));
            // Relative tolerance, since |K| ranges from tiny static gains to sharp resonance
            // peaks.
            ASSERT_NEAR(amplitude[i].second, expected, 1e-12 * expected) << i;
        }
        // A driven damped run leaves the diagram series empty; only the dedicated response series
        // are filled.
        EXPECT_TRUE(result.diagram.Empty());
    }
}

// The phase spans the amplitude response's frequencies and runs on until it
// has nearly turned to −π: far out for a heavy damping, still in budget.
TEST_F(FrequencyResponseTest, PhaseResponseSpansTheAmplitudeRangeAndEndsNearMinusPi)
{
    // Heavy damping cases turn towards −π only slowly, so they test that the phase series is
    // extended beyond 3·ω₀ while staying within budget.
    for (const LoadCase& o : {LoadCase{}, LoadCase{1, 1, 0.0001}, LoadCase{0.1, 0.01, 10}, LoadCase{1, 0.01, 10},
                              LoadCase{50, 0.01, 10}, LoadCase{50, 10, 0.01}, LoadCase{0.1, 10, 0.01}}) {
        SCOPED_TRACE(testing::Message() << "m " << o.mass << " k " << o.stiffness << " c " << o.friction);
        o.StoreInto(params);
        Run(DrivenDamped);
        const double w0 = result.oscillator.naturalFrequency;
        const Series& phase = result.phaseResponse;
        ExpectIncreasingWithinBudget(phase);
        EXPECT_EQ(phase[0].first, 0.0);
        EXPECT_EQ(phase[0].second, 0.0);
        bool reachesTheAmplitudeEnd = false;
        bool hasTheQuarterTurn = false;
        for (int i = 1; i < phase.Count(); ++i) {
            // Strictly falling and above −π at every sample, so the phase must be monotone and
            // never wrap.
            ASSERT_LT(phase[i].second, phase[i - 1].second) << i;
            ASSERT_GT(phase[i].second, -std::numbers::pi) << i;
            ASSERT_NEAR(phase[i].second, std::arg(SingleMassK(phase[i].first)), 1e-12) << i;
            // Exact comparisons: the core must place samples on 3·ω₀ and on ω₀, where the lag is a
            // quarter turn.
            reachesTheAmplitudeEnd = reachesTheAmplitudeEnd || phase[i].first == 3 * w0;
            hasTheQuarterTurn = hasTheQuarterTurn || phase[i].first == w0;
        }
        EXPECT_TRUE(reachesTheAmplitudeEnd);
        EXPECT_TRUE(hasTheQuarterTurn);
        // The last lag must lie within 0.05 of −3.14, i.e. close to −π.
        EXPECT_LE(std::fabs(phase[phase.Count() - 1].second + 3.14), 0.05);
    }
}

TEST_F(FrequencyResponseTest, NyquistCurveRunsToSmallGainAndClosesAtTheOrigin)
{
    struct Case {
        LoadCase oscillator;
        // Zero means no expected W is checked for that case.
        double top;  // the upper frequency W, when known
    };
    const Case cases[] = {
        {{}, 7.87},
        {{50, 10, 0.5, 1, 1, 0.1}, 0},  // static gain 0.01: far below 0.1
        {{0.1, 0.01, 0.01, 1, 1, 0.1}, 0},
        {{0.1, 10, 10, 1, 1, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.oscillator.mass << " F " << c.oscillator.force);
        c.oscillator.StoreInto(params);
        Run(DrivenDamped);
        const double gain = std::abs(SingleMassK(0));
        // The curve stops where |K| falls to 0.1 or to a thirtieth of the static gain, whichever
        // is smaller; a static gain of 0.01 gives 0.00033.
        const double bound = std::fmin(0.1, gain / 30);
        double top = 0.0;
        // W is searched in steps of 0.01 from 0.01 up, so the check against the expected top
        // allows half a step.
        do
            top += 0.01;
        while (std::abs(SingleMassK(top)) > bound);
        if (c.top > 0) {
            EXPECT_NEAR(top, c.top, 0.005);
        }

        const Series& nyquist = result.nyquist;
        const int n = nyquist.Count();
        // 1000 steps from 0 to W give 1001 samples before the closing origin point; either count
        // is accepted.
        EXPECT_GE(n, 1001);
        EXPECT_LE(n, 1002);
        EXPECT_EQ(nyquist[n - 1].first, 0.0);
        EXPECT_EQ(nyquist[n - 1].second, 0.0);
        EXPECT_NEAR(nyquist[0].first, gain, 1e-12 * gain);
        double w = 0.0;
        for (int i = 0; i + 1 < n; ++i) {
            const std::complex<double> k = SingleMassK(w);
            ASSERT_NEAR(nyquist[i].first, k.real(), 1e-12 * gain) << i;
            ASSERT_NEAR(nyquist[i].second, k.imag(), 1e-12 * gain) << i;
            // Frequencies are built by repeated addition of W/1000, so they match the core's
            // samples only up to rounding, hence the tolerances above.
            w += top * 0.001;
        }
        // The curve ends near the origin relative to its own size.
        const SeriesPoint last = nyquist[n - 2];
        // The last sample before the appended origin must already lie within about the stopping
        // bound of the origin.
        EXPECT_LE(std::hypot(last.first, last.second), 1.01 * bound);
    }
}

// The conservative load's curve runs on either side right up to the cap of
// 300 and leaves out the resonance between.
TEST_F(FrequencyResponseTest, UndampedResponseRunsUpToTheCapOnBothSides)
{
    // Friction is zero here, so the drawn value is h/|ω₀² − ω²| and grows without bound at ω₀.
    for (const LoadCase& o : {LoadCase{1, 1, 0, 5, 3, 50}, LoadCase{1, 4, 0, 5, 3, 3}, LoadCase{0.1, 0.01, 0, 5, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << "m " << o.mass << " k " << o.stiffness);
        o.StoreInto(params);
        Run(Driven);
        const double w0 = result.oscillator.naturalFrequency;
        const double h = result.oscillator.forcePerMass;
        const Series& diagram = result.diagram;
        ExpectIncreasingWithinBudget(diagram);
        double peak[2] = {0.0, 0.0};  // below and above ω₀
        for (int i = 0; i < diagram.Count(); ++i) {
            const double w = diagram[i].first;
            const double expected = h / std::fabs(w0 * w0 - w * w);
            // Points at or above the cap of 300 must be left out, not clipped.
            ASSERT_LT(diagram[i].second, 300.0) << i;
            ASSERT_NEAR(diagram[i].second, expected, 1e-12 * expected) << i;
            // Index 0 collects the peak below ω₀, index 1 the peak at or above it.
            double& side = peak[w < w0 ? 0 : 1];
            side = std::max(side, diagram[i].second);
        }
        // Each side must climb to within 1 % of the cap, so the core samples close to where the
        // curve crosses 300.
        EXPECT_GT(peak[0], 0.99 * 300.0);
        EXPECT_GT(peak[1], 0.99 * 300.0);
        EXPECT_EQ(diagram[0].first, 0.0);
        EXPECT_EQ(diagram[diagram.Count() - 1].first, 3 * w0);
    }
    // A drive so strong that even the static deflection passes the cap: only
    // the side above the resonance remains.
    LoadCase{1, 1, 0, 5, 3, 50}.StoreInto(params);
    params.forceAmplitude = 400;
    Run(Driven);
    ASSERT_GE(result.diagram.Count(), 2);
    // The first drawn frequency must exceed 1.0, so the part below the resonance, wholly above the
    // cap here, is dropped.
    EXPECT_GT(result.diagram[0].first, 1.0);
}

TEST_F(FrequencyResponseTest, DamperDefaultsVanishAtTheDampersOwnFrequency)
{
    Run(DynamicDamper);
    const Series& diagram = result.diagram;
    ExpectIncreasingWithinBudget(diagram);
    EXPECT_EQ(diagram[0].first, 0.0);
    // At ω = 0 the drawn value is the static one.
    EXPECT_DOUBLE_EQ(diagram[0].second, 3.0);
    // The frictionless damper holds the load still at √(k₂/m₂) ≈ 0.447.
    int still = -1;
    // Takes the last index below 1e-9; the core must sample exactly at the damper's own frequency
    // for the curve to touch zero.
    for (int i = 0; i < diagram.Count(); ++i)
        if (diagram[i].second < 1e-9)
            still = i;
    ASSERT_GE(still, 0);
    EXPECT_NEAR(diagram[still].first, std::sqrt(0.2), 1e-9);
}

TEST_F(FrequencyResponseTest, DamperResponseIsTheLoadsComplexAmplitude)
{
    struct Case {
        double m, k, c, f0, m2, k2, c2;
    };
    const Case cases[] = {{0.5, 1, 0.3, 3, 2, 0.4, 0}, {0.5, 1, 0.3, 3, 2, 0.4, 0.7},
                          {3, 0.2, 0.01, 50, 0.1, 10, 10}, {50, 10, 10, 0.1, 50, 0.01, 0}};
    for (const Case& c : cases) {
        params = Parameters{};
        params.mass = c.m, params.stiffness = c.k, params.friction = c.c, params.forceAmplitude = c.f0;
        params.damperMass = c.m2, params.damperStiffness = c.k2, params.damperFriction = c.c2;
        Run(DynamicDamper);
        // ν is the damper's own frequency; the diagram must end exactly at 10·ν.
        const double nu = std::sqrt(c.k2 / c.m2);
        ExpectIncreasingWithinBudget(result.diagram);
        const int n = result.diagram.Count();
        EXPECT_EQ(result.diagram[n - 1].first, 10 * nu);
        for (int i = 0; i < n; ++i) {
            using C = std::complex<double>;
            const double w = result.diagram[i].first;
            // Cramer's rule on the two mass equations: X = F₀·q/(p·q − k₂²). With c₂ = 0 and ω =
            // ν, q vanishes and so does X.
            const C p(c.k + c.k2 - c.m * w * w, c.c * w);
            const C q(c.k2 - c.m2 * w * w, c.c2 * w);
            const double expected = std::abs(c.f0 * q / (p * q - c.k2 * c.k2));
            // The 1e-4 floor gives an absolute tolerance near the zero, where a purely relative
            // one would be zero.
            ASSERT_NEAR(result.diagram[i].second, expected, 1e-10 * (expected + 1e-4)) << i;
        }
    }
}

// The highest point drawn against the true peak, found by brute force: the
// largest |X| of a dense even grid, refined by a second grid about it. The
// load's X(iω) from its two equations by Cramer's rule.
double DensePeak(const std::function<double(double)>& amplitude, double end)
{
    // The first pass evaluates 400 001 evenly spaced frequencies from 0 to end.
    constexpr int kGrid = 400000;
    double best = 0.0;
    double bestW = 0.0;
    for (int i = 0; i <= kGrid; ++i) {
        const double w = end * i / kGrid;
        // Strict comparison keeps the first of equal maxima.
        if (amplitude(w) > best)
            best = amplitude(w), bestW = w;
    }
    const double step = end / kGrid;
    // The second pass covers two grid steps either side of the best point, at a ten-thousandth of
    // a step apart, to catch a peak narrower than the grid.
    for (int i = -20000; i <= 20000; ++i)
        best = std::max(best, amplitude(bestW + step * i / 10000.0));
    // Only the height is returned; the tests never compare frequencies of the peak.
    return best;
}

TEST_F(FrequencyResponseTest, DrawnPeakIsTheTruePeakOfLightlyDampedSystems)
{
    struct Case {
        double m, k, c, m2, k2, c2;
    };
    // Systems 4 (m, k, c) and 5 (all six); the third damper is the one whose
    // even steps drew 86 m of a 181 m peak.
    const Case single[] = {{1, 1, 0.3, 0, 0, 0}, {1, 1, 0.01, 0, 0, 0}, {0.1, 50, 0.0001, 0, 0, 0},
                           {50, 0.01, 0.0001, 0, 0, 0}, {2, 3, 0.001, 0, 0, 0}};
    const Case dampers[] = {{0.5, 1, 0.01, 2, 0.4, 0.01}, {0.5, 1, 0.0001, 2, 0.4, 0}, {0.5, 1, 0.01, 2, 2, 0.01},
                            {1, 1, 0.001, 0.1, 1, 0.001}, {3, 0.2, 0.01, 0.1, 10, 0.0001}};
    for (const SystemType system : {DrivenDamped, DynamicDamper})
        for (const Case& c : system == DrivenDamped ? std::span<const Case>(single) : std::span<const Case>(dampers)) {
            SCOPED_TRACE(testing::Message() << "system " << int(system) << " m " << c.m << " k " << c.k << " c " << c.c
                                            << " m2 " << c.m2 << " k2 " << c.k2 << " c2 " << c.c2);
            params.mass = c.m, params.stiffness = c.k, params.friction = c.c;
            params.damperMass = c.m2, params.damperStiffness = c.k2, params.damperFriction = c.c2;
            Run(system);
            using C = std::complex<double>;
            const double f0 = params.forceAmplitude;
            // The reference amplitude for each system, the same formulas as the response tests
            // above.
            const auto amplitude = [&](double w) {
                if (system == DrivenDamped)
                    return std::abs(f0 / C(c.k - c.m * w * w, c.c * w));
                const C load(c.k + c.k2 - c.m * w * w, c.c * w);
                const C damper(c.k2 - c.m2 * w * w, c.c2 * w);
                return std::abs(f0 * damper / (load * damper - c.k2 * c.k2));
            };
            // A driven damped run draws its amplitude in amplitudeResponse, the damper in diagram.
            const Series& drawn = system == DrivenDamped ? result.amplitudeResponse : result.diagram;
            // The reference peak is searched only over the frequency range the drawn curve covers.
            const double end = drawn[drawn.Count() - 1].first;
            const double truePeak = DensePeak(amplitude, end);
            double drawnPeak = 0.0;
            for (int i = 0; i < drawn.Count(); ++i)
                drawnPeak = std::max(drawnPeak, drawn[i].second);
            // The drawn maximum must reach 99 % of the true peak yet not exceed it beyond
            // rounding, so drawn points must lie on the curve and crowd around narrow peaks.
            EXPECT_GT(drawnPeak, 0.99 * truePeak);
            EXPECT_LT(drawnPeak, (1 + 1e-9) * truePeak);
            EXPECT_LE(drawn.Count(), kCharacteristicBudget);
        }
}

} // namespace
