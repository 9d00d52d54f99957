// A driven load may start at rest; the run the form then lets through is a
// real motion, set going by the drive alone.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/compute_run.h"
#include "core/parameter_table.h"
#include "core/run_quantities.h"

using namespace resotron;

namespace {

using enum SystemType;

// The form's texts for `p`, every field with its value.
ValidationResult ValidateValues(SystemType system, const Parameters& p)
{
    return ValidateFieldTexts(system, [&](double Parameters::*member) { return std::to_string(p.*member); });
}

TEST(StartFromRest, DrivenSystemsAcceptItAndMove)
{
    Parameters atRest;
    atRest.initialPosition = 0;
    atRest.initialVelocity = 0;
    for (const SystemType system : {Driven, DrivenDamped}) {
        SCOPED_TRACE(int(system));
        EXPECT_TRUE(ValidateValues(system, atRest).ok);
        const RunResult run = ComputeRun(atRest, {system, 0.05, 20.0, DiagramKind::Amplitude});
        ASSERT_GT(run.load.Count(), 100);
        EXPECT_EQ(run.load[0].second, 0.0);
        // The natural part cancels the forced one at the start.
        EXPECT_NEAR(run.natural[0].second + run.forced[0].second, 0.0, 1e-12);
        double largest = 0;
        for (int i = 0; i < run.load.Count(); ++i) {
            ASSERT_TRUE(std::isfinite(run.load[i].second)) << i;
            largest = std::max(largest, std::abs(run.load[i].second));
        }
        EXPECT_GT(largest, 1.0);
        // The results panel measures such a run without a fault.
        const RunQuantities q = ComputeRunQuantities(atRest, run);
        EXPECT_TRUE(std::isfinite(q.theory.steadyAmplitude));
    }
}

} // namespace
