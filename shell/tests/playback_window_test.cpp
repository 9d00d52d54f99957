// The real main window playing runs back, driven through its commands: every
// system from start to end, a stop with frames still on their way, an invalid
// field, closing during a playback and a start hard on the end of the
// previous playback. At every end and stop the three panes must show the same
// run at the same frame. Needs a display (Xvfb) for the 3D pane.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QtTest>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/system_table.h"
#include "forms/message_box.h"
#include "forms/parameter_form.h"
#include "gl/playback_state.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "session/run_controller.h"
#include "shell/application.h"
#include "shell/pane_columns.h"
#include "shell/main_window.h"
#include "shell/tests/controller_strings.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

using namespace std::chrono_literals;

namespace {

// Hands the controller the calls the worker has queued, and nothing else:
// no painting, no other event, so the frames move on as fast as they come.
void DeliverWorkerCalls(RunController& controller)
{
    QCoreApplication::sendPostedEvents(&controller, QEvent::MetaCall);
}

// What the controller told the panes, in order.
class SignalLog {
public:
    enum class Kind { Result, Started, Frame, Ended };
    struct Entry {
        Kind kind;
        int frame;            // frameChanged's argument; -1 for the others
        int frameIndex;       // the controller's FrameIndex() then
        RunState state;
        bool onInterfaceThread;
        bool afterImage;      // a frame whose scene image came just before
    };

    explicit SignalLog(RunController& controller) : m_controller(controller)
    {
        QObject::connect(&controller, &RunController::resultChanged, &m_receiver, [this] { Add(Kind::Result); });
        QObject::connect(&controller, &RunController::runStarted, &m_receiver, [this] { Add(Kind::Started); });
        QObject::connect(&controller, &RunController::frameRendered, &m_receiver,
                         [this](const QImage& image) { m_imageBefore = !image.isNull(); });
        QObject::connect(&controller, &RunController::frameChanged, &m_receiver,
                         [this](int frame) { Add(Kind::Frame, frame); });
        QObject::connect(&controller, &RunController::runEnded, &m_receiver, [this] { Add(Kind::Ended); });
    }

    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }
    int Count(Kind kind) const
    {
        int n = 0;
        for (const Entry& e : m_entries)
            n += e.kind == kind;
        return n;
    }
    bool EndsWithTheEnd() const { return !m_entries.empty() && m_entries.back().kind == Kind::Ended; }
    // The frames shown since the last start, in the order they came.
    std::vector<int> FramesOfTheLastRun() const
    {
        std::vector<int> frames;
        for (const Entry& e : m_entries) {
            if (e.kind == Kind::Started)
                frames.clear();
            if (e.kind == Kind::Frame)
                frames.push_back(e.frame);
        }
        return frames;
    }

private:
    void Add(Kind kind, int frame = -1)
    {
        m_entries.push_back({kind, frame, m_controller.FrameIndex(), m_controller.State(),
                             QThread::currentThread() == qApp->thread(), kind == Kind::Frame && m_imageBefore});
        m_imageBefore = false;
    }

    RunController& m_controller;
    // The connections' context: they end with the log or the controller.
    QObject m_receiver;
    std::vector<Entry> m_entries;
    bool m_imageBefore = false;
};

std::vector<int> FramesUpTo(int last)
{
    std::vector<int> frames(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i)
        frames[static_cast<std::size_t>(i)] = i;
    return frames;
}

} // namespace

class PlaybackWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Application> m_app;
    QPointer<MainWindow> m_window;
    std::unique_ptr<SignalLog> m_log;
    QStringList m_messages;
    // Held until a test lets the playback go on or run out.
    std::shared_ptr<TestPace> m_pace;

    RunController& Controller() const { return m_app->Controller(); }
    bool Run(QAction* action) { return Trigger(action); }
    Actions& A() const { return m_app->Commands(); }
    bool Available(QAction* action) { return action->isEnabled(); }
    QWidget* Pane(int row, int column) const { return SplitterOf(m_window)->Pane(row, column); }
    ParameterForm* Form() const { return FormOf(m_window); }
    DiagramView* Diagram() const { return qobject_cast<DiagramView*>(Pane(1, 0)); }
    SceneView* Scene() const { return SceneOf(m_window); }
    OscillogramView* Oscillogram() const { return qobject_cast<OscillogramView*>(Pane(1, 1)); }

    // The last frame of the current run.
    int LastFrame() const { return Controller().Result()->FrameCount() - 1; }

    // How many of the form's fields are enabled.
    int EnabledFields() const
    {
        int n = 0;
        for (const QLineEdit* field : Form()->Fields())
            n += field->isEnabled();
        return n;
    }
    int FieldCount() const { return static_cast<int>(Form()->Fields().size()); }

    // A short run of the system: 5 s in steps of 0.1 s, about 51 frames. The
    // log starts after the system change.
    void Choose(int systemType)
    {
        QVERIFY(Run(A().system[systemType - 1]));
        QVERIFY(Run(A().totalTime[0]));
        QVERIFY(Run(A().step[2]));
        m_log = std::make_unique<SignalLog>(Controller());
    }

    // Every frame up to `frame` shown, the worker standing on the next; at
    // the program's own pace, 10 ms a frame.
    bool PlayTo(int frame) { return PlayHeldToFrame(Controller(), *m_pace, frame, 5ms); }
    // The playback runs out at once, and its end reaches the panes.
    void WaitForEnd()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        QVERIFY(WaitForRunEnd(Controller()));
        QVERIFY(m_log->EndsWithTheEnd());
    }

    void CheckPanesShowFrame(int frame) { ::CheckPanesShowFrame(*m_app, frame); }

