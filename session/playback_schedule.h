#pragma once

#include <chrono>

#include "core/series.h"
#include "session/playback_speed.h"

namespace resotron {

// When each frame of a playback is due at a pace. The schedule is anchored at
// a frame and the moment it was shown, and anchored again whenever the
// playback resumes, jumps or changes pace, so that a late frame makes the
// following ones catch up instead of stretching the whole playback.
class PlaybackSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // `times` holds the frames' model times in its first coordinate; `frames`
    // of them are played. Frames due closer together than `shortestGap` (the
    // screen's refresh period) are thinned to an even stride: a picture the
    // screen never shows is not worth drawing.
    PlaybackSchedule(const Series& times, int frames, PlaybackSpeed speed,
                     Clock::duration shortestGap = Clock::duration::zero());

    PlaybackSpeed Speed() const { return m_speed; }
    void Anchor(int frame, Clock::time_point shownAt);
    // The moment `frame` is due; for frame == frames, the end of the last
    // frame's own time, when the playback is over.
    Clock::time_point Due(int frame) const;
    // The frame to show after `shown`: the first one due at least the
    // shortest gap after it (never past the last frame), or at the faster
    // paces a later one when the frames in between are already overdue at
    // `now`.
    int Next(int shown, Clock::time_point now) const;

    // Model seconds a frame lasts at a fixed pace; 0 for real time.
    static double FramePeriod(PlaybackSpeed speed);

private:
    double ModelTime(int frame) const;

    const Series* m_times;
    int m_frames;
    PlaybackSpeed m_speed;
    Clock::duration m_shortestGap;
    int m_anchorFrame = 0;
    Clock::time_point m_anchorTime{};
};

} // namespace resotron
