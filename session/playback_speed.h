#pragma once

namespace resotron {

// How fast a playback runs. Times1 is the program's own pace, 10 ms a frame;
// RealTime plays one second of model time in one second, whatever the step.
enum class PlaybackSpeed {
    Quarter,
    Half,
    Times1,
    Times2,
    Times4,
    RealTime,
};

} // namespace resotron
