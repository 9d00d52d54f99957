// Pause, frame steps, the time scrubber, the speed and the status read-out in
// the real main window, for every system, driven through its keys, commands
// and slider. The scene pictures taken while the worker holds the renderer
// are compared with fresh renders once it has been stopped. Needs a display
// (Xvfb) for the 3D pane.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <chrono>
#include <memory>
#include <vector>

#include "forms/parameter_form.h"
#include "session/run_controller.h"
#include "shell/application.h"
#include "shell/frame_readout.h"
#include "shell/main_window.h"
#include "shell/prompt_pane.h"
#include "shell/tests/controller_strings.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/window_parts.h"
#include "shell/time_bar.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

using namespace std::chrono_literals;

// A check made in a helper: the test ends at its first failure, as it would
// at a QVERIFY of its own.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace {

constexpr int kTimeoutMs = 20000;

// Where the keyboard focus is when a key is pressed.
enum class Focus { Scene, Oscillogram, Diagram, Scrubber, Form };

} // namespace

Q_DECLARE_METATYPE(Focus)

class PlaybackControlTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Application> m_app;
    QPointer<MainWindow> m_window;
    QStringList m_messages;
    // Held: a playback moves only as far as the test lets it.
    std::shared_ptr<TestPace> m_pace;
    // Pictures of the 3D pane taken while a worker held the renderer.
    std::vector<std::pair<int, QImage>> m_scenes;

    RunController& Controller() const { return m_app->Controller(); }
    bool Run(QAction* action) { return Trigger(action); }
    Actions& A() const { return m_app->Commands(); }
    QSlider* Slider() const { return ScrubberOf(m_window)->Slider(); }
    int LastFrame() const { return Controller().Result()->FrameCount() - 1; }
    int EnabledFields() const
    {
        int n = 0;
        for (const QLineEdit* field : FormOf(m_window)->Fields())
            n += field->isEnabled();
        return n;
    }
    int FieldCount() const { return static_cast<int>(FormOf(m_window)->Fields().size()); }

    QWidget* FocusTarget(Focus focus) const
    {
        switch (focus) {
        case Focus::Scene:
            return SceneOf(m_window);
        case Focus::Oscillogram:
            return OscillogramPane(*m_window);
        case Focus::Diagram:
            return DiagramPane(*m_window);
        case Focus::Scrubber:
            return Slider();
        case Focus::Form:
            return FormOf(m_window);
        }
        return nullptr;
    }

    // A key as the student presses it, to whatever has the focus.
    void Press(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_window.data(), key);
    }

    // A run of 5 s in steps of 0.1 s (51 frames, the load's curve still apart
    // from the forced motion's) played at a quarter of the pace: 40 ms a frame.
    void StartRun(int systemType)
    {
        QVERIFY(Run(A().system[systemType - 1]));
        QVERIFY(Run(A().totalTime[0]));
        QVERIFY(Run(A().step[2]));
        QVERIFY(Run(A().speed[0]));
        QVERIFY(Run(A().start));
        QCOMPARE(Controller().State(), RunState::Playing);
    }

    // Every frame up to `frame` shown, and the worker standing on the next.
    void PlayTo(int frame) { QVERIFY(PlayHeldToFrame(Controller(), *m_pace, frame, 10ms)); }
    // Until the frame asked for has reached the panes.
    void WaitForFrame(int frame)
    {
        QTRY_COMPARE_WITH_TIMEOUT(Controller().FrameIndex(), frame, kTimeoutMs);
        QApplication::processEvents();
    }

    // The plots now, the scene later (see CheckTakenScenes).
    void CheckPanesAt(int frame)
    {
        QCOMPARE(Controller().FrameIndex(), frame);
        CheckPlotsEndAtFrame(*m_app, frame);
        if (QTest::currentTestFailed()) {
            qWarning("plots at frame %d", frame);
            SaveTestImage(m_window->grab().toImage(), QStringLiteral("failed_plots_%1.png").arg(frame));
        }
        m_scenes.emplace_back(frame, OnScreen(SceneOf(m_window)));
    }
    void CheckTakenScenes()
    {
        Controller().Stop(); // joins a worker that still serves seeks
        for (const auto& [frame, image] : m_scenes) {
            CheckSceneImageShowsFrame(*m_app, image, frame);
            if (QTest::currentTestFailed()) {
                qWarning("scene of frame %d", frame);
                return;
            }
        }
    }

    // The status bar reads the frame's t, x and v (and y for the damper) to
    // the digits it shows.
    void CheckReadout(int frame)
    {
        const QString text = PromptOf(m_window)->text();
        static const QRegularExpression pattern(QStringLiteral(
            "^t = (\\S+) с    x = (\\S+) м    v = (\\S+) м/с(?:    y = (\\S+) м)?$"));
        const QRegularExpressionMatch match = pattern.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const RunResult& run = *Controller().Result();
        const FrameValues values = ReadFrame(run, frame);
        const auto near = [](const QString& shown, double value, double absolute) {
            return std::abs(shown.toDouble() - value) <= std::max(absolute, 6e-4 * std::abs(value));
        };
        QVERIFY2(near(match.captured(1), run.load[static_cast<std::size_t>(frame)].first, 0.0051), qPrintable(text));
        QVERIFY2(near(match.captured(2), run.load[static_cast<std::size_t>(frame)].second, 1e-12), qPrintable(text));
        QVERIFY2(near(match.captured(3), values.v, 1e-12), qPrintable(text));
        QCOMPARE(match.captured(4).isEmpty(), run.system != SystemType::DynamicDamper);
        if (values.y)
            QVERIFY2(near(match.captured(4), run.damper[static_cast<std::size_t>(frame)].second, 1e-12),
                     qPrintable(text));
    }

