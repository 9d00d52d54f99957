#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>
#include <QtTest/QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <vector>

#include "forms/message_box.h"
#include "gl/tests/gl_test_support.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

using namespace std::chrono_literals;

namespace {

std::vector<int> Sequence(int count)
{
    std::vector<int> frames(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        frames[static_cast<std::size_t>(i)] = i;
    return frames;
}

// Whole playbacks of the real controller with the 3D view's renderer: what
// the interface thread hears and what the pane shows.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest()
    {
        controller.SetPace(pace);
        view->resize(400, 400);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        SetMessageBoxObserver([this](const QString& caption, const QString& text, QMessageBox::Icon icon) {
            messages << text;
            captions << caption;
            icons.push_back(icon);
        });
        QObject::connect(&controller, &RunController::frameRendered, [this](const QImage& image) {
            images.push_back(image);
            offThread += QThread::currentThread() != qApp->thread();
        });
        QObject::connect(&controller, &RunController::frameChanged, [this](int frame) {
            frames.push_back(frame);
            if (frame == stopAtFrame) {
                controller.Stop();
                controller.Stop();
            }
        });
        QObject::connect(&controller, &RunController::runEnded, [this] { ++ends; });
    }
    ~PlaybackTest() override
    {
        // Ends a playback while the logs its signals reach still exist.
        view.reset();
        SetMessageBoxObserver(nullptr);
    }

    // A short run: two seconds sampled every 0.1 s.
    void Choose(SystemType system, double totalTime = 2, double step = 0.1)
    {
        controller.ChooseSystem(system);
        controller.SetTotalTime(totalTime);
        controller.SetStep(step);
    }

    void ClearLogs()
    {
        images.clear();
        frames.clear();
        ends = 0;
        offThread = 0;
    }

    // Starts a run of the chosen system and waits until its playback has
    // ended and the interface thread has heard of it.
    void StartAndWait()
    {
        ClearLogs();
        ASSERT_TRUE(controller.Start());
        WaitForEnd();
    }

    void WaitForEnd()
    {
        ASSERT_TRUE(WaitForRunEnd(controller)) << "the playback did not end";
        QCoreApplication::processEvents();
    }

    // Holds the clock and lets the playback show frames 0 … 3.
    void PlayFourFrames()
    {
        pace->SetMode(TestPace::Mode::Held);
        ASSERT_TRUE(controller.Start());
        // Frame 0 comes at once; the clock counts from it.
        ASSERT_TRUE(pace->Settle());
        pace->Advance(30ms);
        ASSERT_TRUE(pace->Settle());
        ASSERT_EQ(frames, Sequence(4));
        ASSERT_TRUE(controller.IsPlaying());
    }

    int LastFrame() const { return controller.Result()->FrameCount() - 1; }
    // Frame `frame` of the current run drawn again on this thread and shown.
    QImage Redrawn(int frame)
    {
        return RenderSeriesFrame(*view, *controller.Result(), controller.CurrentParameters(), frame);
    }
    bool ContextAtHome() const { return view->Renderer().RenderingContext()->thread() == view->thread(); }

    // Instant unless a test holds it: only the order of events matters here.
    std::shared_ptr<TestPace> pace = std::make_shared<TestPace>();
    RunController controller;
    std::unique_ptr<SceneView> view = std::make_unique<SceneView>(controller);
    int stopAtFrame = -1;
    std::vector<QImage> images;
    std::vector<int> frames;
    int ends = 0;
    int offThread = 0;
    QStringList messages;
    QStringList captions;
    std::vector<QMessageBox::Icon> icons;
};

class PlaybackOfEachSystem : public PlaybackTest, public ::testing::WithParamInterface<SystemType> {};

TEST_P(PlaybackOfEachSystem, PlaysEveryPointAndEndsIdle)
{
    const SystemType system = GetParam();
    Choose(system);
    StartAndWait();
    const int frameCount = controller.Result()->FrameCount();
    ASSERT_GT(frameCount, 10);
    EXPECT_EQ(controller.FrameIndex(), frameCount - 1);
    EXPECT_EQ(controller.State(), RunState::Idle);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(ContextAtHome());

    // One image per frame, every one handed to the interface thread.
    EXPECT_EQ(frames, Sequence(frameCount));
    ASSERT_EQ(images.size(), static_cast<std::size_t>(frameCount));
    EXPECT_EQ(offThread, 0);
    // The worker draws what this thread would. (Not the first frame: it
    // compiles the boxes' lists, and Mesa shades that first drawing a shade
    // differently from the replays.)
    const int middle = frameCount / 2;
    EXPECT_EQ(images[static_cast<std::size_t>(middle)],
              RenderImage(*view, *controller.Result(), controller.CurrentParameters(), middle));
    EXPECT_NE(images[static_cast<std::size_t>(middle)], images.back());

    // On screen: the scene of the last point.
    const QImage shown = PaneImage(*view);
    EXPECT_GT(Measure(shown, IsBlue).count, 1000);
    EXPECT_EQ(shown, Redrawn(frameCount - 1));
    SaveTestImage(shown, QStringLiteral("playback_end_type%1").arg(static_cast<int>(system)));
}

INSTANTIATE_TEST_SUITE_P(Types, PlaybackOfEachSystem,
                         ::testing::Values(SystemType::Free, SystemType::Damped, SystemType::Driven,
                                           SystemType::DrivenDamped, SystemType::DynamicDamper));

TEST_F(PlaybackTest, StopDuringAFrameEndsAtThatFrameAndTheNextRunPlaysAll)
{
    // Stop is pressed twice while frame 7 is shown.
    stopAtFrame = 7;
    Choose(SystemType::DrivenDamped);
    StartAndWait();
    EXPECT_EQ(controller.FrameIndex(), 7);
    EXPECT_EQ(controller.State(), RunState::Idle);
    // Frames the worker had drawn beyond it are never shown (the stop
    // joined it: whatever it queued is queued by now).
    QCoreApplication::processEvents();
    EXPECT_EQ(frames, Sequence(8));
    EXPECT_EQ(images.size(), 8u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ContextAtHome());
    EXPECT_EQ(PaneImage(*view), Redrawn(7));

    stopAtFrame = -1;
    StartAndWait();
    EXPECT_EQ(controller.FrameIndex(), LastFrame());
    EXPECT_EQ(frames, Sequence(LastFrame() + 1));
}

TEST_F(PlaybackTest, TwoQuickStopsEndOnlyTheirOwnRun)
{
    Choose(SystemType::Free);
    ClearLogs();
    ASSERT_TRUE(controller.Start());
    controller.Stop();
    controller.Stop();
    EXPECT_EQ(controller.State(), RunState::Idle);
    EXPECT_EQ(ends, 1);
    // Whatever the worker drew before it was stopped stays unseen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(images.empty());
    EXPECT_TRUE(ContextAtHome());

    StartAndWait();
    EXPECT_EQ(controller.FrameIndex(), LastFrame());
    EXPECT_EQ(images.size(), static_cast<std::size_t>(LastFrame() + 1));
}

TEST_F(PlaybackTest, StaleStopDoesNotEndTheNextRun)
{
    Choose(SystemType::Damped);
    controller.Stop();
    StartAndWait();
    EXPECT_EQ(controller.FrameIndex(), LastFrame());
    EXPECT_GT(images.size(), 10u);
}

TEST_F(PlaybackTest, PaneResizedDuringPlaybackGetsFramesOfItsNewSize)
{
    view->resize(300, 260);
    QCoreApplication::processEvents();
    Choose(SystemType::Free);
    PlayFourFrames();
    EXPECT_EQ(images.front().size(), QSize(300, 260));
    EXPECT_EQ(images.back().size(), QSize(300, 260));
    view->resize(640, 520);
    pace->SetMode(TestPace::Mode::Instant);
    WaitForEnd();
    EXPECT_EQ(images.back().size(), QSize(640, 520));
    const QImage shown = PaneImage(*view);
    ASSERT_EQ(shown.size(), QSize(640, 520));
    EXPECT_EQ(shown, Redrawn(LastFrame()));
    // The load, whole, about the middle of the pane.
    const ColourStats load = Measure(shown, IsBlue);
    EXPECT_GT(load.minRow, 0);
    EXPECT_LT(load.maxRow, 519);
    EXPECT_NEAR(load.meanColumn, 320, 64);
}

TEST_F(PlaybackTest, PaneResizedAfterTheEndShowsTheLastFrameAtItsNewSize)
{
    Choose(SystemType::Damped);
    StartAndWait();
    ClearLogs();
    view->resize(700, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !images.empty(); }, kEventTimeoutMs));
    EXPECT_EQ(images.back().size(), QSize(700, 300));
    EXPECT_EQ(controller.FrameIndex(), LastFrame());
    // The worker that drew it gives the context back.
    controller.Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(PaneImage(*view), Redrawn(LastFrame()));
}

