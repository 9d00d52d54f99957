#pragma once

#include "core/parameters.h"
#include "core/run_result.h"
#include "core/run_settings.h"

namespace resotron {

// Computes a whole run: the motion (closed forms for systems 1..4 sampled
// every step, the Merson integration for the damper with its step never above
// step) and then the frequency characteristics. A pure function: reentrant,
// safe to call from many threads at once.
RunResult ComputeRun(const Parameters& parameters, const RunSettings& settings);

// The same into `result`, whose series' storage is reused between runs.
void ComputeRun(const Parameters& parameters, const RunSettings& settings, RunResult& result);

// Empties every series of `result`, keeping their storage.
void ClearRun(RunResult& result);
// The frequency characteristics of result.oscillator that a run of
// `settings` shows beside its motion.
void ComputeCharacteristics(const RunSettings& settings, RunResult& result);

} // namespace resotron
