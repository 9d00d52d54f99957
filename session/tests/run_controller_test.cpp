#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "session/frame_renderer.h"
#include "session/playback_schedule.h"
#include "session/run_controller.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

using namespace std::chrono_literals;

namespace {

// Draws a 1 × 1 image whose pixel is the frame number, and records where it
// was called from.
class CountingRenderer : public FrameRenderer {
public:
    bool failBegin = false;
    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
    std::atomic<int> rendered{0};
    std::atomic<bool> renderedOffInterfaceThread{true};
    std::thread::id interfaceThread = std::this_thread::get_id();

    bool BeginPlayback() override
    {
        ++begun;
        return !failBegin;
    }
    QImage RenderFrame(const RunResult&, const Parameters&, int frame) override
    {
        if (std::this_thread::get_id() == interfaceThread)
            renderedOffInterfaceThread = false;
        ++rendered;
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, static_cast<QRgb>(frame));
        return image;
    }
    void EndPlayback() override { ++ended; }
    void Forget()
    {
        begun = 0;
        ended = 0;
        rendered = 0;
    }
};

// A chosen system draws its first instant before any run: joined here and
// left out of the counts of the playback that follows.
void ForgetPreview(RunController& c, CountingRenderer& renderer)
{
    c.Stop();
    renderer.Forget();
}

// Events in the order the controller emitted them.
struct Recorder {
    std::vector<QString> events;
    std::vector<int> frames;
    std::vector<int> imageFrames;

    explicit Recorder(RunController& c)
    {
        QObject::connect(&c, &RunController::resultChanged, [this] { events.push_back("result"); });
        QObject::connect(&c, &RunController::runStarted, [this] { events.push_back("started"); });
        QObject::connect(&c, &RunController::runEnded, [this] { events.push_back("ended"); });
        QObject::connect(&c, &RunController::renderFailed, [this] { events.push_back("failed"); });
        QObject::connect(&c, &RunController::frameChanged, [this](int f) { frames.push_back(f); });
        QObject::connect(&c, &RunController::frameRendered,
                         [this](const QImage& image) { imageFrames.push_back(static_cast<int>(image.pixel(0, 0) & 0xFFFFFF)); });
    }
};

std::vector<int> Sequence(int from, int to)
{
    std::vector<int> frames;
    for (int i = from; i <= to; ++i)
        frames.push_back(i);
    return frames;
}

// A pace of the controller's own, instant or held; the controller keeps it
// until the test ends.
std::shared_ptr<TestPace> PaceOf(RunController& c, TestPace::Mode mode)
{
    auto pace = std::make_shared<TestPace>(mode);
    c.SetPace(pace);
    return pace;
}

// Five seconds every 0.1 s: 51 frames, about half a second at the normal pace.
void ChooseShortRun(RunController& c, SystemType system)
{
    c.ChooseSystem(system);
    c.SetTotalTime(5);
    c.SetStep(0.1);
}

} // namespace

class RunControllerTest : public QObject {
    Q_OBJECT
private slots:
    void StartsOnlyWithASystemAndWhenIdle()
    {
        RunController c;
        QCOMPARE(c.State(), RunState::NoSystem);
        QVERIFY(!c.Start());
        QVERIFY(!c.Result());
        c.ChooseSystem(SystemType::Free);
        QCOMPARE(c.State(), RunState::Idle);
        QVERIFY(c.Start());
        QVERIFY(!c.Start()); // already playing
        c.Stop();
        QCOMPARE(c.State(), RunState::Idle);
    }

    void PlaysEveryFrameInOrderThenEnds()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        PaceOf(c, TestPace::Mode::Instant);
        ChooseShortRun(c, SystemType::Free);
        ForgetPreview(c, renderer);
        Recorder r(c);
        QVERIFY(c.Start());
        QCOMPARE(c.FrameIndex(), 0);
        QVERIFY(c.Result());
        const int frames = c.Result()->FrameCount();
        QVERIFY(frames > 40);
        QVERIFY(WaitForRunEnd(c));

