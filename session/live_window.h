#pragma once

#include <array>
#include <memory>

#include "core/run_result.h"
#include "session/live_run.h"

namespace resotron {

// Fills `window` with the last `width` model seconds of an experiment's
// history (all of it for a width not positive) as a run the panes draw like
// any other: the load with its natural and forced parts, or with the damper;
// a free load's phase portrait over the same samples; the characteristics
// taken from `theory`, the run of the values in force. The newest sample is
// the last frame. The window's series keep their buffers.
void FillLiveWindow(RunResult& window, const LiveRun& live, double width, const RunResult& theory);

// The windows an experiment shows, forty a second: one no pane holds any
// longer is filled again rather than a new one allocated, so that the heap
// neither churns nor fragments however long the experiment runs.
class LiveWindows {
public:
    std::shared_ptr<const RunResult> Next(const LiveRun& live, double width, const RunResult& theory);

private:
    std::array<std::shared_ptr<RunResult>, 3> m_buffers;
};

} // namespace resotron
