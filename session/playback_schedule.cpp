#include "session/playback_schedule.h"

#include <algorithm>

namespace resotron {

namespace {

// The program's own pace: 10 ms a frame.
constexpr double kNormalPeriod = 0.010;

} // namespace

PlaybackSchedule::PlaybackSchedule(const Series& times, int frames, PlaybackSpeed speed, Clock::duration shortestGap)
    : m_times(&times), m_frames(frames), m_speed(speed), m_shortestGap(shortestGap)
{
}

double PlaybackSchedule::FramePeriod(PlaybackSpeed speed)
{
    switch (speed) {
    case PlaybackSpeed::Quarter:
        return kNormalPeriod * 4.0;
    case PlaybackSpeed::Half:
        return kNormalPeriod * 2.0;
    case PlaybackSpeed::Times1:
        return kNormalPeriod;
    case PlaybackSpeed::Times2:
        return kNormalPeriod / 2.0;
    case PlaybackSpeed::Times4:
        return kNormalPeriod / 4.0;
    case PlaybackSpeed::RealTime:
        break;
    }
    return 0.0;
}

void PlaybackSchedule::Anchor(int frame, Clock::time_point shownAt)
{
    m_anchorFrame = frame;
    m_anchorTime = shownAt;
}

double PlaybackSchedule::ModelTime(int frame) const
{
    // The last frame lasts as long as the step before it.
    if (frame >= m_frames) {
        const int last = m_frames - 1;
        const double step = last > 0 ? (*m_times)[static_cast<std::size_t>(last)].first -
                                           (*m_times)[static_cast<std::size_t>(last - 1)].first
                                     : 0.0;
        return (*m_times)[static_cast<std::size_t>(last)].first + step;
    }
    return (*m_times)[static_cast<std::size_t>(frame)].first;
}

PlaybackSchedule::Clock::time_point PlaybackSchedule::Due(int frame) const
{
    const double period = FramePeriod(m_speed);
    const double seconds = period > 0.0 ? (frame - m_anchorFrame) * period
                                        : ModelTime(frame) - ModelTime(m_anchorFrame);
    return m_anchorTime + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int PlaybackSchedule::Next(int shown, Clock::time_point now) const
{
    int next = shown + 1;
    // Frames closer together than the screen refreshes: an even stride, and
    // the last frame always shown.
    if (m_shortestGap > Clock::duration::zero() && shown >= 0 && shown + 1 < m_frames) {
        const auto from = Due(shown);
        while (next + 1 < m_frames && Due(next) - from < m_shortestGap)
            ++next;
    }
    // Up to the program's own pace every frame due is shown; faster ones
    // drop frames rather than fall behind.
    const bool maySkip = m_speed == PlaybackSpeed::Times2 || m_speed == PlaybackSpeed::Times4 ||
                         m_speed == PlaybackSpeed::RealTime;
    if (!maySkip)
        return next;
    while (next + 1 < m_frames && Due(next + 1) <= now)
        ++next;
    return std::min(next, m_frames);
}

} // namespace resotron