        QCOMPARE(r.events, (std::vector<QString>{"result", "started", "ended"}));
        // Coalescing may not happen here: each frame is delivered once, in order,
        // with its own image just before it.
        QCOMPARE(static_cast<int>(r.frames.size()), frames);
        for (int i = 0; i < frames; ++i)
            QCOMPARE(r.frames[static_cast<std::size_t>(i)], i);
        QCOMPARE(r.imageFrames, r.frames);
        QCOMPARE(c.FrameIndex(), frames - 1);
        QCOMPARE(renderer.begun.load(), 1);
        QCOMPARE(renderer.ended.load(), 1);
        QVERIFY(renderer.renderedOffInterfaceThread.load());
    }

    void StopKeepsTheShownFrameAndDropsWhatIsQueued()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        c.ChooseSystem(SystemType::Free);
        ForgetPreview(c, renderer);
        Recorder r(c);
        QVERIFY(c.Start());
        // Frame 0 comes at once, and the clock counts from it: whenever a
        // held playback has started, the test waits for it before moving
        // the clock.
        QVERIFY(pace->Settle());
        // Frames 0 … 4 reach the interface; the worker queues 5 … 9 and none
        // of them is delivered.
        pace->Advance(40ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 4));
        pace->Advance(50ms);
        QVERIFY(pace->WaitUntilWorkerWaits());
        QCOMPARE(renderer.rendered.load(), 10);
        c.Stop();
        QCOMPARE(c.State(), RunState::Idle);
        QCOMPARE(r.events.back(), QString("ended"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(c.FrameIndex(), 4);
        QCOMPARE(r.frames, Sequence(0, 4));
        QCOMPARE(std::count(r.events.begin(), r.events.end(), QString("ended")), 1);
        QCOMPARE(renderer.ended.load(), 1);

        // The next run plays whole, untouched by the stopped one.
        r.frames.clear();
        pace->SetMode(TestPace::Mode::Instant);
        QVERIFY(c.Start());
        QVERIFY(WaitForRunEnd(c));
        QCOMPARE(r.frames.front(), 0);
        QCOMPARE(static_cast<int>(r.frames.size()), c.Result()->FrameCount());
    }

    void EndNoticeOfAFinishedWorkerDoesNotEndTheNextRun()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        const auto pace = PaceOf(c, TestPace::Mode::Instant);
        ChooseShortRun(c, SystemType::Free);
        Recorder r(c);
        QVERIFY(c.Start());
        // The worker finishes and queues its end notice (right after it gives
        // the renderer back; the stop joins it); a stop and a new start come
        // before the notice is delivered.
        QVERIFY(WaitWithoutEvents([&] { return renderer.ended.load() == 1; }));
        c.Stop();
        QCOMPARE(std::count(r.events.begin(), r.events.end(), QString("ended")), 1);
        // The new run cannot end of itself while its clock stands.
        pace->SetMode(TestPace::Mode::Held);
        QVERIFY(c.Start());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(c.IsPlaying());
        QCOMPARE(std::count(r.events.begin(), r.events.end(), QString("ended")), 1);
        pace->SetMode(TestPace::Mode::Instant);
        QVERIFY(WaitForRunEnd(c));
        QCOMPARE(std::count(r.events.begin(), r.events.end(), QString("ended")), 2);
    }

    void FailedRenderingEndsThePlaybackAndSaysSo()
    {
        RunController c;
        CountingRenderer renderer;
        renderer.failBegin = true;
        c.SetRenderer(&renderer);
        c.ChooseSystem(SystemType::Damped);
        // A preview that cannot be drawn says nothing: the pane stays white.
        ForgetPreview(c, renderer);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(WaitForRunEnd(c));
        QCOMPARE(r.events, (std::vector<QString>{"result", "started", "ended", "failed"}));
        QVERIFY(r.frames.empty());
        QCOMPARE(renderer.ended.load(), 1);
        QCOMPARE(renderer.rendered.load(), 0);
    }

    void DestroyedWhilePlayingJoinsItsWorker()
    {
        CountingRenderer renderer;
        for (int i = 0; i < 5; ++i) {
            auto c = std::make_unique<RunController>();
            c->SetRenderer(&renderer);
            c->ChooseSystem(SystemType::DrivenDamped);
            QVERIFY(c->Start());
            QTest::qSleep(i * 7);
            c.reset();
        }
        QCOMPARE(renderer.begun.load(), renderer.ended.load());
        // Queued calls to the destroyed controllers are dropped with them.
        QCoreApplication::processEvents();
    }

    void SettingsAreHeldWhilePlaying()
    {
        RunController c;
        c.ChooseSystem(SystemType::DrivenDamped);
        QVERIFY(c.Start());
        c.SetStep(0.01);
        c.SetTotalTime(400);
        c.SetDiagram(DiagramKind::Phase);
        QCOMPARE(c.Settings().step, 0.05);
        QCOMPARE(c.Settings().totalTime, 20.0);
        QCOMPARE(c.Settings().diagram, DiagramKind::Amplitude);
        c.Stop();
        c.SetDiagram(DiagramKind::Phase);
        QCOMPARE(c.Settings().diagram, DiagramKind::Phase);
    }

    void DiagramFollowsWhatTheSystemOffers()
    {
        RunController c;
        QSignalSpy diagram(&c, &RunController::diagramChanged);
        c.ChooseSystem(SystemType::DrivenDamped);
        c.SetDiagram(DiagramKind::Nyquist);
        QCOMPARE(diagram.count(), 1);
        // Free systems have no characteristic: the choice waits for system 4.
        c.ChooseSystem(SystemType::Free);
        QCOMPARE(c.Settings().diagram, DiagramKind::PhasePortrait);
        c.ChooseSystem(SystemType::DrivenDamped);
        QCOMPARE(c.Settings().diagram, DiagramKind::Nyquist);
        // The driven conservative oscillator and the damper offer the amplitude
        // response alone.
        for (SystemType s : {SystemType::Driven, SystemType::DynamicDamper}) {
            c.ChooseSystem(SystemType::DrivenDamped);
            c.SetDiagram(DiagramKind::Phase);
            c.ChooseSystem(s);
            QCOMPARE(c.Settings().diagram, DiagramKind::Amplitude);
            c.SetDiagram(DiagramKind::Phase);
            QCOMPARE(c.Settings().diagram, DiagramKind::Amplitude);
        }
    }

    // Every system has the energy, and it stays chosen from one to the next;
    // the power is a driven system's. A variant's hidden values would be read
    // off both, so they give way to the system's first diagram.
    void EnergyAndPowerFollowTheSystemAndTheVariant()
    {
        RunController c;
        c.ChooseSystem(SystemType::Damped);
        c.SetDiagram(DiagramKind::Power);
        QCOMPARE(c.Settings().diagram, DiagramKind::PhasePortrait);
        c.SetDiagram(DiagramKind::Energy);
        QCOMPARE(c.Settings().diagram, DiagramKind::Energy);
        for (SystemType s : {SystemType::DynamicDamper, SystemType::Driven, SystemType::Free}) {
            c.ChooseSystem(s);
            QCOMPARE(c.Settings().diagram, DiagramKind::Energy);
        }
        c.ChooseSystem(SystemType::DynamicDamper);
        c.SetDiagram(DiagramKind::Power);
        QCOMPARE(c.Settings().diagram, DiagramKind::Power);
        c.ChooseSystem(SystemType::Free);
        QCOMPARE(c.Settings().diagram, DiagramKind::PhasePortrait);
        c.ChooseSystem(SystemType::DrivenDamped);
        QCOMPARE(c.Settings().diagram, DiagramKind::Power);

        QSignalSpy diagram(&c, &RunController::diagramChanged);
        c.SetHiddenValues({&Parameters::stiffness});
        QCOMPARE(c.Settings().diagram, DiagramKind::Amplitude);
        QCOMPARE(diagram.count(), 1);
        QVERIFY(!c.OffersDiagram(DiagramKind::Energy) && !c.OffersDiagram(DiagramKind::Power));
        QVERIFY(c.OffersDiagram(DiagramKind::Phase));
        c.SetDiagram(DiagramKind::Energy);
        QCOMPARE(c.Settings().diagram, DiagramKind::Amplitude);
        c.SetHiddenValues({});
        QVERIFY(c.OffersDiagram(DiagramKind::Energy));
    }

    void SystemChangeAndClearDropTheRun()
    {
        RunController c;
        c.ChooseSystem(SystemType::DrivenDamped);
        QVERIFY(c.Start());
        c.ChooseSystem(SystemType::Damped);
        QVERIFY(!c.IsPlaying());
        QVERIFY(!c.Result());
        QCOMPARE(c.FrameIndex(), -1);

        QVERIFY(c.Start());
        c.Stop();
        QVERIFY(c.Result());
        c.ClearResult();
        QVERIFY(!c.Result());
        QCOMPARE(c.State(), RunState::Idle);
    }

    void ChosenSystemDrawsItsFirstInstantOnce()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        QCOMPARE(renderer.begun.load(), 0); // no system, nothing to draw
        Recorder r(c);
        QSignalSpy drawn(&c, &RunController::frameRendered);
        c.ChooseSystem(SystemType::Damped);
        QVERIFY(drawn.count() > 0 || drawn.wait(kEventTimeoutMs));
        // A picture, not a frame of a run: no frame is announced, none is shown.
        QVERIFY(r.frames.empty());
        QCOMPARE(c.FrameIndex(), -1);
        QCOMPARE(c.State(), RunState::Idle);
        c.Stop(); // joins the worker
        QCOMPARE(renderer.begun.load(), 1);
        QCOMPARE(renderer.rendered.load(), 1);
        QCOMPARE(renderer.ended.load(), 1);
        // A new value draws it again; with a run shown, nothing is drawn.
        Parameters values = c.CurrentParameters();
        values.initialPosition = -2;
        c.SetParameters(values);
        QVERIFY(drawn.count() > 1 || drawn.wait(kEventTimeoutMs));
        QVERIFY(c.Start());
        c.Stop();
        renderer.Forget();
        values.initialPosition = -3;
        c.SetParameters(values);
        c.Stop();
        QCOMPARE(renderer.begun.load(), 0);
    }

    void ChangedValuesMarkTheRunWithoutDroppingIt()
    {
        RunController c;
        c.ChooseSystem(SystemType::DrivenDamped);
        QVERIFY(c.Start());
        c.Stop();
        const auto run = c.Result();
        QVERIFY(!c.ShownRunIsStale());
        QSignalSpy resultChanged(&c, &RunController::resultChanged);

        // A value the system's form does not take leaves the run current.
        Parameters values = c.CurrentParameters();
        values.damperMass = 9;
        c.SetParameters(values);
        QVERIFY(!c.ShownRunIsStale());
        // One it takes does not; the run stays whole all the same.
        values.friction = 0.7;
        c.SetParameters(values);
        QVERIFY(c.ShownRunIsStale());
        QCOMPARE(c.Result(), run);
        QVERIFY(!c.Result()->load.Empty());
        QCOMPARE(resultChanged.count(), 0);
        // Back to the run's values: current again; a refused text: not.
        c.SetParameters(c.RunParameters());
        QVERIFY(!c.ShownRunIsStale());
        c.RefuseFormTexts();
        QVERIFY(c.ShownRunIsStale());
        c.SetParameters(c.RunParameters());
        QVERIFY(!c.ShownRunIsStale());
        // A new run describes the form.
        values.friction = 0.7;
        c.SetParameters(values);
        QVERIFY(c.Start());
        c.Stop();
        QVERIFY(!c.ShownRunIsStale());
    }

    void PreviewFollowsTheSystemAndTheValues()
    {
        RunController c;
        QVERIFY(!c.Preview());
        c.ChooseSystem(SystemType::DrivenDamped);
        QVERIFY(c.Preview());
        // The characteristics are whole; the motion is its first instant.
        const Parameters start = c.CurrentParameters();
        QCOMPARE(c.Preview()->load[0].second, start.initialPosition);
        QVERIFY(c.Preview()->amplitudeResponse.Count() > 10);
        QCOMPARE(c.Preview()->oscillator.naturalFrequency, std::sqrt(start.stiffness / start.mass));
        Parameters values = start;
        values.mass = 2;
        QSignalSpy changed(&c, &RunController::parametersChanged);
        c.SetParameters(values);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c.Preview()->oscillator.naturalFrequency, std::sqrt(start.stiffness / 2));
        c.ChooseSystem(SystemType::DynamicDamper);
        QCOMPARE(c.Preview()->system, SystemType::DynamicDamper);
        QCOMPARE(c.Preview()->damper[0].second, values.damperInitialPosition);
        c.ChooseSystem(SystemType::None);
        QVERIFY(!c.Preview());
    }

    void PauseHoldsTheFrameAndResumePlaysToTheEnd()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        ChooseShortRun(c, SystemType::Free);
        Recorder r(c);
        QSignalSpy paused(&c, &RunController::runPaused);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        pace->Advance(40ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 4));
        c.Pause();
        QCOMPARE(c.State(), RunState::Paused);
        QVERIFY(c.IsPlaying()); // the run is still under way: fields stay locked
        QCOMPARE(paused.count(), 1);
        // However long the pause, nothing moves.
        pace->Advance(10s);
        QTest::qWait(50);
        QCOMPARE(r.frames, Sequence(0, 4));
        QVERIFY(c.IsPaused());

        // The pace counts again from the resume: the time paused is not
        // made up for.
        c.Resume();
        QCOMPARE(c.State(), RunState::Playing);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 4));
        pace->Advance(10ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 5));

        pace->SetMode(TestPace::Mode::Instant);
        QVERIFY(WaitForRunEnd(c));
        const int frames = c.Result()->FrameCount();
        // Every frame once, in order, across the pause.
        QCOMPARE(r.frames, Sequence(0, frames - 1));
        QCOMPARE(r.imageFrames, r.frames);
    }

    void StepsAndSeeksWhilePausedShowThatFrame()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        c.ChooseSystem(SystemType::DrivenDamped);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        pace->Advance(90ms);
        QVERIFY(pace->Settle());
        c.Pause();
        const int at = c.FrameIndex();
        QCOMPARE(at, 9);
        c.StepFrame(-1);
        QTRY_COMPARE_WITH_TIMEOUT(c.FrameIndex(), at - 1, kEventTimeoutMs);
        QCOMPARE(r.imageFrames.back(), at - 1);
        c.StepFrame(+1);
        QTRY_COMPARE_WITH_TIMEOUT(c.FrameIndex(), at, kEventTimeoutMs);
        c.Seek(-100); // clamped
        QTRY_COMPARE_WITH_TIMEOUT(c.FrameIndex(), 0, kEventTimeoutMs);
        c.Seek(1 << 30);
        const int last = c.Result()->FrameCount() - 1;
        QTRY_COMPARE_WITH_TIMEOUT(c.FrameIndex(), last, kEventTimeoutMs);
        QCOMPARE(r.imageFrames.back(), last);
        QVERIFY(c.IsPaused()); // a seek to the end does not end the run
        c.Stop();
        QCOMPARE(c.State(), RunState::Idle);
        QCOMPARE(c.FrameIndex(), last);
    }

    void SeekIsIgnoredWhileRunning()
    {
        RunController c;
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        c.ChooseSystem(SystemType::Free);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        pace->Advance(20ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 2));
        c.Seek(1000);
        c.StepFrame(50);
        pace->Advance(20ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 4));
        c.Stop();
    }

    void SeeksAfterTheEndAreServedUntilTheRunGoes()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        PaceOf(c, TestPace::Mode::Instant);
        c.ChooseSystem(SystemType::DynamicDamper);
        c.SetTotalTime(5);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(WaitForRunEnd(c));
        const int begunBefore = renderer.begun.load();
        for (int frame : {7, 3, 200, 0}) {
            c.Seek(frame);
            QTRY_COMPARE_WITH_TIMEOUT(c.FrameIndex(), std::min(frame, c.Result()->FrameCount() - 1), kEventTimeoutMs);
            QCOMPARE(r.imageFrames.back(), c.FrameIndex());
        }
        QCOMPARE(c.State(), RunState::Idle);
        // One worker serves them all, and gives its context back when the run goes.
        QCOMPARE(renderer.begun.load(), begunBefore + 1);
        c.ChooseSystem(SystemType::Free);
        QCOMPARE(renderer.ended.load(), renderer.begun.load());
        QCOMPARE(c.FrameIndex(), -1);
        // Nothing that worker had queued reaches the new system's panes.
        const std::size_t seen = r.frames.size();
        QCoreApplication::processEvents();
        QCOMPARE(r.frames.size(), seen);
    }

    void SpeedIsKeptBetweenRuns()
    {
        RunController c;
        QSignalSpy speed(&c, &RunController::speedChanged);
        c.SetSpeed(PlaybackSpeed::Times4);
        c.SetSpeed(PlaybackSpeed::Times4);
        QCOMPARE(speed.count(), 1);
        c.ChooseSystem(SystemType::Free);
        c.ChooseSystem(SystemType::Damped);
        QCOMPARE(c.Speed(), PlaybackSpeed::Times4);
    }

    // The one playback at the steady clock's pace.
    void RealPaceTakesTheScheduledTime()
    {
        RunController c;
        // A test pace given back: the steady clock again.
        c.SetPace(std::make_shared<TestPace>(TestPace::Mode::Instant));
        c.SetPace(nullptr);
        c.SetSpeed(PlaybackSpeed::Times4);
        c.ChooseSystem(SystemType::Damped);
        // 20 s at step 0.05: 401 frames at 2.5 ms, their end due 1002.5 ms
        // after the first; at the program's own pace the end is 4 s away.
        Recorder r(c);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(c.Start());
        QVERIFY(WaitForRunEnd(c));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= 1000 && elapsed < 4000, qPrintable(QString::number(elapsed)));
        QCOMPARE(r.frames.back(), c.Result()->FrameCount() - 1);
        QVERIFY(std::is_sorted(r.frames.begin(), r.frames.end()));
    }

    void FastPacesDropOverdueFramesButNeverTheLast()
    {
        RunController c;
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        c.SetSpeed(PlaybackSpeed::Times4);
        c.ChooseSystem(SystemType::Damped);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, std::vector<int>{0});
        // 100 ms at 2.5 ms a frame: frame 1, awaited, comes; those up to 40
        // are overdue by then, and 40 is shown in their place.
        pace->Advance(100ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, (std::vector<int>{0, 1, 40}));
        // Far past the end: the awaited frame, then the last one, then the end.
        pace->Advance(10s);
        QVERIFY(WaitForRunEnd(c));
        QCOMPARE(r.frames, (std::vector<int>{0, 1, 40, 41, 400}));
        QCOMPARE(c.Result()->FrameCount(), 401);
    }

    void SpeedChangesAPlaybackAtOnce()
    {
        RunController c;
        const auto pace = PaceOf(c, TestPace::Mode::Held);
        c.ChooseSystem(SystemType::Damped);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        pace->Advance(20ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 2));
        // Slowed to a quarter mid-run, from the frame shown: 10 frames in
        // 400 ms at 40 ms a frame, where the program's pace would show 40.
        c.SetSpeed(PlaybackSpeed::Quarter);
        QVERIFY(pace->Settle());
        pace->Advance(400ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 12));
        // And back: 10 ms a frame again, every frame shown.
        c.SetSpeed(PlaybackSpeed::Times1);
        QVERIFY(pace->Settle());
        pace->Advance(100ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, Sequence(0, 22));
        // A pace put in while playing stops the playback, as the student's
        // stop does.
        c.SetPace(nullptr);
        QCOMPARE(c.State(), RunState::Idle);
        QCOMPARE(r.events.back(), QString("ended"));
        QCoreApplication::processEvents();
        QCOMPARE(r.frames, Sequence(0, 22));
    }

    // A screen refreshing every 16.7 ms: frames due closer together are
    // thinned to an even stride, the last frame always shown.
    void ScheduleDrawsNoMoreFramesThanTheScreenShows()
    {
        Series times;
        for (int i = 0; i <= 100; ++i)
            times.Append(i * 0.01, 0.0);
        using Clock = PlaybackSchedule::Clock;
        const Clock::time_point t0{};
        const auto screen = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const struct {
            PlaybackSpeed speed;
            int stride; // the first frame at least 16.7 ms after the one shown
        } cases[] = {
            {PlaybackSpeed::Quarter, 1},  // 40 ms a frame
            {PlaybackSpeed::Half, 1},     // 20 ms
            {PlaybackSpeed::Times1, 2},   // 10 ms: 50 pictures a second
            {PlaybackSpeed::Times2, 4},   // 5 ms
            {PlaybackSpeed::Times4, 7},   // 2.5 ms: 57 a second
            {PlaybackSpeed::RealTime, 2}, // the samples 10 ms apart
        };
        for (const auto& c : cases) {
            PlaybackSchedule schedule(times, 101, c.speed, screen);
            schedule.Anchor(0, t0);
            // On time: the stride, from any frame.
            QCOMPARE(schedule.Next(0, t0), c.stride);
            QCOMPARE(schedule.Next(30, schedule.Due(30)), 30 + c.stride);
            // Near the end the last frame is never stepped over, and after
            // it comes the end.
            QCOMPARE(schedule.Next(99, schedule.Due(99)), 100);
            QCOMPARE(schedule.Next(100, schedule.Due(100)), 101);
        }
        // Without a screen's gap every frame is shown at the program's pace.
        PlaybackSchedule everyFrame(times, 101, PlaybackSpeed::Times1);
        everyFrame.Anchor(0, t0);
        QCOMPARE(everyFrame.Next(0, t0), 1);
    }

    void PlaybackOnAScreenShowsEveryOtherFrameAtTheProgramsPace()
    {
        RunController c;
        CountingRenderer renderer;
        c.SetRenderer(&renderer);
        const auto pace = std::make_shared<TestPace>(
            TestPace::Mode::Held,
            std::chrono::duration_cast<TestPace::Clock::duration>(std::chrono::duration<double>(1.0 / 60)));
        c.SetPace(pace);
        c.ChooseSystem(SystemType::Damped);
        ForgetPreview(c, renderer);
        Recorder r(c);
        QVERIFY(c.Start());
        QVERIFY(pace->Settle());
        pace->Advance(100ms);
        QVERIFY(pace->Settle());
        QCOMPARE(r.frames, (std::vector<int>{0, 2, 4, 6, 8, 10}));
        // Each shown frame has its picture, and none is drawn in between.
        QCOMPARE(r.imageFrames, r.frames);
        QCOMPARE(renderer.rendered.load(), 6);
        pace->Advance(10s);
        QVERIFY(WaitForRunEnd(c));
        QCOMPARE(r.frames.back(), 400);
        QCOMPARE(r.frames.size(), std::size_t{201});
    }

    void ScheduleKeepsThePaceAndCatchesUp()
    {
        Series times;
        for (int i = 0; i <= 100; ++i)
            times.Append(i * 0.1, 0.0);
        using Clock = PlaybackSchedule::Clock;
        const Clock::time_point t0{};
        const auto ms = [](double v) {
            return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(v));
        };

        PlaybackSchedule normal(times, 101, PlaybackSpeed::Times1);
        normal.Anchor(0, t0);
        QCOMPARE(normal.Due(5), t0 + ms(50));
        QCOMPARE(normal.Due(101), t0 + ms(1010)); // the end: the last frame's 10 ms run out
        // Late at the program's pace: the next frame still comes, none is dropped.
        QCOMPARE(normal.Next(5, t0 + ms(300)), 6);

        PlaybackSchedule fast(times, 101, PlaybackSpeed::Times4);
        fast.Anchor(0, t0);
        QCOMPARE(fast.Due(4), t0 + ms(10));
        // Late at ×4: the overdue frames are dropped, but never past the last.
        QCOMPARE(fast.Next(1, t0 + ms(20)), 8);
        QCOMPARE(fast.Next(1, t0 + ms(10000)), 100);
        QCOMPARE(fast.Next(100, t0 + ms(10000)), 101);

        // Real time follows the model time of the samples, 0.1 s apart here.
        PlaybackSchedule real(times, 101, PlaybackSpeed::RealTime);
        real.Anchor(10, t0);
        QCOMPARE(real.Due(12), t0 + ms(200));
        QCOMPARE(real.Due(101), t0 + ms(9100));

        // Anchored again (a resume), the pace counts from there.
        normal.Anchor(40, t0 + ms(5000));
        QCOMPARE(normal.Due(41), t0 + ms(5010));
    }

    void RunUsesTheParametersAndSettingsOfItsStart()
    {
        RunController c;
        c.ChooseSystem(SystemType::Free);
        Parameters p = c.CurrentParameters();
        p.initialPosition = -2.5;
        QSignalSpy changed(&c, &RunController::parametersChanged);
        c.SetParameters(p);
        c.SetParameters(p);
        QCOMPARE(changed.count(), 1);
        c.SetTotalTime(7);
        c.SetStep(0.1);
        QVERIFY(c.Start());
        c.Stop();
        const RunResult& r = *c.Result();
        QCOMPARE(r.system, SystemType::Free);
        QCOMPARE(r.load[0].second, -2.5);
        QCOMPARE(r.load[static_cast<std::size_t>(r.load.Count() - 1)].first, 7.0);
    }
};

QTEST_GUILESS_MAIN(RunControllerTest)
#include "run_controller_test.moc"
