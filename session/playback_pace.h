#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>

namespace resotron {

// The clock a playback worker keeps its pace by, and how it waits for the
// next frame. The program plays on the steady clock; a test may put in a
// clock of its own that moves at once or only when told, so that what it
// checks depends on events, not on how busy the machine is.
class PlaybackPace {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~PlaybackPace() = default;

    // Worker thread: the moment the schedule counts from.
    virtual Clock::time_point Now() = 0;
    // Worker thread, `lock` held on the mutex `wake` belongs to: waits until
    // `due`, a stop, or `interrupted()` (checked under `lock` each time the
    // worker is woken). True when interrupted.
    virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& wake,
                           std::stop_token stop, Clock::time_point due, const std::function<bool()>& interrupted) = 0;
    // The shortest time between two frames worth drawing: the screen's
    // refresh period. Zero: every frame the pace makes due is drawn.
    virtual Clock::duration ShortestFrameGap() const { return Clock::duration::zero(); }
};

// The steady clock: the pace the student sees, on a screen that shows
// `refreshRate` pictures a second (60 where it cannot tell).
class RealPace final : public PlaybackPace {
public:
    explicit RealPace(double refreshRate = kCommonRefreshRate)
        : m_gap(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(1.0 / (refreshRate > 0.0 ? refreshRate : kCommonRefreshRate))))
    {
    }

    Clock::time_point Now() override { return Clock::now(); }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& wake, std::stop_token stop,
                   Clock::time_point due, const std::function<bool()>& interrupted) override
    {
        return wake.wait_until(lock, stop, due, interrupted);
    }
    Clock::duration ShortestFrameGap() const override { return m_gap; }

private:
    static constexpr double kCommonRefreshRate = 60.0;
    Clock::duration m_gap;
};

} // namespace resotron
