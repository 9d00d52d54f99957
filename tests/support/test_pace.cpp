/*
 * A test clock for playback: the worker waits in WaitUntil on a time that moves only through
 * Advance, or jumps to each due time in Instant mode, and tests call Settle to wait until the
 * worker is idle before running pending events. One mutex guards mode, time and the idle-look
 * counter.
 */
#include "tests/support/test_pace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <thread>

namespace resotron {

TestPace::TestPace(Mode mode, Clock::duration shortestGap) : m_mode(mode), m_shortestGap(shortestGap) {}

void TestPace::SetMode(Mode mode)
{
    std::lock_guard lock(m_mutex);
    m_mode = mode;
}

void TestPace::Advance(std::chrono::milliseconds by)
{
    std::lock_guard lock(m_mutex);
    m_now += by;
}

bool TestPace::WaitUntilWorkerWaits(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The look under way may have begun before this call; the one after it
    // cannot have.
    unsigned long long wanted;
    {
        std::lock_guard lock(m_mutex);
        // One look may already be under way, so only the second proves the worker reached a wait
        // after this call; e.g. from 5, return once the count is 7.
        wanted = m_idleLooks + 2;
    }
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_idleLooks >= wanted)
                return true;
        }
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool TestPace::Settle(int timeoutMs)
{
    if (!WaitUntilWorkerWaits(timeoutMs))
        return false;
    // Runs the events queued so far, so the test sees their effects.
    QCoreApplication::processEvents();
    return true;
}

PlaybackPace::Clock::time_point TestPace::Now()
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

bool TestPace::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& wake, std::stop_token stop,
                         Clock::time_point due, const std::function<bool()>& interrupted)
{
    for (;;) {
        // An interruption returns true; a stop request or reaching the due time returns false.
        if (interrupted())
            return true;
        if (stop.stop_requested())
            return false;
        {
            std::lock_guard paceLock(m_mutex);
            if (m_mode == Mode::Instant)
                m_now = std::max(m_now, due);
            if (m_now >= due)
                return false;
            // Counted just before each short wait, so the counter rises every time the worker
            // finds itself not yet due.
            ++m_idleLooks;
        }
        // A move of the clock does not wake the worker: it looks again soon.
        wake.wait_for(lock, stop, std::chrono::milliseconds(1), interrupted);
    }
}

} // namespace resotron
