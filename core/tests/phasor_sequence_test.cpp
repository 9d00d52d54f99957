#include <cmath>

#include <gtest/gtest.h>

#include "core/phasor_sequence.h"

using namespace resotron;

namespace {

// Along the repeated-addition grid up to T = 400, the recurrence stays within
// 1e-13 of e^{σt}·(cos, sin)(ωt) evaluated in extended precision, relative to
// the phasor's own size: the fastest drive, the damped frequencies of the
// forms' extremes and the steepest decay.
TEST(PhasorSequence, FollowsTheExactValuesOverTheLongestRun)
{
    struct Case {
        double sigma;
        double omega;
    };
    const Case cases[] = {
        {0.0, 50.0},    {0.0, 41.3},      {-0.3, 1.3820274961085255}, {-0.0001, 10.0},
        {-0.2, 0.0},    {-100.0, 0.0},    {-50.0, 0.1},               {-2.618, 0.0},
    };
    for (const Case& c : cases)
        for (const double step : {0.01, 0.05, 0.1}) {
            SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " omega " << c.omega << " step " << step);
            PhasorSequence phasor(c.sigma, c.omega);
            double worst = 0.0;
            double t = 0.0;
            int samples = 0;
            while (t <= 400.0) {
                t += step;
                phasor.Advance(t);
                const long double lt = t;
                const long double size = std::exp(static_cast<long double>(c.sigma) * lt);
                const long double angle = static_cast<long double>(c.omega) * lt;
                const long double re = size * std::cos(angle);
                const long double im = size * std::sin(angle);
                if (size < 1e-280L)  // far into the underflow: nothing left to compare
                    continue;
                const double error = static_cast<double>(
                    std::fmax(std::fabs(phasor.Re() - re), std::fabs(phasor.Im() - im)) / size);
                worst = std::fmax(worst, error);
                ++samples;
            }
            EXPECT_LT(worst, 1e-13);
            EXPECT_GT(samples, 0);
        }
}

// Times that are not one step apart still get their own factor.
TEST(PhasorSequence, UnevenTimes)
{
    PhasorSequence phasor(-0.5, 3.0);
    for (const double t : {0.001, 0.3, 0.31, 2.0, 2.5, 2.5000001, 7.0}) {
        phasor.Advance(t);
        EXPECT_NEAR(phasor.Re(), std::exp(-0.5 * t) * std::cos(3.0 * t), 1e-15) << t;
        EXPECT_NEAR(phasor.Im(), std::exp(-0.5 * t) * std::sin(3.0 * t), 1e-15) << t;
    }
}

} // namespace
