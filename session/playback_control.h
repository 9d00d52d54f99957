#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "core/parameters.h"
#include "core/run_result.h"
#include "session/playback_speed.h"

namespace resotron {

// What the interface asks of a running playback worker, under one mutex; the
// worker waits on `wake` for any change.
struct PlaybackControl {
    std::mutex mutex;
    std::condition_variable_any wake;
    bool paused = false;
    // A frame to show next, -1 for none; a newer seek replaces an older one.
    int seekTo = -1;
    // An experiment's seek brings the window the frame belongs to, and the
    // values in force; null for the run the worker plays.
    std::shared_ptr<const RunResult> seekRun;
    Parameters seekParameters;
    PlaybackSpeed speed = PlaybackSpeed::Times1;

    // Applies a change under the mutex and wakes the worker to it.
    template <class Change>
    void Tell(Change change)
    {
        {
            std::lock_guard lock(mutex);
            change(*this);
        }
        wake.notify_all();
    }
};

} // namespace resotron
