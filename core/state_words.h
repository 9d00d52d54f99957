#pragma once

#include "core/frequency_sweep.h"
#include "core/run_quantities.h"

namespace resotron {

// The words the CSV files and resotron-calc write for how a measurement of
// the steady state came out: one word for each outcome, whichever of them
// took it. A sweep's point and a run's fit share "measured" and
// "not_settled".
const char* SweepStateName(SweepPointState state);
const char* SteadyStateName(SteadyStateFit fit);

} // namespace resotron
