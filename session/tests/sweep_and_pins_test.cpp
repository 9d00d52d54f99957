// The resonance sweep on its pool and the pinned runs, through the controller
// that owns both.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "session/run_controller.h"

using namespace resotron;

namespace {

// Waits for the sweep under way to end and hands its signal over.
bool WaitForEnd(QSignalSpy& ended)
{
    // Returns at once when the spy already holds an ended signal, since a sweep may finish before
    // the wait begins; otherwise it runs the event loop for up to 30 s and reports whether the
    // signal came.
    return !ended.isEmpty() || ended.wait(30000);
}

// A sweep of a few hundred long damper runs at the finest step: long enough
// to be cancelled before it ends.
SweepRange LongRange() { return {0.1, 50.0, kMaxSweepPoints}; }

} // namespace

class SweepAndPinsTest : public QObject {
    Q_OBJECT
private slots:
    // A sweep on the driven damped system must refuse a second start while one is under way. When
    // it ends, its last progress value must equal range.count, and it must hold one measured point
    // for each frequency SweepFrequencies gives for the same range, in the same order.
    void SweepTakesEveryPointInOrder()
    {
        RunController controller;
        controller.ChooseSystem(SystemType::DrivenDamped);
        QSignalSpy ended(&controller.Sweep(), &SweepRunner::ended);
        QSignalSpy progress(&controller.Sweep(), &SweepRunner::progressChanged);
        const SweepRange range = DefaultSweepRange(controller.CurrentParameters(), SystemType::DrivenDamped);
        QVERIFY(controller.StartSweep(range));
        QVERIFY(controller.Sweep().IsRunning());
        // One at a time.
        QVERIFY(!controller.StartSweep(range));
        QVERIFY(WaitForEnd(ended));
        // The ended signal carries one bool: true for a sweep that ran to its end, false for a
        // cancelled one, as checked further down.
        QCOMPARE(ended.takeFirst().at(0).toBool(), true);
        QVERIFY(!controller.Sweep().IsRunning());
        QCOMPARE(progress.last().at(0).toInt(), range.count);

        const auto sweep = controller.Sweep().Result();
        QVERIFY(sweep);
        QCOMPARE(sweep->range, range);
        QCOMPARE(sweep->parameters, controller.CurrentParameters());
        const std::vector<double> frequencies =
            SweepFrequencies(range, controller.CurrentParameters(), SystemType::DrivenDamped);
        QCOMPARE(sweep->points.size(), frequencies.size());
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            QCOMPARE(sweep->points[i].frequency, frequencies[i]);
            QCOMPARE(sweep->points[i].state, SweepPointState::Measured);
        }
    }

    // Each refusal case must leave neither a running sweep nor a result: no system chosen, a
    // system without drive (Damped), a range whose start lies above its end, and a count of 1.
    void RefusedSweepsChangeNothing()
    {
        RunController controller;
        QVERIFY(!controller.StartSweep({0.5, 2.0, 10})); // no system
        controller.ChooseSystem(SystemType::Damped);
        QVERIFY(!controller.StartSweep({0.5, 2.0, 10})); // no drive
        controller.ChooseSystem(SystemType::Driven);
        QVERIFY(!controller.StartSweep({2.0, 0.5, 10}));
        QVERIFY(!controller.StartSweep({0.5, 2.0, 1}));
        QVERIFY(!controller.Sweep().IsRunning());
        QVERIFY(!controller.Sweep().Result());
    }

    void CancelKeepsThePreviousSweep()
    {
        RunController controller;
        controller.ChooseSystem(SystemType::DynamicDamper);
        // The fine step lengthens every damper run, so LongRange is still under way when Cancel is
        // called just after the start.
        controller.SetStep(0.01);
        QSignalSpy ended(&controller.Sweep(), &SweepRunner::ended);
        QSignalSpy changed(&controller.Sweep(), &SweepRunner::resultChanged);
        QVERIFY(controller.StartSweep({0.5, 1.0, 4}));
        QVERIFY(WaitForEnd(ended));
        const std::shared_ptr<const FrequencySweep> first = controller.Sweep().Result();
        QVERIFY(first);
        QCOMPARE(changed.count(), 1);

        // Without this clear, WaitForEnd would return at once on the first sweep's recorded
        // signal.
        ended.clear();
        QVERIFY(controller.StartSweep(LongRange()));
        controller.Sweep().Cancel();
        QVERIFY(WaitForEnd(ended));
        QCOMPARE(ended.takeFirst().at(0).toBool(), false);
        // The same pointer as before shows the cancelled sweep published nothing; resultChanged
        // also stays at one.
        QCOMPARE(controller.Sweep().Result(), first);
        QCOMPARE(changed.count(), 1);
        // And a new one may start at once.
        QVERIFY(controller.StartSweep({0.5, 1.0, 3}));
        QVERIFY(WaitForEnd(ended));
        QCOMPARE(controller.Sweep().Result()->points.size(), std::size_t{3});
    }

    // Choosing another system must remove the finished sweep's result and the pinned run.
    void SystemChangeDropsSweepAndPins()
    {
        RunController controller;
        controller.ChooseSystem(SystemType::DrivenDamped);
        QSignalSpy ended(&controller.Sweep(), &SweepRunner::ended);
        QVERIFY(controller.StartSweep({0.5, 1.0, 3}));
        QVERIFY(WaitForEnd(ended));
        QVERIFY(controller.Start());
        controller.Stop();
        QVERIFY(controller.PinCurrentRun());
        QCOMPARE(controller.Pins().All().size(), std::size_t{1});

        // A sweep under way goes too, without leaving a result behind.
        ended.clear();
        // Changing the system while this sweep runs still emits ended, so the wait can end; no
        // result from either sweep survives.
        QVERIFY(controller.StartSweep(LongRange()));
        controller.ChooseSystem(SystemType::Driven);
        QVERIFY(WaitForEnd(ended));
        QVERIFY(!controller.Sweep().Result());
        QVERIFY(controller.Pins().All().empty());
    }

    // Pinning needs a result, takes each run once, and stops at kMostPins, which is six here.
    // Clear frees every place again.
    void PinsSurviveNewRunsUpToSix()
    {
        RunController controller;
        controller.ChooseSystem(SystemType::DrivenDamped);
        QVERIFY(!controller.PinCurrentRun()); // nothing to pin
        QSignalSpy changed(&controller.Pins(), &PinnedRuns::changed);
        for (int i = 0; i < PinnedRuns::kMostPins; ++i) {
            Parameters p = controller.CurrentParameters();
            // Frictions of 0.1 to 0.6 make each pinned run identifiable when the loop below reads
            // them back.
            p.friction = 0.1 * (i + 1);
            controller.SetParameters(p);
            QVERIFY(controller.Start());
            controller.Stop();
            QVERIFY(controller.PinCurrentRun());
            QVERIFY(!controller.PinCurrentRun()); // the same run once only
        }
        QCOMPARE(changed.count(), PinnedRuns::kMostPins);
        QVERIFY(controller.Start());
        controller.Stop();
        QVERIFY(!controller.PinCurrentRun()); // every place taken
        const auto& pins = controller.Pins().All();
        QCOMPARE(pins.size(), std::size_t{6});
        // Each keeps its own run and parameters through the later runs.
        for (int i = 0; i < PinnedRuns::kMostPins; ++i) {
            QCOMPARE(pins[i].parameters.friction, 0.1 * (i + 1));
            // Each pin holds its own run, distinct from the latest result the controller shows.
            QVERIFY(pins[i].run && pins[i].run != controller.Result());
            QVERIFY(pins[i].run->load.Count() > 0);
        }
        controller.Pins().Clear();
        QVERIFY(controller.Pins().All().empty());
        QVERIFY(controller.PinCurrentRun());
    }

    void ControllerGoesWhileASweepRuns()
    {
        auto controller = std::make_unique<RunController>();
        controller->ChooseSystem(SystemType::DynamicDamper);
        QVERIFY(controller->StartSweep(LongRange()));
        // Destroying the controller while the long sweep is still under way must finish without
        // crashing.
        controller.reset(); // waits for the runs under way, and must not crash
    }
};

// The tests run on QCoreApplication without a GUI; QSignalSpy::wait runs the event loop that
// delivers the queued sweep signals.
QTEST_GUILESS_MAIN(SweepAndPinsTest)
#include "sweep_and_pins_test.moc"
