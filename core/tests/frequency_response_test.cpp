#include <cmath>
#include <complex>
#include <numbers>
#include <set>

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
        return d.forcePerMass / std::complex<double>(w0 * w0 - w * w, 2.0 * d.dampingFactor * w);
    }
};

// One K(iω) serves the characteristics, the steady state and the plot
// markers: its parts, modulus and argument must agree with each other.
TEST(Oscillator, AgreesWithTheComplexQuotient)
{
    const Oscillator cases[] = {SingleMassOscillator(std::sqrt(2.0), 0.3, 6), SingleMassOscillator(1, 1, 1),
                                SingleMassOscillator(0.01, 50, 0.002), SingleMassOscillator(10, 0.0001, 500)};
    for (const Oscillator& o : cases)
        for (const double w : {0.0, 0.5 * o.naturalFrequency, o.naturalFrequency, 2.0, 40.0}) {
            SCOPED_TRACE(testing::Message() << "w0 " << o.naturalFrequency << " delta " << o.dampingFactor << " w " << w);
            const std::complex<double> expected =
                o.forcePerMass / std::complex<double>(o.naturalFrequency * o.naturalFrequency - w * w,
                                                      2.0 * o.dampingFactor * w);
            const Oscillator::Complex k = o.TransferFunction(w);
            const double scale = std::abs(expected);
            EXPECT_NEAR(k.re, expected.real(), 1e-13 * scale);
            EXPECT_NEAR(k.im, expected.imag(), 1e-13 * scale);
            EXPECT_NEAR(o.Magnitude(w), scale, 1e-13 * scale);
            EXPECT_EQ(o.Phase(w), std::atan2(k.im, k.re));
            EXPECT_LE(o.Phase(w), 0.0);
            EXPECT_GT(o.Phase(w), -std::numbers::pi);
        }
}

TEST_F(FrequencyResponseTest, DrivenDampedDefaultsMatchTheKnownCounts)
{
    Run(DrivenDamped);
    EXPECT_EQ(result.amplitudeResponse.Count(), 150);
    EXPECT_EQ(result.phaseResponse.Count(), 886);
    EXPECT_EQ(result.nyquist.Count(), 1001 + 1);
    EXPECT_TRUE(result.diagram.Empty());
}

TEST_F(FrequencyResponseTest, AmplitudeResponseIsTheModulusOfK)
{
    for (const LoadCase& o : {LoadCase{}, LoadCase{50, 0.01, 0.01}, LoadCase{0.1, 10, 10, 1, 1, 50}}) {
        o.StoreInto(params);
        Run(DrivenDamped);
        const double w0 = result.oscillator.naturalFrequency;
        const int n = result.amplitudeResponse.Count();
        EXPECT_GE(n, 150);
        EXPECT_LE(n, 151);
        double w = 0.0;
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(result.amplitudeResponse[i].first, w);
            ASSERT_NEAR(result.amplitudeResponse[i].second, std::abs(SingleMassK(w)), 1e-12 * std::abs(SingleMassK(w)));
            w += 0.02 * w0;
        }
        EXPECT_LT(result.amplitudeResponse[n - 1].first, 3 * w0);
    }
}

TEST_F(FrequencyResponseTest, PhaseResponseFallsFromZeroToTheEndCondition)
{
    Run(DrivenDamped);
    const Series& phase = result.phaseResponse;
    const int n = phase.Count();
    EXPECT_EQ(phase[0].first, 0.0);
    EXPECT_EQ(phase[0].second, 0.0);
    // |arg K(iu)| is below 0.1 already at u = 0.1·2/3, so the step is 0.2·u.
    EXPECT_NEAR(phase[1].first, 0.2 * 0.1 * 2 / 3, 1e-15);
    for (int i = 1; i < n; ++i) {
        ASSERT_LT(phase[i].second, phase[i - 1].second) << i;
        ASSERT_GT(phase[i].second, -std::numbers::pi) << i;
        ASSERT_NEAR(phase[i].second, std::arg(SingleMassK(phase[i].first)), 1e-12) << i;
    }
    EXPECT_LE(std::fabs(phase[n - 1].second + 3.14), 0.05);
    EXPECT_GT(std::fabs(phase[n - 2].second + 3.14), 0.05);
}

