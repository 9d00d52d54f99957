// The experiment in the real main window, driven as a student drives it:
// started by its command, the drive's knob moved while the load swings,
// points recorded once the motion has settled (and one before), the
// experiment paused, scrubbed back and stopped. The clock is held, so the
// motion moves only as far as the test lets it. Needs a display (Xvfb).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <unistd.h>

#include "core/number_format.h"
#include "forms/parameter_form.h"
#include "forms/recorded_points_table.h"
#include "forms/results_panel.h"
#include "plot/diagram_view.h"
#include "shell/file_commands.h"
#include "session/run_controller.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/window_parts.h"
#include "shell/time_bar.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"

using namespace resotron;

using namespace std::chrono_literals;

namespace {

constexpr int kTimeoutMs = 20000;

// The textbook steady amplitude of a driven damped load, written out here
// rather than taken from the program.
double SteadyAmplitude(const Parameters& p, double w)
{
    const double w0Squared = p.stiffness / p.mass;
    const double delta = p.friction / (2.0 * p.mass);
    return p.forceAmplitude / p.mass / std::sqrt(std::pow(w0Squared - w * w, 2) + 4.0 * delta * delta * w * w);
}

} // namespace

class ExperimentWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Application> m_app;
    QPointer<MainWindow> m_window;
    QStringList m_messages;
    std::shared_ptr<TestPace> m_pace;

    RunController& Controller() const { return m_app->Controller(); }
    Actions& A() const { return m_app->Commands(); }
    const LiveRun& Live() const { return *Controller().Live(); }
    QLabel* LiveStatusLabel() const { return PartOf<QLabel>(m_window, "liveStatus"); }

    // The model moves on by at least `seconds`: the held clock is let go a
    // tick's worth at a time, and each tick of the window's timer takes it.
    void AdvanceModel(double seconds)
    {
        const double target = Live().Time() + seconds;
        while (Live().Time() < target) {
            const double before = Live().Time();
            m_pace->Advance(250ms);
            QTRY_VERIFY_WITH_TIMEOUT(Live().Time() > before, kTimeoutMs);
        }
        QApplication::processEvents();
    }
    // Moves the knob as a click on the slider's groove does (one change at
    // once) and gives the drive frequency the form then reads.
    double MoveKnobTo(int position)
    {
        ParameterForm* form = FormOf(m_window);
        QSlider* slider = form->FrequencySlider();
        if (!slider->isEnabled())
            return NAN;
        slider->setValue(position);
        return form->Field(&Parameters::driveFrequency)->text().toDouble();
    }
    // The experiment of the chosen system from its defaults, at ×4 on the
    // coarsest step: forty model seconds a second of the held clock.
    void StartExperiment(int systemType)
    {
        QVERIFY(Trigger(A().system[systemType - 1]));
        QVERIFY(Trigger(A().step[2]));
        QVERIFY(Trigger(A().speed[4]));
        QVERIFY(Trigger(A().experiment));
        QVERIFY(Controller().IsLive());
    }

    // «Мои измерения», the hollow markers on the amplitude response and the
    // exported CSV all say what the controller recorded.
    void CheckTableMarkersAndExportAgree()
    {
        std::vector<LivePoint> points = Controller().Recorded().All();
        std::sort(points.begin(), points.end(),
                  [](const LivePoint& a, const LivePoint& b) { return a.frequency < b.frequency; });
        const QTableWidget* table = ResultsOf(m_window)->RecordedPointsView()->Table();
        QCOMPARE(table->rowCount(), static_cast<int>(points.size()));
        std::vector<HandPoint> markers = DiagramPane(*m_window)->GetPlot().HandPoints();
        QCOMPARE(markers.size(), points.size());
        std::sort(markers.begin(), markers.end(), [](const HandPoint& a, const HandPoint& b) { return a.x < b.x; });
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int row = static_cast<int>(i);
            const double w = table->item(row, 0)->text().section(QLatin1Char(' '), 0, 0).toDouble();
            QVERIFY2(std::abs(w - points[i].frequency) <= 1e-3 * points[i].frequency, qPrintable(table->item(row, 0)->text()));
            QVERIFY(std::abs(table->item(row, 1)->text().toDouble() - points[i].amplitude) <= 1e-3 * points[i].amplitude);
            QCOMPARE(markers[i].x, points[i].frequency);
            QCOMPARE(markers[i].y, points[i].amplitude);
            QCOMPARE(markers[i].settled, points[i].settled);
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.csv"));
        QString offered;
        FilesOf(m_window)->SetFileChooser([&](const FileRequest& request) {
            for (const QString& filter : request.filters)
                if (filter.startsWith(QStringLiteral("Мои измерения")))
                    offered = filter;
            return FileChoice{path, offered};
        });
        QVERIFY(Trigger(A().exportData));
        QVERIFY(!offered.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.takeFirst(), QByteArray("omega_rad_per_s,amplitude_m,phase_lag_rad,theory_amplitude_m,"
                                               "theory_phase_lag_rad,settled,time_s"));
        QCOMPARE(lines.size(), static_cast<qsizetype>(points.size()));
        const std::vector<LivePoint>& taken = Controller().Recorded().All();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<QByteArray> cells = lines[i].split(',');
            const LivePoint& point = taken[static_cast<std::size_t>(i)];
            QCOMPARE(cells[0].toDouble(), point.frequency);
            QCOMPARE(cells[1].toDouble(), point.amplitude);
            QCOMPARE(cells[2].toDouble(), point.phaseLag);
            QCOMPARE(cells[5].toInt(), point.settled ? 1 : 0);
        }
    }

