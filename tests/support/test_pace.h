#pragma once

#include <chrono>
#include <mutex>

#include "session/playback_pace.h"

namespace resotron {

// A playback clock for tests. Instant: every frame falls due the moment the
// worker asks, so a whole playback takes only as long as its drawing. Held:
// the clock stands until the test moves it, so the frames shown are exactly
// those due by then, however loaded the machine.
class TestPace final : public PlaybackPace {
public:
    enum class Mode { Instant, Held };

    // `shortestGap`: the refresh period of the screen it stands for; zero
    // draws every frame that falls due.
    explicit TestPace(Mode mode = Mode::Instant, Clock::duration shortestGap = Clock::duration::zero());

    // Any thread. Held to Instant lets a waiting worker go on at once.
    void SetMode(Mode mode);
    // Moves the clock on; a held worker then shows what has fallen due.
    void Advance(std::chrono::milliseconds by);

    // Interface thread: waits until a held worker stands on a frame not yet
    // due, having queued every frame due before it and taken in every change
    // asked of the playback before the call. False after the timeout (also
    // when the worker does not wait on the clock: paused, ended, instant).
    bool WaitUntilWorkerWaits(int timeoutMs = 30000);
    // The same, then delivers what the worker queued.
    bool Settle(int timeoutMs = 30000);

    Clock::time_point Now() override;
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& wake, std::stop_token stop,
                   Clock::time_point due, const std::function<bool()>& interrupted) override;
    Clock::duration ShortestFrameGap() const override { return m_shortestGap; }

private:
    std::mutex m_mutex;
    Mode m_mode;
    const Clock::duration m_shortestGap;
    // Far from the steady clock's epoch, so that nothing mistakes it for it.
    Clock::time_point m_now = Clock::time_point{} + std::chrono::hours(1000);
    // Counts the worker's looks at the clock that found nothing due and
    // nothing changed.
    unsigned long long m_idleLooks = 0;
};

} // namespace resotron
