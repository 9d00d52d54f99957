#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

#include "form_view.h"
#include "gl_test_support.h"
#include "message_box.h"
#include "model_state.h"
#include "playback.h"
#include "resource_ids.h"

namespace {

struct Call {
    int hint;
    int frameIndex;
    bool onWorker;
    CView* sender;
};

// Records every update it hears, from whichever thread.
class CallLog {
public:
    void Record(CView* sender, int hint)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back({hint, g_frameIndex.load(), QThread::currentThread() != qApp->thread(), sender});
    }
    std::vector<Call> Calls() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }
    int Count(int hint, bool onWorker) const
    {
        int n = 0;
        for (const Call& c : Calls())
            n += c.hint == hint && c.onWorker == onWorker;
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<Call> m_calls;
};

// A plot view stand-in; it can press "stop" while a given frame is drawn.
class FakePlotView : public CView {
public:
    using CView::CView;
    void OnUpdate(CView* sender, int hint, void*) override
    {
        log.Record(sender, hint);
        if (hint == 0 && g_frameIndex == stopAtFrame) {
            g_stopEvent.Set();
            g_stopEvent.Set();
        }
    }
    CallLog log;
    std::atomic<int> stopAtFrame{-1};
};

class FakeForm : public CFormView {
public:
    using CFormView::CFormView;
    void OnUpdate(CView* sender, int hint, void*) override { log.Record(sender, hint); }
    CallLog log;
    bool valid = true;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        if (!dx->m_bSaveAndValidate)
            return;
        g_paramsValid = valid;
        if (!valid)
            dx->Fail();
    }
};

class RecordingMyView : public CMyView {
public:
    using CMyView::CMyView;
    void OnUpdate(CView* sender, int hint, void* object) override
    {
        log.Record(sender, hint);
        CMyView::OnUpdate(sender, hint, object);
    }
    CallLog log;
};

// The document of a running program: diagram, 3D view, oscillogram, form.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest()
    {
        diagram = new FakePlotView(&document);
        view = new RecordingMyView(&document);
        oscillogram = new FakePlotView(&document);
        form = new FakeForm(&document);
        view->resize(400, 400);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        g_totalTime = 2;
        view->m_step = 0.1;
        g_runState = 0;
        SetMessageBoxObserver([this](const QString&, const QString& text, QMessageBox::Icon) { messages << text; });
    }
    ~PlaybackTest() override
    {
        StopPlaybackAndWait();
        SetMessageBoxObserver(nullptr);
        delete view;
        delete form;
        delete oscillogram;
        delete diagram;
        ReleaseAllSeries();
        g_runState = -1;
    }

    void ClearLogs()
    {
        for (CallLog* log : {&diagram->log, &view->log, &oscillogram->log, &form->log})
            log->Clear();
    }

    // Starts a run of the given system and waits until its playback has
    // ended and the interface thread has heard of it.
    void StartAndWait(int systemType)
    {
        g_systemType = systemType;
        ClearLogs();
        view->OnModelStart();
        WaitForEnd();
    }

    void WaitForEnd()
    {
        QElapsedTimer timer;
        timer.start();
        while (g_runState == 1 && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(g_runState, 0) << "the playback did not end";
        WaitForPreviousPlayback();
        QCoreApplication::processEvents();
    }

    bool StartAvailable()
    {
        CCmdUI ui(ID_MODEL_START);
        view->OnUpdateCmdUI(ui);
        return ui.m_enabled;
    }

    CDocument document;
    FakePlotView* diagram;
    RecordingMyView* view;
    FakePlotView* oscillogram;
    FakeForm* form;
    QStringList messages;
};

class PlaybackOfEachSystem : public PlaybackTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlaybackOfEachSystem, PlaysEveryPointAndEndsIdle)
{
    const int systemType = GetParam();
    StartAndWait(systemType);
    const int frames = g_seriesLoad.Count();
    ASSERT_GT(frames, 10);
    EXPECT_EQ(g_frameIndex, frames - 1);
    EXPECT_EQ(g_runState, 0);
    EXPECT_TRUE(StartAvailable());
    EXPECT_TRUE(messages.isEmpty());

    // The oscillogram: hint 2 from the run, one frame step per point on the
    // worker in order, hint 2 again at the end.
    const std::vector<Call> calls = oscillogram->log.Calls();
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(frames + 2));
    EXPECT_EQ(calls.front().hint, 2);
    EXPECT_FALSE(calls.front().onWorker);
    for (int i = 0; i < frames; ++i) {
        const Call& c = calls[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(c.hint, 0);
        EXPECT_TRUE(c.onWorker);
        EXPECT_EQ(c.frameIndex, i);
        EXPECT_EQ(c.sender, view);
    }
    EXPECT_EQ(calls.back().hint, 2);
    EXPECT_FALSE(calls.back().onWorker);

    // The phase portrait every frame; a frequency characteristic once.
    const bool phasePortrait = systemType <= 2;
    EXPECT_EQ(diagram->log.Count(0, true), phasePortrait ? frames : 1);
    for (const CallLog* log : {&diagram->log, &view->log, &form->log}) {
        EXPECT_EQ(log->Count(2, false), 2);
        EXPECT_EQ(log->Count(2, true), 0);
    }
    EXPECT_EQ(view->log.Count(0, true), 0);

    // On screen: the scene of the last point.
    const QImage shown = PaneImage(*view);
    EXPECT_EQ(shown, RenderSeriesFrame(*view, frames - 1));
    SaveTestImage(shown, QStringLiteral("playback_end_type%1").arg(systemType));
}

