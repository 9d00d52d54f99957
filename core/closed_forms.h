#pragma once

#include "core/parameters.h"
#include "core/run_result.h"

namespace resotron {

// Closed-form motion of the single-mass systems. Each sets the run's
// oscillator and fills its motion series (and, for the free
// systems, the phase portrait), which must be empty. The samples lie at
// 0, step, 2·step, ... with the time advanced by repeated addition of step;
// the last one is the first past totalTime, and its time is returned.
double ComputeFreeMotion(const Parameters& p, double step, double totalTime, RunResult& result);
double ComputeDampedMotion(const Parameters& p, double step, double totalTime, RunResult& result);
double ComputeDrivenMotion(const Parameters& p, double step, double totalTime, RunResult& result);
double ComputeDrivenDampedMotion(const Parameters& p, double step, double totalTime, RunResult& result);

} // namespace resotron
