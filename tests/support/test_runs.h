#pragma once

// Waiting on a run controller by its events: each wait ends as soon as what
// it waits for has happened; the timeout matters only when it never does.
#include "session/run_controller.h"

namespace resotron {

constexpr int kEventTimeoutMs = 30000;

// Until the playback under way has ended (runEnded heard); at once when none
// is. False after the timeout, or when it is held paused.
bool WaitForRunEnd(RunController& controller, int timeoutMs = kEventTimeoutMs);
// Until the panes show `frame` or a later one.
bool WaitForFrame(RunController& controller, int frame, int timeoutMs = kEventTimeoutMs);
// Five seconds of the chosen system every 0.1 s, played to the end at the
// controller's pace. False when it could not start or did not end.
bool PlayShortRun(RunController& controller);

} // namespace resotron