private slots:
    void init();
    void cleanup();

    void pauseStepScrubAndResume_data();
    void pauseStepScrubAndResume();
    void quickPressesStepAFrameEach();
    void stopWhilePaused_data();
    void stopWhilePaused();
    void aFieldKeepsItsArrowsAndSpace();
    void speedIsKeptBetweenRuns();
    void framesLeaveTheWindowsLayoutAlone();
};

void PlaybackControlTest::init()
{
    m_scenes.clear();
    m_window = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_window);
    m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    Controller().SetPace(m_pace);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void PlaybackControlTest::cleanup()
{
    m_app.reset();
    m_pace.reset();
    SetMessageBoxObserver(nullptr);
}

void PlaybackControlTest::pauseStepScrubAndResume_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<Focus>("focus");
    QTest::newRow("type 1, focus on the scene") << 1 << Focus::Scene;
    QTest::newRow("type 2, focus on the oscillogram") << 2 << Focus::Oscillogram;
    QTest::newRow("type 3, focus on the scrubber") << 3 << Focus::Scrubber;
    QTest::newRow("type 4, focus on the diagram") << 4 << Focus::Diagram;
    QTest::newRow("type 5, focus on the form") << 5 << Focus::Form;
}

void PlaybackControlTest::pauseStepScrubAndResume()
{
    QFETCH(int, systemType);
    QFETCH(Focus, focus);
    CHECKED(StartRun(systemType));
    const std::shared_ptr<const RunResult> run = Controller().Result();
    const int last = LastFrame();
    // Following the playback, but not to be dragged while it runs.
    CHECKED(PlayTo(last / 3));
    QVERIFY2(PromptOf(m_window)->text().startsWith(QStringLiteral("t = ")), qPrintable(PromptOf(m_window)->text()));
    QVERIFY(!Slider()->isEnabled());
    QCOMPARE(Slider()->maximum(), last);
    QVERIFY(std::abs(Slider()->value() - Controller().FrameIndex()) <= 1);
    QVERIFY(!Run(A().frameBack));

    // Space pauses whatever has the focus (the scrubber cannot have it
    // before: it is locked while the playback runs).
    QWidget* target = focus == Focus::Scrubber ? SceneOf(m_window) : FocusTarget(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    Press(Qt::Key_Space);
    QCOMPARE(Controller().State(), RunState::Paused);
    // Nothing was on its way: the worker stood on the next frame, not yet due.
    const int paused = Controller().FrameIndex();
    QCOMPARE(paused, last / 3);
    QSignalSpy frames(&Controller(), &RunController::frameChanged);
    // Frames long due by the clock: a paused playback still shows none.
    m_pace->Advance(10s);
    QTest::qWait(120);
    QCOMPARE(Controller().FrameIndex(), paused);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(EnabledFields(), 0);
    QCOMPARE(Controller().State(), RunState::Paused);
    QVERIFY((A().pause)->isChecked());
    QTRY_VERIFY(Slider()->isEnabled());
    QCOMPARE(Slider()->value(), paused);
    CHECKED(CheckReadout(paused));
    CHECKED(CheckPanesAt(paused));
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("paused_type%1.png").arg(systemType));
    if (!qEnvironmentVariableIsEmpty("RESOTRON_TEST_IMAGES")) {
        // The pointer over the oscillogram at the frame's point, for the read-out there.
        OscillogramView* oscillogram = OscillogramPane(*m_window);
        const SeriesPoint& at = run->load[static_cast<std::size_t>(paused) / 2];
        QTest::mouseMove(oscillogram, oscillogram->GetPlot().ToPixel(at.first, at.second));
        QTest::qWait(50);
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("paused_hover_type%1.png").arg(systemType));
        QTest::mouseMove(SceneOf(m_window), QPoint(5, 5)); // the read-out goes
        QTest::qWait(50);
    }

    // ← and → step one frame each, every pane following.
    FocusTarget(focus)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), FocusTarget(focus));
    Press(Qt::Key_Left);
    CHECKED(WaitForFrame(paused - 1));
    QCOMPARE(Slider()->value(), paused - 1);
    CHECKED(CheckReadout(paused - 1));
    CHECKED(CheckPanesAt(paused - 1));
    Press(Qt::Key_Right);
    CHECKED(WaitForFrame(paused));
    Press(Qt::Key_Right);
    CHECKED(WaitForFrame(paused + 1));
    CHECKED(CheckReadout(paused + 1));
    CHECKED(CheckPanesAt(paused + 1));
    QCOMPARE(EnabledFields(), 0);

    // The scrubber, backwards and forwards.
    for (const int frame : {paused / 2, paused + (last - paused) / 2}) {
        Slider()->setValue(frame);
        CHECKED(WaitForFrame(frame));
        CHECKED(CheckReadout(frame));
        CHECKED(CheckPanesAt(frame));
        QCOMPARE(Controller().State(), RunState::Paused);
    }

    // Space again: on from there to the end.
    m_pace->SetMode(TestPace::Mode::Instant);
    Press(Qt::Key_Space);
    QCOMPARE(Controller().State(), RunState::Playing);
    QTRY_COMPARE_WITH_TIMEOUT(Controller().State(), RunState::Idle, kTimeoutMs);
    QCOMPARE(Controller().FrameIndex(), last);
    QVERIFY(Controller().Result() == run);
    QCOMPARE(EnabledFields(), FieldCount());
    QCOMPARE(PromptOf(m_window)->text(), ReadyText());
    QCOMPARE(Slider()->value(), last);
    QTRY_VERIFY(Slider()->isEnabled());
    CHECKED(CheckPanesAt(last));

    // After the end the scrubber still shows any frame; the keys on it too.
    Slider()->setFocus();
    QTest::keyClick(Slider(), Qt::Key_Home);
    CHECKED(WaitForFrame(0));
    CHECKED(CheckReadout(0));
    m_scenes.emplace_back(0, OnScreen(SceneOf(m_window))); // no curve yet to check
    Slider()->setValue(last / 2);
    CHECKED(WaitForFrame(last / 2));
    CHECKED(CheckReadout(last / 2));
    CHECKED(CheckPanesAt(last / 2));
    QCOMPARE(Controller().State(), RunState::Idle);
    QCOMPARE(EnabledFields(), FieldCount());
    CHECKED(CheckTakenScenes());
    QVERIFY(m_messages.isEmpty());
}

