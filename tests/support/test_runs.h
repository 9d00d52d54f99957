#pragma once

// Waiting on a run controller by its events: each wait ends as soon as what
// it waits for has happened; the timeout matters only when it never does.
#include <chrono>
#include <functional>
#include <memory>

#include "session/run_controller.h"

namespace resotron {

class TestPace;

constexpr int kEventTimeoutMs = 30000;

// Until the playback under way has ended (runEnded heard); at once when none
// is. False after the timeout, or when it is held paused.
bool WaitForRunEnd(RunController& controller, int timeoutMs = kEventTimeoutMs);
// Until the panes show `frame` or a later one.
bool WaitForFrame(RunController& controller, int frame, int timeoutMs = kEventTimeoutMs);
// Until `done` holds, delivering nothing: for what the worker does while the
// interface thread stays busy. False after the timeout.
bool WaitWithoutEvents(const std::function<bool()>& done, int timeoutMs = kEventTimeoutMs);
// Held pace: moves the clock on by `tick` at a time (less than a frame lasts
// at the playback's speed), delivering what falls due, until the panes show
// `frame`; every frame before it has been shown on the way. False when the
// playback ends or stops first, or the worker does not answer.
bool PlayHeldToFrame(RunController& controller, TestPace& pace, int frame,
                     std::chrono::milliseconds tick = std::chrono::milliseconds(5));
// Without delivering anything: until no playback worker holds `pace` any
// more. A worker lets go of its pace last, after every call it queues, so
// from then on all it will ever send is waiting to be delivered. `holders`
// are the references kept outside a worker (the test's and the controller's).
bool WaitUntilWorkerGone(const std::shared_ptr<TestPace>& pace, long holders = 2, int timeoutMs = kEventTimeoutMs);
// Five seconds of the chosen system every 0.1 s, played to the end at the
// controller's pace. False when it could not start or did not end.
bool PlayShortRun(RunController& controller);

} // namespace resotron