private slots:
    void init();
    void cleanup();

    void knobTurnedPointsRecordedAndKept();
    void pausedScrubberReachesBackOverTheHistory();
    void refusedValueChangesNothing();
    void freeSwingNeverSettles();
    void anHourAtX4KeepsTheMemoryFlat();
};

void ExperimentWindowTest::init()
{
    m_window = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_window);
    m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    Controller().SetPace(m_pace);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void ExperimentWindowTest::cleanup()
{
    m_app.reset();
    m_pace.reset();
    SetMessageBoxObserver(nullptr);
}

void ExperimentWindowTest::knobTurnedPointsRecordedAndKept()
{
    StartExperiment(4);
    ParameterForm* form = FormOf(m_window);
    // The bench's own values stay; the generator's knob, the force and the
    // friction are in the student's hand.
    for (const auto& [member, open] : {std::pair{&Parameters::mass, false}, {&Parameters::stiffness, false},
                                       {&Parameters::initialPosition, false}, {&Parameters::driveFrequency, true},
                                       {&Parameters::forceAmplitude, true}, {&Parameters::friction, true}})
        QCOMPARE(form->Field(member)->isEnabled(), open);
    QVERIFY(!A().start->isEnabled() && !A().experiment->isEnabled());
    QVERIFY(A().recordPoint->isEnabled() && A().stop->isEnabled());

    AdvanceModel(30.0);
    // The panes show the last total-time window, up to the newest sample.
    const RunResult& window = *Controller().Result();
    const double newest = window.load[static_cast<std::size_t>(window.load.Count() - 1)].first;
    const double step = Controller().Settings().step;
    QVERIFY(std::abs(newest - Live().Time()) <= step);
    QVERIFY(window.load[0].first >= newest - Controller().Settings().totalTime - 1e-9);
    QCOMPARE(Controller().FrameIndex(), window.FrameCount() - 1);

    QSignalSpy changes(&Controller(), &RunController::liveChanged);
    const Parameters entered = Controller().CurrentParameters();
    for (const int position : {420, 520, 620}) {
        const double w = MoveKnobTo(position);
        QVERIFY(std::isfinite(w));
        QCOMPARE(Live().CurrentParameters().driveFrequency, w);
        QCOMPARE(Controller().CurrentParameters().driveFrequency, w);
        QCOMPARE(QString::fromStdString(Live().Changes().back().Text()),
                 QStringLiteral("ω = ") + QString::fromStdString(ShownNumber(w, ".")));
        QCOMPARE(Live().Changes().back().time, Live().Time());
        QCOMPARE(LiveStatusLabel()->text(), QStringLiteral("Устанавливается…"));
        // The motion runs with the values the form holds: nothing is stale.
        QVERIFY(!Controller().ShownRunIsStale());
        QVERIFY(!PartOf<QLabel>(ResultsOf(m_window), "staleNote")->isVisibleTo(ResultsOf(m_window)));
        for (int i = 0; i < 40 && !Live().Settled(); ++i)
            AdvanceModel(5.0);
        QVERIFY(Live().Settled());
        const QString settled = LiveStatusLabel()->text();
        QVERIFY2(settled.startsWith(QStringLiteral("Установилось за ")), qPrintable(settled));
        const double shown = settled.section(QLatin1Char(' '), 2, 2).toDouble();
        QVERIFY2(std::abs(shown - Live().SettlingDuration()) <= 0.05, qPrintable(settled));
        AdvanceModel(10.0);
        const std::size_t taken = Controller().Recorded().All().size();
        QTest::keyClick(m_window, Qt::Key_Insert);
        QCOMPARE(Controller().Recorded().All().size(), taken + 1);
        const LivePoint& point = Controller().Recorded().All().back();
        QCOMPARE(point.frequency, w);
        QVERIFY(point.settled);
        Parameters atW = entered;
        atW.driveFrequency = w;
        const double theory = SteadyAmplitude(atW, w);
        QVERIFY2(std::abs(point.amplitude - theory) <= 0.01 * theory,
                 qPrintable(QStringLiteral("ω = %1: A = %2, theory %3").arg(w).arg(point.amplitude).arg(theory)));
    }
    QCOMPARE(changes.count(), 3);
    QCOMPARE(Controller().Recorded().All().size(), std::size_t(3));
    QVERIFY(m_messages.isEmpty());

    // Taken too early: kept, marked, and the student is told.
    const double fast = MoveKnobTo(800);
    AdvanceModel(12.0);
    QVERIFY(!Live().Settled());
    QTest::keyClick(m_window, Qt::Key_Insert);
    QCOMPARE(Controller().Recorded().All().size(), std::size_t(4));
    QCOMPARE(Controller().Recorded().All().back().frequency, fast);
    QVERIFY(!Controller().Recorded().All().back().settled);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QStringLiteral("не установились")), qPrintable(m_messages[0]));
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("experiment_after_change"));

    // Stopped, the last window stays on the panes and the points stay kept.
    QVERIFY(Trigger(A().stop));
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(!Controller().IsLive() && Controller().ShowsExperiment());
    QVERIFY(!A().recordPoint->isEnabled() && A().experiment->isEnabled());
    for (QLineEdit* field : form->Fields())
        QVERIFY(field->isEnabled());
    QCOMPARE(Controller().Recorded().All().size(), std::size_t(4));
    CheckTableMarkersAndExportAgree();
    // Another system is another bench: its points start afresh.
    QVERIFY(Trigger(A().system[2]));
    QVERIFY(Controller().Recorded().Empty() && !Controller().Live());
}