private slots:
    void init();
    void cleanup();

    void playsEachSystemToTheEnd_data();
    void playsEachSystemToTheEnd();
    void stopWithFramesOnTheirWayEndsAtTheShownFrame_data();
    void stopWithFramesOnTheirWayEndsAtTheShownFrame();
    void invalidFieldStartsNothing_data();
    void invalidFieldStartsNothing();
    void closingDuringPlayback_data();
    void closingDuringPlayback();
    void startRightAfterTheEndKeepsTheFieldsInStep();
};

void PlaybackWindowTest::init()
{
    m_window = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    Controller().SetPace(m_pace);
}

void PlaybackWindowTest::cleanup()
{
    m_log.reset();
    m_app.reset();
    m_pace.reset();
    SetMessageBoxObserver(nullptr);
}

void PlaybackWindowTest::playsEachSystemToTheEnd_data()
{
    QTest::addColumn<int>("systemType");
    for (int type = 1; type <= 5; ++type)
        QTest::addRow("type %d", type) << type;
}

void PlaybackWindowTest::playsEachSystemToTheEnd()
{
    QFETCH(int, systemType);
    Choose(systemType);
    QCOMPARE(EnabledFields(), FieldCount());

    QVERIFY(Run(A().start));
    // Right after the start: locked, playing from the first frame, only the
    // stop available.
    QCOMPARE(EnabledFields(), 0);
    QCOMPARE(Controller().State(), RunState::Playing);
    QCOMPARE(Controller().FrameIndex(), 0);
    QVERIFY(!Available(A().start));
    QVERIFY(!(A().start)->isEnabled());
    QVERIFY(Available(A().stop));
    QVERIFY((A().stop)->isEnabled());
    const std::shared_ptr<const RunResult> run = Controller().Result();
    QVERIFY(run);
    QCOMPARE(int(run->system), systemType);
    const int last = LastFrame();
    QVERIFY2(last >= 40 && last <= 60, qPrintable(QString::number(last)));

    QVERIFY(PlayTo(last / 2));
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("playback_type%1_mid.png").arg(systemType));
    WaitForEnd();

    QCOMPARE(Controller().FrameIndex(), last);
    QVERIFY(Controller().Result() == run);
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(A().start));
    // The bars follow on the next turn of the event loop.
    QTRY_VERIFY((A().start)->isEnabled());
    QTRY_VERIFY(!(A().stop)->isEnabled());
    QVERIFY(m_messages.isEmpty());
    // All on the interface thread: the new run while playing, every frame in
    // order with its scene image, and the end once idle again.
    const std::vector<SignalLog::Entry>& log = m_log->Entries();
    QVERIFY(!log.empty());
    QVERIFY(log.front().kind == SignalLog::Kind::Result);
    QVERIFY(log[1].kind == SignalLog::Kind::Started);
    QCOMPARE(log[1].state, RunState::Playing);
    QVERIFY(log.back().kind == SignalLog::Kind::Ended);
    QCOMPARE(log.back().state, RunState::Idle);
    QCOMPARE(m_log->Count(SignalLog::Kind::Started), 1);
    QCOMPARE(m_log->Count(SignalLog::Kind::Ended), 1);
    QVERIFY(m_log->FramesOfTheLastRun() == FramesUpTo(last));
    for (const SignalLog::Entry& e : log) {
        QVERIFY(e.onInterfaceThread);
        if (e.kind == SignalLog::Kind::Frame) {
            QVERIFY(e.afterImage);
            QCOMPARE(e.frameIndex, e.frame);
            QCOMPARE(e.state, RunState::Playing);
        }
    }

    QApplication::processEvents();
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("playback_type%1_end.png").arg(systemType));
    CheckPanesShowFrame(last);
}

void PlaybackWindowTest::stopWithFramesOnTheirWayEndsAtTheShownFrame_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<int>("stopFrom");
    QTest::addColumn<bool>("twice");
    QTest::newRow("type 1 near the start") << 1 << 3 << false;
    QTest::newRow("type 4 midway, two stops") << 4 << 20 << true;
    QTest::newRow("type 5 midway") << 5 << 25 << false;
}