INSTANTIATE_TEST_SUITE_P(Types, PlaybackOfEachSystem, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(PlaybackTest, StopDuringAFrameEndsAtThatFrameAndTheNextRunPlaysAll)
{
    oscillogram->stopAtFrame = 7;
    StartAndWait(4);
    EXPECT_EQ(g_frameIndex, 7);
    EXPECT_EQ(oscillogram->log.Count(0, true), 8);
    EXPECT_EQ(PaneImage(*view), RenderSeriesFrame(*view, 7));
    EXPECT_EQ(form->log.Count(2, false), 2);

    // Two stops were pressed; the second must not reach the next run.
    oscillogram->stopAtFrame = -1;
    StartAndWait(4);
    EXPECT_EQ(g_frameIndex, g_seriesLoad.Count() - 1);
}

TEST_F(PlaybackTest, PaneResizedDuringPlaybackKeepsTheViewportAtItsLowerLeft)
{
    // Starts in a pane smaller than the viewport, which then grows.
    view->resize(300, 260);
    QCoreApplication::processEvents();
    g_systemType = 1;
    view->OnModelStart();
    QElapsedTimer timer;
    timer.start();
    while (g_frameIndex < 3 && timer.elapsed() < 10000)
        QTest::qWait(2);
    view->resize(640, 520);
    WaitForEnd();
    const QImage shown = PaneImage(*view);
    ASSERT_EQ(shown.size(), QSize(640, 520));
    EXPECT_EQ(shown, RenderSeriesFrame(*view, g_seriesLoad.Count() - 1));
    // The axis's arrow head near the bottom and its upper end, cut by the
    // clip plane, are both inside the picture again.
    EXPECT_FALSE(IsWhite(shown.pixel(ProjectScenePoint(0, 0, 49, 520))));
    const double x = g_seriesLoad[static_cast<std::size_t>(g_seriesLoad.Count() - 1)].second;
    EXPECT_TRUE(IsBlue(shown.pixel(ProjectScenePoint(2, -1, 24.04283 + x, 520))));
    EXPECT_GT(Measure(shown, [](QRgb c) { return !IsWhite(c); }, QRect(0, 120, 400, 130)).count, 50);
}

TEST_F(PlaybackTest, StaleStopDoesNotEndTheNextRun)
{
    g_stopEvent.Set();
    StartAndWait(2);
    EXPECT_EQ(g_frameIndex, g_seriesLoad.Count() - 1);
    EXPECT_GT(oscillogram->log.Count(0, true), 10);
}

TEST_F(PlaybackTest, InvalidFieldStartsNothing)
{
    StartAndWait(1);
    ASSERT_FALSE(g_seriesLoad.Empty());
    form->valid = false;
    ClearLogs();
    view->OnModelStart();
    EXPECT_EQ(g_runState, 0);
    EXPECT_TRUE(g_seriesLoad.Empty());
    EXPECT_TRUE(g_seriesDiagram.Empty());
    EXPECT_TRUE(StartAvailable());
    QTest::qWait(50);
    for (const CallLog* log : {&diagram->log, &oscillogram->log}) {
        ASSERT_EQ(log->Calls().size(), 1u);
        EXPECT_EQ(log->Calls().front().hint, 0);
        EXPECT_FALSE(log->Calls().front().onWorker);
    }
    // hint 0 whitens the pane.
    QCoreApplication::processEvents();
    EXPECT_EQ(Measure(PaneImage(*view), IsWhite).count, 400 * 400);
}

TEST_F(PlaybackTest, ClosingDuringPlaybackStopsAndJoinsTheWorker)
{
    g_totalTime = 400;
    view->m_step = 0.01;
    g_systemType = 5;
    view->OnModelStart();
    QElapsedTimer timer;
    timer.start();
    while (g_frameIndex < 3 && timer.elapsed() < 10000)
        QTest::qWait(5);
    ASSERT_GE(g_frameIndex, 3);
    ASSERT_EQ(g_runState, 1);

    StopPlaybackAndWait();
    EXPECT_EQ(g_runState, 0);
    EXPECT_LT(g_frameIndex, g_seriesLoad.Count() - 1);
    // Nothing is left running to touch the views as they go.
    delete view;
    view = nullptr;
    delete oscillogram;
    oscillogram = nullptr;
    QCoreApplication::processEvents();
}

TEST_F(PlaybackTest, DestroyingTheViewDuringPlaybackJoinsTheWorker)
{
    g_totalTime = 400;
    view->m_step = 0.01;
    g_systemType = 1;
    view->OnModelStart();
    QTest::qWait(60);
    ASSERT_EQ(g_runState, 1);
    delete view;
    view = nullptr;
    EXPECT_EQ(g_runState, 0);
    QCoreApplication::processEvents();
}

TEST_F(PlaybackTest, ContextThatCannotBeMadeCurrentIsRecoveredFrom)
{
    // Recreate the context for a renderer GLX does not offer: it stays invalid.
    QSurfaceFormat impossible;
    impossible.setRenderableType(QSurfaceFormat::OpenVG);
    QOpenGLContext* context = view->RenderingContext();
    context->setFormat(impossible);
    ASSERT_FALSE(context->create());

    StartAndWait(3);
    EXPECT_EQ(g_runState, 0);
    EXPECT_TRUE(StartAvailable());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("трёхмерное")));
    EXPECT_EQ(oscillogram->log.Count(0, true), 0);
    EXPECT_EQ(form->log.Count(2, false), 2);
    EXPECT_EQ(context->thread(), view->thread());
}

} // namespace