void ExperimentWindowTest::pausedScrubberReachesBackOverTheHistory()
{
    StartExperiment(4);
    AdvanceModel(100.0);
    const int runningFrames = Controller().Result()->FrameCount();
    QVERIFY(Trigger(A().pause));
    QVERIFY(Controller().IsPaused() && Controller().IsLive());
    // Paused, the run shown is the whole history: at least a minute.
    const RunResult& history = *Controller().Result();
    const double first = history.load[0].first;
    const double last = history.load[static_cast<std::size_t>(history.load.Count() - 1)].first;
    QVERIFY2(last - first >= kLiveHistorySeconds, qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));
    QVERIFY(history.FrameCount() > runningFrames);
    QSlider* scrubber = ScrubberOf(m_window)->Slider();
    QVERIFY(scrubber->isEnabled());
    QCOMPARE(scrubber->maximum(), history.FrameCount() - 1);
    scrubber->setValue(0);
    QTRY_COMPARE(Controller().FrameIndex(), 0);
    QVERIFY(Trigger(A().frameForward));
    QTRY_COMPARE(Controller().FrameIndex(), 1);
    // Nothing moves while paused, however long the clock runs.
    m_pace->Advance(2000ms);
    QTest::qWait(100);
    QCOMPARE(Live().Time(), last);

    QVERIFY(Trigger(A().pause));
    QVERIFY(!Controller().IsPaused());
    QCOMPARE(Controller().FrameIndex(), Controller().Result()->FrameCount() - 1);
    AdvanceModel(5.0);
    QVERIFY(Live().Time() >= last + 5.0);
}