void PlaybackWindowTest::stopWithFramesOnTheirWayEndsAtTheShownFrame()
{
    QFETCH(int, systemType);
    QFETCH(int, stopFrom);
    QFETCH(bool, twice);
    Choose(systemType);
    QVERIFY(Run(A().start));
    const std::shared_ptr<const RunResult> run = Controller().Result();
    QVERIFY(PlayTo(stopFrom));
    // This thread busy: the worker's next five frames queue up undelivered,
    // and the stop must drop them.
    m_pace->Advance(50ms);
    QVERIFY(m_pace->WaitUntilWorkerWaits());
    const int stopFrame = Controller().FrameIndex();
    QCOMPARE(stopFrame, stopFrom);
    QCOMPARE(Controller().State(), RunState::Playing);
    QVERIFY(Run(A().stop));
    // Ended once the command returns; a second stop finds nothing to stop.
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(m_log->EndsWithTheEnd());
    if (twice)
        QVERIFY(!Run(A().stop));
    QCOMPARE(Controller().FrameIndex(), stopFrame);

    // Whatever the worker had queued arrives and changes nothing.
    QCoreApplication::processEvents();
    QCOMPARE(Controller().FrameIndex(), stopFrame);
    QVERIFY(Controller().Result() == run);
    QCOMPARE(m_log->Count(SignalLog::Kind::Ended), 1);
    QVERIFY(m_log->EndsWithTheEnd());
    QVERIFY(m_log->FramesOfTheLastRun() == FramesUpTo(stopFrame));
    QVERIFY(stopFrame < LastFrame());
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(A().start));
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("stopped_type%1.png").arg(systemType));
    CheckPanesShowFrame(stopFrame);
    if (QTest::currentTestFailed())
        return;

    // The next run plays every frame.
    m_log->Clear();
    m_pace->SetMode(TestPace::Mode::Instant);
    QVERIFY(Run(A().start));
    WaitForEnd();
    QCOMPARE(Controller().FrameIndex(), LastFrame());
    QVERIFY(m_log->FramesOfTheLastRun() == FramesUpTo(LastFrame()));
    CheckPanesShowFrame(LastFrame());
}

void PlaybackWindowTest::invalidFieldStartsNothing_data()
{
    QTest::addColumn<int>("systemType");
    for (int type = 1; type <= 5; ++type)
        QTest::addRow("type %d", type) << type;
}

void PlaybackWindowTest::invalidFieldStartsNothing()
{
    QFETCH(int, systemType);
    Choose(systemType);
    m_pace->SetMode(TestPace::Mode::Instant);
    // A finished run first, so that there is something to clear.
    QVERIFY(Run(A().start));
    WaitForEnd();
    QApplication::processEvents();
    QVERIFY(CountPixels(OnScreen(Oscillogram()), IsBlue) > 0);
    QVERIFY(CountPixels(OnScreen(Scene()), IsBlue) > 0);
    m_log->Clear();

    QLineEdit* mass = Form()->Field(&Parameters::mass);
    QVERIFY(mass);
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("abc"));
    QCOMPARE(mass->text(), QStringLiteral("abc"));
    const Parameters before = Controller().CurrentParameters();

    const RunResult* finished = Controller().Result().get();
    const int shownFrame = Controller().FrameIndex();
    QVERIFY(Run(A().start));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Неверно задана масса груза")});
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(Controller().CurrentParameters() == before);
    // The finished run stays where it was, marked as not describing the form.
    QCOMPARE(Controller().Result().get(), finished);
    QCOMPARE(Controller().FrameIndex(), shownFrame);
    QVERIFY(Controller().ShownRunIsStale());
    QVERIFY(Available(A().start));
    QVERIFY((A().start)->isEnabled());
    QVERIFY(!Available(A().stop));
    QCOMPARE(EnabledFields(), FieldCount());

    // No playback follows (no worker holds the pace) and the run is not
    // replaced: the panes keep it, veiled, with nothing new in them.
    QCOMPARE(m_pace.use_count(), 2L);
    QCoreApplication::processEvents();
    QCOMPARE(Controller().State(), RunState::Idle);
    QCOMPARE(m_log->Count(SignalLog::Kind::Started), 0);
    QCOMPARE(m_log->Count(SignalLog::Kind::Frame), 0);
    QCOMPARE(m_log->Count(SignalLog::Kind::Result), 0);
    QVERIFY(CountPixels(OnScreen(Oscillogram()), [](QRgb c) { return !IsWhite(c); }) > 100);
    QVERIFY(CountPixels(OnScreen(Scene()), [](QRgb c) { return !IsWhite(c); }) > 100);
    QCOMPARE(m_messages.size(), 1);
}

