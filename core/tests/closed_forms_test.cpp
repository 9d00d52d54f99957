#include <cmath>

#include "free_motion.h"
#include "model_fixture.h"

namespace {

using Regime = FreeMotion::Regime;

class ClosedFormTest : public ModelTest {};

TEST_F(ClosedFormTest, SampleCountsOfTheExamples)
{
    struct Case {
        int type;
        double totalTime;
        double step;
        int count;
    };
    const Case cases[] = {
        {1, 20, 0.05, 401}, {2, 20, 0.05, 401}, {3, 20, 0.05, 401}, {4, 20, 0.05, 401},
        {1, 20, 0.01, 2001}, {4, 20, 0.01, 2001},
    };
    for (const Case& c : cases) {
        g_totalTime = c.totalTime;
        Run(c.type, c.step);
        EXPECT_EQ(g_seriesLoad.Count(), c.count) << "type " << c.type << " step " << c.step;
    }
}

// The grid is 0, then repeated additions of the step until the first time
// past T; every series of the run shares it.
TEST_F(ClosedFormTest, TimeGridIsRepeatedAdditionEndingJustPastTheTotalTime)
{
    const double steps[] = {0.01, 0.05, 0.1};
    const double totals[] = {5, 20, 37, 400};
    for (int type = 1; type <= 4; ++type)
        for (const double step : steps)
            for (const double total : totals) {
                g_totalTime = total;
                const double time = Run(type, step);
                const int n = g_seriesLoad.Count();
                ASSERT_GE(n, 2);
                double t = 0.0;
                for (int i = 0; i < n; ++i) {
                    ASSERT_EQ(g_seriesLoad[i].first, t) << "type " << type << " index " << i;
                    t += step;
                }
                EXPECT_GT(g_seriesLoad[n - 1].first, total);
                EXPECT_LE(g_seriesLoad[n - 2].first, total);
                EXPECT_EQ(time, g_seriesLoad[n - 1].first);
            }
}

TEST_F(ClosedFormTest, Type1Defaults)
{
    Run(1);
    EXPECT_DOUBLE_EQ(g_naturalFrequency, std::sqrt(2.0));
    ASSERT_EQ(g_seriesDiagram.Count(), 401);
    EXPECT_EQ(g_seriesLoad[0].first, 0.0);
    EXPECT_EQ(g_seriesLoad[0].second, 5.0);
    EXPECT_EQ(g_seriesDiagram[0].first, 5.0);
    EXPECT_EQ(g_seriesDiagram[0].second, 3.0);
    // Energy is conserved: k·x² + m·v² stays at its initial value.
    const double energy = 1.0 * 25.0 + 0.5 * 9.0;
    for (int i = 0; i < g_seriesDiagram.Count(); ++i) {
        const SeriesPoint p = g_seriesDiagram[i];
        ASSERT_NEAR(1.0 * p.first * p.first + 0.5 * p.second * p.second, energy, 1e-9) << i;
        ASSERT_EQ(p.first, g_seriesLoad[i].second);
    }
    EXPECT_TRUE(g_seriesNatural.Empty());
    EXPECT_TRUE(g_seriesForced.Empty());
}

struct RegimeCase {
    Oscillator oscillator;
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
        const Oscillator& o = c.oscillator;
        const double w0 = std::sqrt(o.stiffness / o.mass);
        const double delta = o.friction / (2.0 * o.mass);
        const FreeMotion motion(w0, delta, 1.0, 0.0);
        EXPECT_EQ(motion.regime(), c.regime) << "m " << o.mass << " k " << o.stiffness << " c " << o.friction;

        // Type 4 stores the damped frequency in the under-damped regime only;
        // type 2 always.
        o.Store();
        g_dampedFrequency = 123.0;
        Run(4);
        if (c.regime == Regime::UnderDamped)
            EXPECT_DOUBLE_EQ(g_dampedFrequency, std::sqrt(w0 * w0 - delta * delta));
        else
            EXPECT_EQ(g_dampedFrequency, 123.0);
        Run(2);
        EXPECT_EQ(g_naturalFrequency, w0);
        EXPECT_EQ(g_dampingFactor, delta);
        EXPECT_NE(g_dampedFrequency, 123.0);
    }
}

