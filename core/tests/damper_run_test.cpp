#include <algorithm>

#include "model_fixture.h"

namespace {

class DamperRunTest : public ModelTest {};

TEST_F(DamperRunTest, DefaultsOpenBothSeriesWithTheEnteredState)
{
    Run(5);
    ASSERT_GT(g_seriesLoad.Count(), 2);
    EXPECT_EQ(g_seriesLoad[0].first, 0.0);
    EXPECT_EQ(g_seriesLoad[0].second, 5.0);
    EXPECT_EQ(g_seriesNatural[0].first, 0.0);
    EXPECT_EQ(g_seriesNatural[0].second, 1.0);
    EXPECT_TRUE(g_seriesForced.Empty());
    ASSERT_EQ(g_seriesNatural.Count(), g_seriesLoad.Count());
    for (int i = 0; i < g_seriesLoad.Count(); ++i)
        ASSERT_EQ(g_seriesNatural[i].first, g_seriesLoad[i].first) << i;
}

// The step handed on never exceeds the chosen step, so the samples are as
// dense as those of the closed forms (at least 0.01 apart, though).
TEST_F(DamperRunTest, SamplesAreSpacedByTheChosenStep)
{
    struct Case {
        double step;
        double totalTime;
        double friction;
        double damperFriction;
    };
    const Case cases[] = {
        {0.01, 20, 0.3, 0}, {0.05, 20, 0.3, 0}, {0.1, 20, 0.3, 0}, {0.05, 5, 0.3, 0},
        {0.1, 400, 0.3, 0}, {0.05, 20, 10, 10}, {0.01, 20, 0.01, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " T " << c.totalTime << " c " << c.friction);
        ApplyModelDefaults();
        g_totalTime = c.totalTime;
        g_friction = c.friction;
        g_damperFriction = c.damperFriction;
        Run(5, c.step);
        const int n = g_seriesLoad.Count();
        ASSERT_GE(n, 2);
        const double widest = std::max(c.step, 0.02) + 1e-12;
        EXPECT_LE(g_seriesLoad[1].first, 0.01 + widest);
        for (int i = 1; i < n; ++i) {
            const double gap = g_seriesLoad[i].first - g_seriesLoad[i - 1].first;
            ASSERT_GT(gap, 0.01) << i;
            if (i > 1) {  // the first step starts at 0.01
                ASSERT_LE(gap, widest) << i;
            }
        }
        EXPECT_LE(g_seriesLoad[n - 1].first, c.totalTime);
        EXPECT_GT(g_seriesLoad[n - 1].first, c.totalTime - widest - 0.01);
    }
}

TEST_F(DamperRunTest, LeavesTheDerivedQuantitiesOfTheLastRun)
{
    Run(4);
    const double natural = g_naturalFrequency, damping = g_dampingFactor;
    const double damped = g_dampedFrequency, perMass = g_forcePerMass;
    g_mass = 2;
    g_stiffness = 7;
    g_friction = 1;
    Run(5);
    EXPECT_EQ(g_naturalFrequency, natural);
    EXPECT_EQ(g_dampingFactor, damping);
    EXPECT_EQ(g_dampedFrequency, damped);
    EXPECT_EQ(g_forcePerMass, perMass);
}

} // namespace
