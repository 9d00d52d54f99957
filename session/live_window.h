#pragma once

#include <memory>

#include "core/run_result.h"
#include "session/live_run.h"

namespace resotron {

// The last `width` model seconds of an experiment's history (all of it for
// a width not positive) as a run the panes draw like any other: the load
// with its natural and forced parts, or with the damper; a free load's
// phase portrait over the same samples; the characteristics taken from
// `theory`, the run of the values in force. The newest sample is the last
// frame.
std::shared_ptr<const RunResult> LiveWindow(const LiveRun& live, double width, const RunResult& theory);

} // namespace resotron
