/*
 * Checks that CheckSampling flags a time step as too coarse when it misses the fastest frequency
 * of the chosen system, and that SamplingWarning speaks exactly when it does. A table covers each
 * system type. Separate tests cover a load with no stiffness, which has no period at all, and the
 * damper, whose fastest frequency is the pair's upper normal mode. A last test checks the warning
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/sampling_check.h"

using namespace resotron;

namespace {

// One table row: the system, the parameters the check reads, the step, and the verdict expected.
struct Case {
    const char* name;
    SystemType system;
    double mass, stiffness, driveFrequency, step;
    bool tooCoarse;
};

}  // namespace

// The boundary: a twentieth of 2π/ω is 0.05 at ω = 2π.
TEST(CheckSampling, Table)
{
    const double twoPi = 2.0 * std::numbers::pi;
    // The stiff rows turn on the load: √(200/0.5) = 20 rad/s gives a twentieth of 2π/20 ≈ 0.0157,
    // so 0.05 is too coarse. The damped row passes at 0.01. The free rows show the drive frequency
    // is ignored without a drive.
    const Case cases[] = {
        {"fast drive, coarse step", SystemType::DrivenDamped, 0.5, 1.0, 50.0, 0.1, true},
        {"fast drive, fine step", SystemType::DrivenDamped, 0.5, 1.0, 50.0, 0.005, false},
        {"defaults", SystemType::DrivenDamped, 0.5, 1.0, 1.0, 0.1, false},
        {"undamped drive at the limit", SystemType::Driven, 1.0, 1.0, twoPi, 0.05, false},
        {"undamped drive past the limit", SystemType::Driven, 1.0, 1.0, twoPi * 1.001, 0.05, true},
        {"stiff load, slow drive", SystemType::Driven, 0.5, 200.0, 1.0, 0.05, true},
        {"free load ignores the drive", SystemType::Free, 0.5, 1.0, 50.0, 0.1, false},
        {"stiff free load", SystemType::Free, 0.5, 200.0, 1.0, 0.05, true},
        {"stiff damped load", SystemType::Damped, 0.5, 200.0, 1.0, 0.01, false},
        {"no stiffness, no drive", SystemType::Damped, 0.5, 0.0, 1.0, 0.1, false},
        {"damper, fast drive", SystemType::DynamicDamper, 0.5, 1.0, 40.0, 0.1, true},
        {"damper, defaults", SystemType::DynamicDamper, 0.5, 1.0, 1.0, 0.1, false},
    };
    for (const Case& c : cases) {
        Parameters p;
        p.mass = c.mass;
        p.stiffness = c.stiffness;
        p.driveFrequency = c.driveFrequency;
        const SamplingCheck check = CheckSampling(c.system, p, c.step);
        EXPECT_EQ(check.tooCoarse, c.tooCoarse) << c.name;
        // The check carries back the step it was given, unchanged.
        EXPECT_EQ(check.step, c.step) << c.name;
        // The warning is empty exactly when the step is fine.
        EXPECT_EQ(SamplingWarning(check).empty(), !c.tooCoarse) << c.name;
    }
}

TEST(CheckSampling, NoOscillationHasNoShortestPeriod)
{
    Parameters p;
    p.stiffness = 0.0;
    const SamplingCheck check = CheckSampling(SystemType::Free, p, 0.1);
    // With no stiffness and no drive nothing oscillates, so the period is infinite and no step is
    // too coarse.
    EXPECT_EQ(check.fastestFrequency, 0.0);
    EXPECT_TRUE(std::isinf(check.shortestPeriod));
    EXPECT_FALSE(check.tooCoarse);
}

// The damper's own fastest frequency is a root of the undamped pair's
// frequency equation (k + k₂ − mω²)(k₂ − m₂ω²) = k₂², above both masses'
// frequencies taken apart: a step that resolves those can still miss it.
TEST(CheckSampling, DamperUsesTheUpperNormalMode)
{
    Parameters p;
    p.mass = 1.0;
    p.stiffness = 1.0;
    p.damperMass = 1.0;
    p.damperStiffness = 50.0;
    p.driveFrequency = 0.5;
    const SamplingCheck check = CheckSampling(SystemType::DynamicDamper, p, 0.04);
    const double w2 = check.fastestFrequency * check.fastestFrequency;
    const double equation = (p.stiffness + p.damperStiffness - p.mass * w2) * (p.damperStiffness - p.damperMass * w2) -
                            p.damperStiffness * p.damperStiffness;
    // Dividing by k₂² makes the tolerance relative to the size of the equation's terms.
    EXPECT_NEAR(equation / (p.damperStiffness * p.damperStiffness), 0.0, 1e-12);
    const double load = std::sqrt((p.stiffness + p.damperStiffness) / p.mass);
    const double damper = std::sqrt(p.damperStiffness / p.damperMass);
    // Here load = √51 ≈ 7.14 and damper = √50 ≈ 7.07; the mode must lie well above both.
    EXPECT_GT(check.fastestFrequency, 1.3 * std::max(load, damper));
    // 0.04 resolves the faster of the two taken apart (2π/√51/20 ≈ 0.044),
    // not the pair's mode (≈ 0.031).
    EXPECT_TRUE(check.tooCoarse);
    // 0.03 is just under the mode's limit of about 0.031, so it passes.
    EXPECT_FALSE(CheckSampling(SystemType::DynamicDamper, p, 0.03).tooCoarse);
}

TEST(SamplingWarning, NamesTheStepAndTheFrequency)
{
    Parameters p;
    p.driveFrequency = 50.0;
    // The text shows the step and the frequency in their shortest form, 0.1 and 50.
    EXPECT_EQ(SamplingWarning(CheckSampling(SystemType::DrivenDamped, p, 0.1)),
              "Шаг 0.1 с слишком велик для частоты 50 рад/с: кривая искажена");
    p.driveFrequency = 1.0;
    EXPECT_EQ(SamplingWarning(CheckSampling(SystemType::DrivenDamped, p, 0.1)), "");
}
