#include <cmath>

#include <gtest/gtest.h>

#include "merson.h"

namespace {

// With y′ = a·t³ in one component (zero elsewhere), from t = 0, the error
// estimate of a step h is exactly a·h⁴/18 and the update is the exact
// integral a·h⁴/4 (Simpson's rule is exact for cubics).
double s_cubic = 0.0;
double Zero(double, const double*) { return 0.0; }
double Cubic(double t, const double*) { return s_cubic * t * t * t; }

RightHandSide CubicIn(int component)
{
    RightHandSide f{Zero, Zero, Zero, Zero};
    f[component] = Cubic;
    return f;
}

TEST(MersonStep, HalvesOnRejectionAndDoublesOnlyBelowTheFineBound)
{
    struct Case {
        const char* name;
        double estimateAtUnitStep;  // a/18: E = this · h⁴
        double h;
        double taken;
        double next;
    };
    const Case cases[] = {
        {"fine: doubled", 1.0, 0.1, 0.1, 0.2},
        {"fine, just below 0.05/32", 0.00156 / 1e-4, 0.1, 0.1, 0.2},
        {"middle band: kept", 100.0, 0.1, 0.1, 0.1},
        {"just above 0.05/32: kept", 0.0015625 / 0.0016 * 1.001, 0.2, 0.2, 0.2},
        {"just below 0.05: kept", 0.05 / 0.0016 * 0.999, 0.2, 0.2, 0.2},
        {"rejected twice, then band", 1e5, 0.1, 0.025, 0.025},
        {"just above 0.05: rejected once", 0.05 / 1e-4 * 1.001, 0.1, 0.05, 0.05},
        {"rejected down to the floor", 1e30, 0.1, 0.1 / 131072, 0.1 / 131072},
    };
    for (const Case& c : cases) {
        for (int component = 0; component < 4; ++component) {
            SCOPED_TRACE(testing::Message() << c.name << ", component " << component);
            s_cubic = 18.0 * c.estimateAtUnitStep;
            double y[4] = {1, 2, 3, 4};
            double h = c.h;
            const double taken = MersonStep(CubicIn(component), y, h, 0.0);
            EXPECT_DOUBLE_EQ(taken, c.taken);
            EXPECT_DOUBLE_EQ(h, c.next);
            for (int i = 0; i < 4; ++i) {
                const double expected = (i + 1) + (i == component ? s_cubic * std::pow(taken, 4) / 4 : 0.0);
                EXPECT_NEAR(y[i], expected, 1e-12 * std::fabs(expected)) << i;
            }
        }
    }
}

// A jump at t = 0.06 spoils a step of 0.1 but leaves a step of 0.05 exact:
// the second try would qualify for doubling, but a call with a rejection
// never doubles.
double Jump(double t, const double*) { return t >= 0.06 ? 1e6 : 0.0; }

TEST(MersonStep, NoDoublingAfterARejection)
{
    double y[4] = {};
    double h = 0.1;
    const double taken = MersonStep({Jump, Zero, Zero, Zero}, y, h, 0.0);
    EXPECT_EQ(taken, 0.05);
    EXPECT_EQ(h, 0.05);
    EXPECT_EQ(y[0], 0.0);
}

TEST(MersonStep, NeverTakesAStepBelowHalfTheFloor)
{
    s_cubic = 1e300;
    for (const double h0 : {0.1, 1.5e-6, 1e-6, 3e-7}) {
        double y[4] = {};
        double h = h0;
        const double taken = MersonStep(CubicIn(0), y, h, 0.0);
        EXPECT_GE(taken, std::fmin(h0, 5e-7)) << h0;
        EXPECT_LE(taken, std::fmax(h0 / 2, 1e-6)) << h0;
        EXPECT_EQ(h, taken);
    }
}

// The stages must see every component of the previous stage: a coupled
// harmonic oscillator comes out with fourth-order accuracy.
double Velocity(double, const double* y) { return y[1]; }
double Restoring(double, const double* y) { return -y[0]; }
double DriveComponent(double t, const double* y) { return y[3] + std::cos(t); }
double Still(double, const double*) { return 0.0; }

TEST(MersonStep, CoupledComponentsAreIntegratedAccurately)
{
    const RightHandSide f{Velocity, Restoring, DriveComponent, Still};
    for (const double h0 : {0.2, 0.1, 0.05}) {
        double y[4] = {1.0, 0.0, 0.0, 0.5};
        double h = h0;
        const double taken = MersonStep(f, y, h, 0.3);
        EXPECT_EQ(taken, h0);
        const double err = 0.01 * std::pow(h0, 5);
        EXPECT_NEAR(y[0], std::cos(taken), err);
        EXPECT_NEAR(y[1], -std::sin(taken), err);
        EXPECT_NEAR(y[2], 0.5 * taken + std::sin(0.3 + taken) - std::sin(0.3), err);
        EXPECT_EQ(y[3], 0.5);
    }
}

} // namespace
