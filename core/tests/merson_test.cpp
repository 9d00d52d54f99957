#include <cmath>

#include <gtest/gtest.h>

#include "core/merson.h"

using namespace resotron;

namespace {

// y′ = a·t³ in one component (zero elsewhere): from t = 0 the error estimate
// of a step h is exactly a·h⁴/18 and the update is the exact integral a·h⁴/4
// (Simpson's rule is exact for cubics).
struct CubicIn {
    int component;
    double a;

    void operator()(double t, const double*, double* dydt) const
    {
        for (int i = 0; i < 4; ++i)
            dydt[i] = i == component ? a * t * t * t : 0.0;
    }
};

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
            const CubicIn f{component, 18.0 * c.estimateAtUnitStep};
            double y[4] = {1, 2, 3, 4};
            double h = c.h;
            const double taken = MersonStep(f, y, h, 0.0);
            EXPECT_DOUBLE_EQ(taken, c.taken);
            EXPECT_DOUBLE_EQ(h, c.next);
            for (int i = 0; i < 4; ++i) {
                const double expected = (i + 1) + (i == component ? f.a * std::pow(taken, 4) / 4 : 0.0);
                EXPECT_NEAR(y[i], expected, 1e-12 * std::fabs(expected)) << i;
            }
        }
    }
}

// A jump at t = 0.06 spoils a step of 0.1 but leaves a step of 0.05 exact:
// the second try would qualify for doubling, but a call with a rejection
// never doubles.
TEST(MersonStep, NoDoublingAfterARejection)
{
    const auto jump = [](double t, const double*, double* dydt) {
        dydt[0] = t >= 0.06 ? 1e6 : 0.0;
        dydt[1] = dydt[2] = dydt[3] = 0.0;
    };
    double y[4] = {};
    double h = 0.1;
    const double taken = MersonStep(jump, y, h, 0.0);
    EXPECT_EQ(taken, 0.05);
    EXPECT_EQ(h, 0.05);
    EXPECT_EQ(y[0], 0.0);
}

TEST(MersonStep, NeverTakesAStepBelowHalfTheFloor)
{
    for (const double h0 : {0.1, 1.5e-6, 1e-6, 3e-7}) {
        double y[4] = {};
        double h = h0;
        const double taken = MersonStep(CubicIn{0, 1e300}, y, h, 0.0);
        EXPECT_GE(taken, std::fmin(h0, 5e-7)) << h0;
        EXPECT_LE(taken, std::fmax(h0 / 2, 1e-6)) << h0;
        EXPECT_EQ(h, taken);
    }
}

// The stages must see every component of the previous stage: a coupled
// harmonic oscillator comes out with fourth-order accuracy.
TEST(MersonStep, CoupledComponentsAreIntegratedAccurately)
{
    const auto f = [](double t, const double* y, double* dydt) {
        dydt[0] = y[1];
        dydt[1] = -y[0];
        dydt[2] = y[3] + std::cos(t);
        dydt[3] = 0.0;
    };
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