TEST_F(ClosedFormTest, OverDampedLoadDecaysWithoutCrossingZero)
{
    Oscillator{0.5, 1, 3, 5, 3}.Store();
    Run(2);
    double previous = g_seriesLoad[1].second;
    for (int i = 2; i < g_seriesLoad.Count(); ++i) {
        const double x = g_seriesLoad[i].second;
        ASSERT_GT(x, 0.0) << i;
        if (i > 40) {  // past the initial rise
            ASSERT_LT(x, previous) << i;
        }
        previous = x;
    }
    EXPECT_LT(previous, 0.5);
}

// Types 3 and 4: the natural and forced parts run parallel to the load and
// add up to it at every index, t = 0 included.
TEST_F(ClosedFormTest, DrivenSystemsSplitIntoParallelNaturalAndForcedParts)
{
    struct Case {
        int type;
        Oscillator oscillator;
    };
    const Case cases[] = {
        {3, {1, 4, 0, 5, 3, 3, 1}},     // non-resonant
        {3, {1, 4, 0, 5, 3, 3, 2}},     // resonant
        {3, {0.5, 1, 0, -2, 7, 50, 0.1}},
        {4, {0.5, 1, 0.3}},             // under-damped
        {4, {0.5, 1, 3, -4, 2, 5, 2}},  // over-damped
        {4, {0.5, 2, 2, 1, -6, 3, 2}},  // critical
        {4, {0.1, 10, 0.01, 0, 1, 50, 10}},
    };
    for (const Case& c : cases) {
        c.oscillator.Store();
        Run(c.type);
        const int n = g_seriesLoad.Count();
        ASSERT_EQ(g_seriesNatural.Count(), n);
        ASSERT_EQ(g_seriesForced.Count(), n);
        EXPECT_EQ(g_seriesLoad[0].second, c.oscillator.x0);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(g_seriesNatural[i].first, g_seriesLoad[i].first);
            ASSERT_EQ(g_seriesForced[i].first, g_seriesLoad[i].first);
            const double sum = g_seriesNatural[i].second + g_seriesForced[i].second;
            ASSERT_NEAR(g_seriesLoad[i].second, sum, 1e-12 * (1.0 + std::fabs(sum)))
                << "type " << c.type << " index " << i;
        }
    }
}

TEST_F(ClosedFormTest, Type3OffResonanceStartsWithTheForcedAmplitude)
{
    Oscillator{1, 4, 0, 5, 3, 3, 1}.Store();
    Run(3);
    EXPECT_DOUBLE_EQ(g_seriesForced[0].second, 1.0);  // P = F₀/3
    EXPECT_DOUBLE_EQ(g_seriesNatural[0].second, 4.0);
    EXPECT_EQ(g_forcePerMass, 3.0);
    EXPECT_EQ(g_naturalFrequency, 2.0);
}

TEST_F(ClosedFormTest, Type3AtResonanceGrowsLinearly)
{
    Oscillator{1, 4, 0, 5, 3, 3, 2}.Store();
    g_totalTime = 100;
    Run(3);
    EXPECT_EQ(g_seriesNatural[0].second, 5.0);
    EXPECT_EQ(g_seriesForced[0].second, 0.0);
    // The forced part h·t·sin(ωt)/(2ω) stays within its envelope 0.75·t and
    // touches it once in every half period π/2.
    const double halfPeriod = std::acos(-1.0) / 2.0;
    for (int i = 0; i < g_seriesForced.Count(); ++i)
        ASSERT_LE(std::fabs(g_seriesForced[i].second), 0.75 * g_seriesForced[i].first + 1e-12) << i;
    for (const double start : {10.0, 30.0, 60.0, 90.0}) {
        double peak = 0.0;
        for (int i = 0; i < g_seriesForced.Count(); ++i) {
            const double t = g_seriesForced[i].first;
            if (t >= start && t <= start + halfPeriod)
                peak = std::fmax(peak, std::fabs(g_seriesForced[i].second));
        }
        EXPECT_GE(peak, 0.75 * start * 0.99) << start;
        EXPECT_LE(peak, 0.75 * (start + halfPeriod)) << start;
    }
}

} // namespace