// Keys pressed faster than frames are drawn (a held key repeats) still step
// one frame each.
void PlaybackControlTest::quickPressesStepAFrameEach()
{
    CHECKED(StartRun(4));
    CHECKED(PlayTo(15));
    SceneOf(m_window)->setFocus();
    Press(Qt::Key_Space);
    const int paused = Controller().FrameIndex();
    QCOMPARE(paused, 15);
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    CHECKED(WaitForFrame(paused + 2));
    QTest::qWait(100);
    QCOMPARE(Controller().FrameIndex(), paused + 2);
    CHECKED(CheckPanesAt(paused + 2));
    CHECKED(CheckTakenScenes());
}

void PlaybackControlTest::stopWhilePaused_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<bool>("steppedFirst");
    QTest::newRow("type 1") << 1 << false;
    QTest::newRow("type 4, after a step back") << 4 << true;
    QTest::newRow("type 5, after a step back") << 5 << true;
}

void PlaybackControlTest::stopWhilePaused()
{
    QFETCH(int, systemType);
    QFETCH(bool, steppedFirst);
    CHECKED(StartRun(systemType));
    CHECKED(PlayTo(15));
    QVERIFY(Run(A().pause));
    int frame = Controller().FrameIndex();
    QCOMPARE(frame, 15);
    if (steppedFirst) {
        QVERIFY(Run(A().frameBack));
        CHECKED(WaitForFrame(--frame));
    }
    QVERIFY(Run(A().stop));
    QCOMPARE(Controller().State(), RunState::Idle);
    QCOMPARE(Controller().FrameIndex(), frame);
    QCOMPARE(EnabledFields(), FieldCount());
    QCOMPARE(PromptOf(m_window)->text(), ReadyText());
    QVERIFY(!(A().pause)->isChecked());
    QVERIFY(!(A().pause)->isEnabled());
    QVERIFY((A().start)->isEnabled());
    // Nothing of the paused playback comes back, however long overdue.
    m_pace->Advance(10s);
    QTest::qWait(100);
    QCOMPARE(Controller().FrameIndex(), frame);
    CHECKED(CheckPanesShowFrame(*m_app, frame));
    QVERIFY(Slider()->isEnabled());
    QCOMPARE(Slider()->value(), frame);
}