TEST_F(PlaybackTest, ClosingDuringPlaybackStopsAndJoinsTheWorker)
{
    Choose(SystemType::DynamicDamper, 400, 0.01);
    PlayFourFrames();

    controller.Stop();
    EXPECT_EQ(controller.State(), RunState::Idle);
    EXPECT_EQ(controller.FrameIndex(), 3);
    EXPECT_TRUE(ContextAtHome());
    // Nothing is left running to touch the view as it goes.
    view.reset();
    QCoreApplication::processEvents();
}

TEST_F(PlaybackTest, DestroyingTheViewDuringPlaybackJoinsTheWorkerAndUnregistersTheRenderer)
{
    Choose(SystemType::Free, 400, 0.01);
    PlayFourFrames();
    view.reset();
    EXPECT_EQ(controller.State(), RunState::Idle);
    EXPECT_EQ(ends, 1);
    QCoreApplication::processEvents();

    // The next run plays without a scene.
    ClearLogs();
    PlayFourFrames();
    controller.Stop();
    EXPECT_TRUE(images.empty());
    EXPECT_EQ(frames, Sequence(4));
}

TEST_F(PlaybackTest, ContextThatCannotBeMadeCurrentEndsThePlaybackWithAMessage)
{
    // Recreate the context for a renderer GLX does not offer: it stays invalid.
    QSurfaceFormat impossible;
    impossible.setRenderableType(QSurfaceFormat::OpenVG);
    QOpenGLContext* context = view->Renderer().RenderingContext();
    context->setFormat(impossible);
    ASSERT_FALSE(context->create());

    Choose(SystemType::Driven);
    StartAndWait();
    EXPECT_EQ(controller.State(), RunState::Idle);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(images.empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(captions.front(), QStringLiteral("Ошибка"));
    EXPECT_EQ(messages.front(),
              QStringLiteral("Не удалось запустить трёхмерное изображение: контекст OpenGL недоступен."));
    EXPECT_EQ(icons.front(), QMessageBox::Critical);
    // Given back for the next attempt.
    EXPECT_TRUE(ContextAtHome());
}

} // namespace