void ExperimentWindowTest::refusedValueChangesNothing()
{
    StartExperiment(4);
    AdvanceModel(5.0);
    ParameterForm* form = FormOf(m_window);
    QLineEdit* friction = form->Field(&Parameters::friction);
    const Parameters before = Controller().CurrentParameters();
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("-1")}) {
        m_messages.clear();
        friction->setFocus();
        friction->selectAll();
        QTest::keyClicks(friction, typed);
        QTest::keyClick(friction, Qt::Key_Return);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(Live().Changes().empty());
        QVERIFY(Controller().CurrentParameters() == before);
        QCOMPARE(friction->text().toDouble(), before.friction);
        QVERIFY(Controller().IsLive());
    }
    m_messages.clear();
    friction->selectAll();
    QTest::keyClicks(friction, QStringLiteral("0.1"));
    QTest::keyClick(friction, Qt::Key_Return);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(Live().Changes().size(), std::size_t(1));
    QCOMPARE(Live().CurrentParameters().friction, 0.1);
}

void ExperimentWindowTest::freeSwingNeverSettles()
{
    // A free load has no drive to record against; an undamped driven one
    // never settles, and says so.
    StartExperiment(1);
    QCOMPARE(LiveStatusLabel()->text(), QStringLiteral("Без трения колебания не установятся"));
    QVERIFY(LiveStatusLabel()->isVisible());
    QVERIFY(!A().recordPoint->isEnabled());
    AdvanceModel(10.0);
    QVERIFY(Trigger(A().stop));

    StartExperiment(3);
    QCOMPARE(LiveStatusLabel()->text(), QStringLiteral("Без трения колебания не установятся"));
    AdvanceModel(200.0);
    QTest::keyClick(m_window, Qt::Key_Insert);
    QCOMPARE(Controller().Recorded().All().size(), std::size_t(1));
    QVERIFY(!Controller().Recorded().All()[0].settled);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QStringLiteral("не установились")), qPrintable(m_messages[0]));
}

// The resident memory of this process.
long RssKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// An hour of model time at ×4 in the window, a knob turned and a point taken
// every minute: the history, the windows and the panes hold as much after
// the hour as after its first minute.
void ExperimentWindowTest::anHourAtX4KeepsTheMemoryFlat()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's quarantine grows the memory by design");
#endif
    QVERIFY(Trigger(A().system[3]));
    QVERIFY(Trigger(A().step[1]));
    QVERIFY(Trigger(A().speed[4]));
    QVERIFY(Trigger(A().experiment));
    long afterMinute = -1;
    long largest = 0;
    int minute = 0;
    while (Live().Time() < 3600.0) {
        const double before = Live().Time();
        m_pace->Advance(250ms);
        QTRY_VERIFY_WITH_TIMEOUT(Live().Time() > before, kTimeoutMs);
        if (Live().Time() < 60.0 * (minute + 1))
            continue;
        ++minute;
        // The command itself: a key needs the window active, which a
        // minute-long run on a shared display may not keep.
        QVERIFY(Trigger(A().recordPoint));
        MoveKnobTo(300 + (minute % 7) * 50);
        if (minute == 1)
            afterMinute = RssKiB();
        largest = std::max(largest, RssKiB());
    }
    QVERIFY(afterMinute > 0);
    qInfo("resident after the first minute %ld KiB, at most %ld KiB over the hour", afterMinute, largest);
    QVERIFY2(largest - afterMinute <= 5 * 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(largest - afterMinute)));
    QCOMPARE(Controller().Recorded().All().size(), std::size_t(minute));
}

QTEST_MAIN(ExperimentWindowTest)
#include "experiment_window_test.moc"
