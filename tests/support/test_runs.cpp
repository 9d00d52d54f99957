#include "tests/support/test_runs.h"

#include <QSignalSpy>
#include <QtTest/QTest>

namespace resotron {

bool WaitForRunEnd(RunController& controller, int timeoutMs)
{
    if (!controller.IsPlaying())
        return true;
    QSignalSpy ended(&controller, &RunController::runEnded);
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

} // namespace resotron
