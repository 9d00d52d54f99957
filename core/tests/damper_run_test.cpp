#include <algorithm>
#include <utility>

#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

using enum SystemType;

class DamperRunTest : public ModelTest {};

TEST_F(DamperRunTest, DefaultsOpenEverySeriesWithTheEnteredState)
{
    params.initialVelocity = -2.5;
    Run(DynamicDamper);
    ASSERT_GT(result.load.Count(), 2);
    EXPECT_EQ(result.load[0].first, 0.0);
    EXPECT_EQ(result.load[0].second, 5.0);
    EXPECT_EQ(result.loadVelocity[0].first, 0.0);
    EXPECT_EQ(result.loadVelocity[0].second, -2.5);
    EXPECT_EQ(result.damper[0].first, 0.0);
    EXPECT_EQ(result.damper[0].second, 1.0);
    EXPECT_TRUE(result.forced.Empty());
    EXPECT_TRUE(result.natural.Empty());
    ASSERT_EQ(result.damper.Count(), result.load.Count());
    ASSERT_EQ(result.loadVelocity.Count(), result.load.Count());
    for (int i = 0; i < result.load.Count(); ++i) {
        ASSERT_EQ(result.damper[i].first, result.load[i].first) << i;
        ASSERT_EQ(result.loadVelocity[i].first, result.load[i].first) << i;
    }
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
        params = Parameters{};
        settings.totalTime = c.totalTime;
        params.friction = c.friction;
        params.damperFriction = c.damperFriction;
        Run(DynamicDamper, c.step);
        const int n = result.load.Count();
        ASSERT_GE(n, 2);
        const double widest = std::max(c.step, 0.02) + 1e-12;
        EXPECT_LE(result.load[1].first, 0.01 + widest);
        for (int i = 1; i < n; ++i) {
            const double gap = result.load[i].first - result.load[i - 1].first;
            ASSERT_GT(gap, 0.01) << i;
            if (i > 1) {  // the first step starts at 0.01
                ASSERT_LE(gap, widest) << i;
            }
        }
        EXPECT_LE(result.load[n - 1].first, c.totalTime);
        EXPECT_GT(result.load[n - 1].first, c.totalTime - widest - 0.01);
    }
}

// A damper run into a result that held a driven damped run leaves none of
// its series, and carries the damper's own oscillator.
TEST_F(DamperRunTest, ClearsWhatAnEarlierRunIntoTheSameResultLeft)
{
    settings.system = SystemType::DrivenDamped;
    ComputeRun(params, settings, result);
    ASSERT_EQ(result.oscillator.system, SystemType::DrivenDamped);
    ASSERT_GT(result.natural.Count(), 0);
    params.mass = 2;
    params.stiffness = 7;
    params.friction = 1;
    settings.system = SystemType::DynamicDamper;
    ComputeRun(params, settings, result);
    EXPECT_EQ(result.system, SystemType::DynamicDamper);
    EXPECT_EQ(result.oscillator.system, SystemType::DynamicDamper);
    EXPECT_EQ(result.oscillator.naturalFrequency, std::sqrt(3.5));
    EXPECT_EQ(result.oscillator.tuningFrequency, std::sqrt(params.damperStiffness / params.damperMass));
    EXPECT_EQ(result.oscillator.modeCount, 2);
    EXPECT_TRUE(result.natural.Empty());
    EXPECT_EQ(result.endTime, 0.0);
    EXPECT_TRUE(result.forced.Empty());
    EXPECT_TRUE(result.amplitudeResponse.Empty());
    EXPECT_TRUE(result.phaseResponse.Empty());
    EXPECT_TRUE(result.nyquist.Empty());
    EXPECT_EQ(result.load[0].second, params.initialPosition);
    EXPECT_EQ(result.damper[0].second, params.damperInitialPosition);
}

// The load's velocity, the damper mass's, the drive's work and the friction's
// loss are the damper's own: a run of any other system into a result that
// held a damper run leaves none of them, and a second damper run does not
// add to the first one's.
TEST_F(DamperRunTest, IntegratedSeriesBelongToTheLatestDamperRunOnly)
{
    const std::pair<Series RunResult::*, const char*> kOwn[] = {{&RunResult::loadVelocity, "load velocity"},
                                                               {&RunResult::damperVelocity, "damper velocity"},
                                                               {&RunResult::driveWork, "drive work"},
                                                               {&RunResult::dissipated, "dissipated"}};
    settings.system = SystemType::DynamicDamper;
    ComputeRun(params, settings, result);
    const int samples = result.load.Count();
    ASSERT_GT(samples, 2);
    ComputeRun(params, settings, result);
    for (const auto& [series, what] : kOwn)
        EXPECT_EQ((result.*series).Count(), samples) << what;
    for (const SystemType other : {None, Free, Damped, Driven, DrivenDamped}) {
        settings.system = SystemType::DynamicDamper;
        ComputeRun(params, settings, result);
        settings.system = other;
        ComputeRun(params, settings, result);
        for (const auto& [series, what] : kOwn)
            EXPECT_TRUE((result.*series).Empty()) << what << " after system " << static_cast<int>(other);
    }
}

} // namespace