// A strongly over-damped load would need up to 1.4·10⁸ points; the sweep is
// widened to stay within the cap and still reaches its end.
TEST_F(FrequencyResponseTest, PhaseSweepIsCappedAndStillReachesItsEnd)
{
    struct Case {
        LoadCase oscillator;
        bool capped;
    };
    const Case cases[] = {
        {{0.1, 0.01, 10}, true}, {{1, 0.01, 10}, true}, {{50, 0.01, 10}, true},
        {{0.5, 1, 0.3}, false},  {{50, 10, 0.01}, false}, {{0.1, 10, 0.01}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.oscillator.mass << " k " << c.oscillator.stiffness << " c "
                                        << c.oscillator.friction);
        c.oscillator.StoreInto(params);
        Run(DrivenDamped);
        const Series& phase = result.phaseResponse;
        const int n = phase.Count();
        ASSERT_LE(n, kMaxPhasePoints);
        if (c.capped)
            EXPECT_GT(n, kMaxPhasePoints - 20);
        else
            EXPECT_LT(n, 5000);
        EXPECT_LE(std::fabs(phase[n - 1].second + 3.14), 0.05);
        for (int i = 0; i + 1 < n; ++i)
            ASSERT_GT(std::fabs(phase[i].second + 3.14), 0.05) << i;
    }
}

TEST_F(FrequencyResponseTest, NyquistCurveRunsToSmallGainAndClosesAtTheOrigin)
{
    struct Case {
        LoadCase oscillator;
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
        const double bound = std::fmin(0.1, gain / 30);
        double top = 0.0;
        do
            top += 0.01;
        while (std::abs(SingleMassK(top)) > bound);
        if (c.top > 0) {
            EXPECT_NEAR(top, c.top, 0.005);
        }

        const Series& nyquist = result.nyquist;
        const int n = nyquist.Count();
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
            w += top * 0.001;
        }
        // The curve ends near the origin relative to its own size.
        const SeriesPoint last = nyquist[n - 2];
        EXPECT_LE(std::hypot(last.first, last.second), 1.01 * bound);
    }
}

TEST_F(FrequencyResponseTest, UndampedResponseLeavesOutTheResonanceNeighbourhood)
{
    struct Case {
        LoadCase oscillator;
        int count;
        std::set<int> omitted;  // indices j of the frequencies j·0.03·ω₀
    };
    const Case cases[] = {
        {{1, 1, 0, 5, 3, 50}, 95, {31, 32, 33, 34, 35, 36}},
        {{1, 4, 0, 5, 3, 3}, 101, {}},
    };
    for (const Case& c : cases) {
        c.oscillator.StoreInto(params);
        Run(Driven);
        const double w0 = result.oscillator.naturalFrequency;
        const Series& diagram = result.diagram;
        ASSERT_EQ(diagram.Count(), c.count);
        double w = 0.0;
        int index = 0;
        for (int j = 0; w < 3 * w0; ++j, w += 0.03 * w0) {
            if (c.omitted.count(j))
                continue;
            ASSERT_LT(index, diagram.Count());
            EXPECT_EQ(diagram[index].first, w) << j;
            EXPECT_NEAR(diagram[index].second, result.oscillator.forcePerMass / std::fabs(w0 * w0 - w * w), 1e-12) << j;
            ++index;
        }
        EXPECT_EQ(index, c.count);
        EXPECT_LT(diagram[c.count - 1].first, 3 * w0);
        EXPECT_GT(diagram[c.count - 1].first, 2.9 * w0);
    }
}

TEST_F(FrequencyResponseTest, DamperDefaultsVanishAtTheDampersOwnFrequency)
{
    Run(DynamicDamper);
    const Series& diagram = result.diagram;
    ASSERT_EQ(diagram.Count(), 501);
    EXPECT_EQ(diagram[0].first, 0.0);
    EXPECT_DOUBLE_EQ(diagram[0].second, 3.0);
    // Index 50 lies at √(k₂/m₂) ≈ 0.447.
    EXPECT_NEAR(diagram[50].first, std::sqrt(0.2), 1e-12);
    EXPECT_LT(diagram[50].second, 1e-10);
    for (int i = 0; i < diagram.Count(); ++i)
        if (i != 50) {
            ASSERT_GT(diagram[i].second, 1e-3) << i;
        }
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
        const double nu = std::sqrt(c.k2 / c.m2);
        const int n = result.diagram.Count();
        EXPECT_GE(n, 500);
        EXPECT_LE(n, 501);
        double w = 0.0;
        for (int i = 0; i < n; ++i) {
            using C = std::complex<double>;
            const C p(c.k + c.k2 - c.m * w * w, c.c * w);
            const C q(c.k2 - c.m2 * w * w, c.c2 * w);
            const double expected = std::abs(c.f0 * q / (p * q - c.k2 * c.k2));
            ASSERT_EQ(result.diagram[i].first, w);
            ASSERT_NEAR(result.diagram[i].second, expected, 1e-10 * (expected + 1e-4)) << i;
            w += 0.02 * nu;
        }
    }
}

} // namespace