void PlaybackControlTest::aFieldKeepsItsArrowsAndSpace()
{
    QVERIFY(Run(A().system[1]));
    QLineEdit* field = FormOf(m_window)->Fields().front();
    field->setFocus();
    field->setText(QStringLiteral("0.5"));
    field->setCursorPosition(1);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QTest::keyClick(field, Qt::Key_Left);
    QCOMPARE(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    QCOMPARE(field->cursorPosition(), 2);
    QTest::keyClick(field, Qt::Key_Space);
    QCOMPARE(field->text(), QStringLiteral("0. 5"));
    QCOMPARE(Controller().State(), RunState::Idle);
}

void PlaybackControlTest::speedIsKeptBetweenRuns()
{
    QVERIFY(Run(A().system[2]));
    QSignalSpy speed(&Controller(), &RunController::speedChanged);
    QVERIFY(Run(A().speed[5]));
    QCOMPARE(Controller().Speed(), PlaybackSpeed::RealTime);
    QCOMPARE(SpeedButtonOf(m_window)->text(), QStringLiteral("Реальное время"));
    // A new system and two runs leave the speed as chosen.
    QVERIFY(Run(A().system[3]));
    QVERIFY(Run(A().speed[4]));
    QVERIFY(Run(A().totalTime[0]));
    QVERIFY(Run(A().step[2]));
    m_pace->SetMode(TestPace::Mode::Instant);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(Run(A().start));
        QTRY_COMPARE_WITH_TIMEOUT(Controller().State(), RunState::Idle, kTimeoutMs);
        QCOMPARE(Controller().Speed(), PlaybackSpeed::Times4);
    }
    QCOMPARE(speed.count(), 2);
    QVERIFY((A().speed[4])->isChecked());
    QCOMPARE(SpeedButtonOf(m_window)->text(), QStringLiteral("×4"));
}

// Each frame writes new values into the status bar and the time bar; none of
// that may lay the window out again, a cost paid a hundred times a second.
void PlaybackControlTest::framesLeaveTheWindowsLayoutAlone()
{
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    CHECKED(StartRun(4));
    CHECKED(PlayTo(2));
    QApplication::processEvents();
    const QString before = PromptOf(m_window)->text();
    for (QWidget* watched : {static_cast<QWidget*>(m_window.data()), static_cast<QWidget*>(m_window->statusBar()),
                             static_cast<QWidget*>(ScrubberOf(m_window))})
        watched->installEventFilter(&requests);
    CHECKED(PlayTo(20));
    QApplication::processEvents();
    QCOMPARE(requests.count, 0);
    // The values still change, and the prompt has the width it is given.
    QVERIFY(PromptOf(m_window)->text() != before);
    CHECKED(CheckReadout(20));
    QVERIFY(PromptOf(m_window)->isVisible());
    QVERIFY(PromptOf(m_window)->width() > m_window->statusBar()->width() / 3);
}

QTEST_MAIN(PlaybackControlTest)
#include "playback_control_test.moc"
