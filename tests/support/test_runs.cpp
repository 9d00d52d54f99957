/*
 * Blocks a test until a run controller or a test pace reaches a state. The event-driven waits spin
 * the event loop through a signal spy or QTest::qWaitFor. WaitWithoutEvents only sleeps and polls,
 * so nothing queued for the interface thread is delivered meanwhile. PlayHeldToFrame alternates
 * TestPace::Advance and Settle to show frames one at a time.
 */
#include "tests/support/test_runs.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <thread>

#include "tests/support/test_pace.h"

namespace resotron {

bool WaitForRunEnd(RunController& controller, int timeoutMs)
{
    if (!controller.IsPlaying())
        return true;
    QSignalSpy ended(&controller, &RunController::runEnded);
    // The spy exists only after the IsPlaying check, so a runEnded sent in between is missed; the
    // second IsPlaying check catches that case.
    return ended.wait(timeoutMs) || !controller.IsPlaying();
}

bool WaitForFrame(RunController& controller, int frame, int timeoutMs)
{
    return QTest::qWaitFor([&] { return controller.FrameIndex() >= frame; }, timeoutMs);
}

bool PlayShortRun(RunController& controller)
{
    controller.SetTotalTime(5);
    controller.SetStep(0.1);
    return controller.Start() && WaitForRunEnd(controller);
}

bool WaitWithoutEvents(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool PlayHeldToFrame(RunController& controller, TestPace& pace, int frame, std::chrono::milliseconds tick)
{
    // The first frame needs no time: it is shown the moment the worker starts.
    if (controller.FrameIndex() < frame && !pace.Settle())
        return false;
    // Checking IsPlaying first returns at once when the playback has ended, instead of letting
    // Settle wait out its timeout.
    while (controller.FrameIndex() < frame) {
        if (!controller.IsPlaying())
            return false;
        pace.Advance(tick);
        if (!pace.Settle())
            return false;
    }
    // False when the last settle went past `frame`.
    return controller.FrameIndex() == frame;
}

bool WaitUntilWorkerGone(const std::shared_ptr<TestPace>& pace, long holders, int timeoutMs)
{
    // `pace` is taken by reference and captured by reference, so this wait adds no holder of its
    // own to use_count.
    return WaitWithoutEvents([&] { return pace.use_count() <= holders; }, timeoutMs);
}

} // namespace resotron