void PlaybackWindowTest::closingDuringPlayback_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<bool>("atTheEnd");
    QTest::addColumn<bool>("withoutClose");
    QTest::newRow("type 1, long run") << 1 << false << false;
    QTest::newRow("type 5, long run") << 5 << false << false;
    QTest::newRow("type 3, as the playback ends") << 3 << true << false;
    QTest::newRow("type 2, destroyed as the playback ends") << 2 << true << true;
}

void PlaybackWindowTest::closingDuringPlayback()
{
    QFETCH(int, systemType);
    QFETCH(bool, atTheEnd);
    QFETCH(bool, withoutClose);
    Choose(systemType);
    if (!atTheEnd) {
        QVERIFY(Run(A().totalTime[9]));
        QVERIFY(Run(A().step[0]));
    }
    if (atTheEnd)
        m_pace->SetMode(TestPace::Mode::Instant);
    QVERIFY(Run(A().start));
    const int last = LastFrame();
    if (atTheEnd) {
        // This thread busy: the worker has drawn every frame and ended, its
        // calls not yet delivered.
        QVERIFY(WaitUntilWorkerGone(m_pace));
    } else {
        QVERIFY(PlayTo(4));
    }
    QCOMPARE(Controller().State(), RunState::Playing);
    QPointer<MainWindow> window = m_window;
    if (withoutClose) {
        // The application going away deletes the window without closing it.
        m_app.reset();
        QVERIFY(window.isNull());
    } else {
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
        QVERIFY(!m_app->Window());
        QCOMPARE(Controller().State(), RunState::Idle);
    }
    // Stopped once, before the panes went.
    QCOMPARE(m_log->Count(SignalLog::Kind::Ended), 1);
    QVERIFY(m_log->EndsWithTheEnd());
    QCOMPARE(m_log->Entries().back().state, RunState::Idle);
    if (!atTheEnd)
        QVERIFY(m_log->Entries().back().frameIndex < last);
    // Whatever the worker left queued (it is gone) finds no pane to touch.
    QCoreApplication::processEvents();
    QCOMPARE(m_log->Count(SignalLog::Kind::Ended), 1);
    QVERIFY(m_log->EndsWithTheEnd());
    QVERIFY(m_messages.isEmpty());
}

void PlaybackWindowTest::startRightAfterTheEndKeepsTheFieldsInStep()
{
    Choose(2);
    // Locked throughout the playback: looked at with every frame.
    int unlockedFrames = 0;
    QObject guard;
    connect(&Controller(), &RunController::frameChanged, &guard, [&] {
        if (Controller().IsPlaying() && EnabledFields() != 0)
            ++unlockedFrames;
    });
    QVERIFY(Run(A().start));
    for (int round = 0; round < 3; ++round) {
        // Whatever arrives meanwhile, every event delivered.
        QVERIFY(PlayTo(LastFrame() - 10));
        QCOMPARE(EnabledFields(), 0);
        // The click lands on the very end: the worker has ended, and nothing
        // but its calls is delivered before the click.
        m_pace->SetMode(TestPace::Mode::Instant);
        QVERIFY(WaitUntilWorkerGone(m_pace));
        QCOMPARE(Controller().State(), RunState::Playing);
        DeliverWorkerCalls(Controller());
        QCOMPARE(unlockedFrames, 0);
        QCOMPARE(Controller().State(), RunState::Idle);
        QCOMPARE(EnabledFields(), FieldCount());
        m_pace->SetMode(TestPace::Mode::Held);
        QVERIFY(Run(A().start));
        QCOMPARE(Controller().State(), RunState::Playing);
        QCOMPARE(Controller().FrameIndex(), 0);
        QCOMPARE(EnabledFields(), 0);
        QVERIFY(!Available(A().start));
        // Whatever of the old playback's end is still queued must not unlock them.
        QCoreApplication::processEvents();
        if (Controller().IsPlaying())
            QCOMPARE(EnabledFields(), 0);
    }
    WaitForEnd();
    QCOMPARE(unlockedFrames, 0);
    QCOMPARE(Controller().FrameIndex(), LastFrame());
    QCOMPARE(m_log->Count(SignalLog::Kind::Started), 4);
    QCOMPARE(m_log->Count(SignalLog::Kind::Ended), 4);
    QVERIFY(m_log->FramesOfTheLastRun() == FramesUpTo(LastFrame()));
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(A().start));
    // Nothing left over to lock them again: the worker is gone, and all it
    // sent is delivered.
    QVERIFY(WaitUntilWorkerGone(m_pace));
    QCoreApplication::processEvents();
    QCOMPARE(EnabledFields(), FieldCount());
}

QTEST_MAIN(PlaybackWindowTest)
#include "playback_window_test.moc"
