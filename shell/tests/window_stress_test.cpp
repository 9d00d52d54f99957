// A seeded stress run of the real main window: thousands of commands and
// edits as a student makes them, each answered within a limit, the form, the
// command states and the three panes agreeing with the run after every one,
// the memory not growing; and windows closed while a playback or a sweep is
// still under way. RESOTRON_STRESS_SEED and RESOTRON_STRESS_COMMANDS set the
// seed and the length; a failure names both, with the commands before it.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unistd.h>

#include "core/mean_power.h"
#include "core/frequency_response.h"
#include "core/frequency_sweep.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "forms/parameter_form.h"
#include "forms/sweep_dialog.h"
#include "session/stale_run.h"
#include "shell/sweep_commands.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/stress_commands.h"
#include "shell/tests/window_parts.h"
#include "shell/time_bar.h"
#include "shell/total_time_dialog.h"

using namespace resotron;

#if defined(__SANITIZE_ADDRESS__)
#define STRESS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STRESS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define STRESS_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define STRESS_TSAN 1
#endif
#endif

namespace {

#if defined(STRESS_ASAN)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#if defined(STRESS_ASAN) || defined(STRESS_TSAN)
// Sanitizers slow everything down 3–15 times.
constexpr qint64 kAnswerLimitMs = 10000;
#else
constexpr qint64 kAnswerLimitMs = 1000;
#endif

// A command that has not returned after this long never will: the process
// ends, naming it, rather than meet ctest's timeout without a word.
constexpr qint64 kDeadlockMs = 30 * kAnswerLimitMs;

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultCommands = 5000;
constexpr int kCloses = 100;
// The lowest RSS of the last quarter may exceed that of the first measured
// one by this much. The lowest, not the highest: a leak raises both, but the
// highest also rises whenever the largest state the commands can reach (an
// experiment of 400 s at the finest step with its whole-history window, a
// pin of such a run) first comes in a later quarter, and the software GL
// driver keeps every shader it compiles in maps of its own. Under heaptrack
// the same commands leave 0.3 MB unfreed at the end while the highest RSS
// rises by 30 to 50 MB from the first quarter to the last. That an
// experiment itself keeps its memory flat is the experiment suite's check.
constexpr long kRssMarginKiB = 40 * 1024;
// The commands printed before a failure.
constexpr std::size_t kHistory = 40;

std::uint64_t SeedFromEnvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("RESOTRON_STRESS_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int CommandCountFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("RESOTRON_STRESS_COMMANDS", &ok);
    return ok && count > 0 ? count : kDefaultCommands;
}

// The resident set of this process.
long RssKiB()
{
    // The memory still in use, not freed blocks the allocator keeps: a
    // report's page-sized images come and go and would read as growth.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QString CommandText(const StressCommand& c)
{
    QString text = QString::fromLatin1(StressKindName(c.kind));
    if (c.action)
        text += QStringLiteral(" %1").arg(QString::fromLatin1(c.action));
    if (c.kind == StressKind::Resize)
        text += QStringLiteral(" %1x%2").arg(c.number).arg(c.number2);
    else if (c.kind != StressKind::System && c.number != 0)
        text += QStringLiteral(" n=%1").arg(c.number);
    if (!c.texts.isEmpty())
        text += QStringLiteral(" [%1]").arg(c.texts.join(QStringLiteral("|")));
    if (c.kind == StressKind::Sweep || c.kind == StressKind::TotalTimeOther)
        text += c.accept ? QStringLiteral(" OK") : QStringLiteral(" Cancel");
    return text;
}

bool SamePoint(const SeriesPoint& a, const SeriesPoint& b) { return a.first == b.first && a.second == b.second; }

// Answers the modal dialog a command opens, once; the command must not
// return with it still open.
class DialogAnswer {
public:
    DialogAnswer()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !m_act)
                return;
            m_timer.stop();
            const auto act = std::exchange(m_act, {});
            act(modal);
        });
    }
    void Arm(std::function<void(QWidget*)> act)
    {
        m_act = std::move(act);
        m_timer.start();
    }
    void Disarm()
    {
        m_timer.stop();
        m_act = {};
    }

private:
    QTimer m_timer;
    std::function<void(QWidget*)> m_act;
};

// Watches the command under way from a thread of its own.
class HangWatchdog {
public:
    void Begin(const QString& what)
    {
        const std::lock_guard lock(m_mutex);
        m_what = what.toStdString();
        m_since = std::chrono::steady_clock::now();
        m_busy = true;
    }
    void End()
    {
        const std::lock_guard lock(m_mutex);
        m_busy = false;
    }

private:
    void Watch(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested()) {
            m_wake.wait_for(lock, stop, std::chrono::milliseconds(200), [] { return false; });
            if (m_busy && std::chrono::steady_clock::now() - m_since > std::chrono::milliseconds(kDeadlockMs)) {
                std::fprintf(stderr, "HANG: %s has not returned after %lld ms\n", m_what.c_str(),
                             static_cast<long long>(kDeadlockMs));
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    bool m_busy = false;
    // Last: stopped and joined before the rest goes.
    std::jthread m_thread{[this](std::stop_token stop) { Watch(stop); }};
};

} // namespace

class WindowStressTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Application> m_app;
    QPointer<MainWindow> m_window;
    QStringList m_messages;
    DialogAnswer m_answer;
    HangWatchdog m_watchdog;

    // What the 3D pane was last handed: the image of a frame of the current
    // run, or white. Not current while a new run's first frame is on its way.
    QImage m_pendingImage;
    QImage m_sceneImage;
    // The form's first instant, drawn while no run with motion is shown.
    QImage m_previewImage;
    int m_sceneFrame = -1;
    bool m_sceneCurrent = true;
    // A problem found while a dialog was being answered.
    QString m_dialogProblem;
    QTemporaryDir m_reports;

    // The figures of the summary.
    std::uint64_t m_seed = kDefaultSeed;
    int m_commandsRun = 0;
    std::map<StressKind, int> m_perKind;
    // After how many commands the run was playing, paused, or idle.
    std::map<RunState, int> m_states;
    QString m_slowest;
    qint64 m_slowestMs = -1;
    long m_rssStart = 0;
    long m_rssPeak = 0;
    long m_rssEnd = 0;
    int m_closesDuringPlayback = 0;
    int m_closesDuringSweep = 0;

    RunController& Controller() const { return m_app->Controller(); }

    bool StartWindow()
    {
        m_window = StartFreshWindow(m_app, m_messages);
        if (!m_window)
            return false;
        m_pendingImage = m_sceneImage = m_previewImage = QImage();
        m_sceneFrame = -1;
        m_sceneCurrent = true;
        RunController& c = Controller();
        connect(&c, &RunController::frameRendered, m_window, [this](const QImage& image) {
            const std::shared_ptr<const RunResult>& run = Controller().Result();
            // An experiment's scene comes after the frame it shows, and the
            // pane takes it as it comes.
            if (Controller().ShowsExperiment()) {
                m_sceneImage = image;
                m_sceneCurrent = true;
            } else if (run && !run->load.Empty()) {
                m_pendingImage = image;
            } else {
                m_previewImage = image;
            }
        });
        connect(&c, &RunController::frameChanged, m_window, [this](int frame) {
            m_sceneFrame = frame;
            if (Controller().ShowsExperiment())
                return;
            m_sceneImage = std::exchange(m_pendingImage, QImage());
            m_sceneCurrent = true;
        });
        connect(&c, &RunController::resultChanged, m_window, [this] {
            const std::shared_ptr<const RunResult>& run = Controller().Result();
            // A run without motion whitens the pane; a new one keeps the old
            // image until its own first frame comes.
            if (!run || run->load.Empty()) {
                m_sceneImage = m_previewImage = QImage();
                m_sceneFrame = -1;
                m_sceneCurrent = true;
            } else {
                m_sceneCurrent = false;
            }
        });
        return QTest::qWaitForWindowExposed(m_window);
    }

    // The command as a click on its menu item or button does it.
    void Trigger(QAction* action) { action->trigger(); }
    void Trigger(const char* name) { Trigger(A().findChild<QAction*>(QString::fromLatin1(name))); }
    Actions& A() const { return m_app->Commands(); }

    // Runs what is due until a pass finds nothing to do.
    static void ProcessUntilIdle(const QElapsedTimer& clock, qint64 limitMs)
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        do {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } while (dispatcher->processEvents(QEventLoop::AllEvents) && clock.elapsed() <= limitMs);
    }

    // Idle, and every pane shows what the controller says; false when the
    // limit ran out first.
    bool Settle(const QElapsedTimer& clock, qint64 limitMs)
    {
        for (;;) {
            ProcessUntilIdle(clock, limitMs);
            if (PanesProblem().isEmpty() || clock.elapsed() > limitMs)
                return clock.elapsed() <= limitMs;
            // A frame asked of the worker is still on its way.
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    QLineEdit* FieldAt(int number) const
    {
        ParameterForm* form = FormOf(m_window);
        if (!form || form->Fields().empty())
            return nullptr;
        return form->Fields()[static_cast<std::size_t>(number) % form->Fields().size()];
    }

    QLineEdit* DriveFrequencyField() const
    {
        ParameterForm* form = FormOf(m_window);
        const FieldRule* rule = form ? DriveFrequencyRule(form->System()) : nullptr;
        return rule ? form->Field(rule->member) : nullptr;
    }

    // A student types only into a field that takes input.
    static bool Editable(const QWidget* widget) { return widget && widget->isEnabled() && widget->isVisible(); }

    void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar ch : text) {
            // QTest names keys by Latin-1 characters only; others come as text.
            if (ch.unicode() < 0x80) {
                QTest::keyClick(field, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }

    void AnswerTotalTime(const StressCommand& c)
    {
        m_answer.Arm([this, c](QWidget* modal) {
            auto* dialog = qobject_cast<TotalTimeDialog*>(modal);
            if (!dialog) {
                m_dialogProblem = QStringLiteral("a %1 instead of the total-time dialog")
                                      .arg(QString::fromLatin1(modal->metaObject()->className()));
                modal->close();
                return;
            }
            dialog->Slider()->setValue(c.number);
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
    }

    void AnswerSweep(const StressCommand& c)
    {
        m_answer.Arm([this, c](QWidget* modal) {
            auto* dialog = qobject_cast<SweepDialog*>(modal);
            if (!dialog) {
                m_dialogProblem = QStringLiteral("a %1 instead of the sweep dialog")
                                      .arg(QString::fromLatin1(modal->metaObject()->className()));
                modal->close();
                return;
            }
            dialog->FromField()->setText(c.texts[0]);
            dialog->ToField()->setText(c.texts[1]);
            dialog->CountField()->setText(c.texts[2]);
            if (!c.accept) {
                dialog->reject();
                return;
            }
            const qsizetype messages = m_messages.size();
            dialog->accept();
            if (dialog->isVisible()) {
                // A refused range: one message, and the dialog waits for another.
                if (m_messages.size() != messages + 1)
                    m_dialogProblem = QStringLiteral("a refused range gave %1 messages").arg(m_messages.size() - messages);
                dialog->reject();
            } else if (m_messages.size() != messages) {
                m_dialogProblem = QStringLiteral("an accepted range gave a message: %1").arg(m_messages.last());
            }
        });
    }

    // The report's file is chosen only for a run that matches the form; a
    // run the form has moved away from asks for a new one; no run, no report.
    void ReportWith(const StressCommand& c)
    {
        const bool enabled = A().report->isEnabled();
        const bool stale = !StaleRunNote(Controller()).isEmpty();
        const QString path = m_reports.filePath(QStringLiteral("report.pdf"));
        QFile::remove(path);
        bool asked = false;
        FilesOf(m_window)->SetFileChooser([&](const FileRequest&) {
            asked = true;
            return FileChoice{c.accept ? path : QString(), {}};
        });
        const qsizetype messages = m_messages.size();
        Trigger(c.action);
        const qsizetype said = m_messages.size() - messages;
        const qint64 written = QFileInfo(path).size();
        if (!enabled && (asked || said != 0))
            m_dialogProblem = QStringLiteral("a disabled report asked for a file or said something");
        else if (enabled && stale && (asked || said != 1))
            m_dialogProblem = QStringLiteral("a report of a run the form has left asked for a file or said %1 things")
                                  .arg(said);
        else if (enabled && !stale && (!asked || said != 0 || (c.accept ? written <= 0 : QFile::exists(path))))
            m_dialogProblem = QStringLiteral("a report of a current run: asked=%1, messages=%2, %3 bytes written")
                                  .arg(asked)
                                  .arg(said)
                                  .arg(written);
    }

    void Apply(const StressCommand& c)
    {
        switch (c.kind) {
        case StressKind::Report:
            ReportWith(c);
            break;
        case StressKind::TotalTimeOther:
            AnswerTotalTime(c);
            Trigger(c.action);
            break;
        case StressKind::Sweep:
            AnswerSweep(c);
            Trigger(c.action);
            break;
        case StressKind::Scrub: {
            QSlider* slider = ScrubberOf(m_window)->Slider();
            if (Editable(slider))
                slider->setValue(slider->minimum() + (slider->maximum() - slider->minimum()) * c.number / 1000);
            break;
        }
        case StressKind::SweepCancel:
            if (QPushButton* cancel = SweepCancelOf(m_window); cancel->isVisible())
                cancel->click();
            break;
        case StressKind::Resize:
            m_window->resize(c.number, c.number2);
            break;
        case StressKind::TypeText:
            if (QLineEdit* field = FieldAt(c.number); Editable(field))
                Type(field, c.texts[0]);
            break;
        case StressKind::DriveFrequencyText:
            if (QLineEdit* field = DriveFrequencyField(); Editable(field))
                Type(field, c.texts[0]);
            break;
        case StressKind::DriveFrequencySlider: {
            QSlider* slider = FormOf(m_window) ? FormOf(m_window)->FrequencySlider() : nullptr;
            if (Editable(slider))
                slider->setValue(c.number);
            break;
        }
        case StressKind::Enter:
            if (QLineEdit* field = FieldAt(c.number); Editable(field)) {
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
            }
            break;
        default:
            Trigger(c.action);
            break;
        }
        m_answer.Disarm();
    }

    // The form is locked exactly while a playback is under way, running or
    // paused; an experiment leaves its live values and the slider open.
    QString FormProblem() const
    {
        const bool playing = Controller().IsPlaying();
        const bool live = Controller().IsLive();
        ParameterForm* form = FormOf(m_window);
        if (!form)
            return Controller().State() == RunState::NoSystem ? QString() : QStringLiteral("no form for the system");
        if (form->InputsLocked() != playing)
            return QStringLiteral("the form's lock is %1 while playing is %2").arg(form->InputsLocked()).arg(playing);
        for (const FieldRule& rule : FormFields(form->System())) {
            const QLineEdit* field = form->Field(rule.member);
            const bool open = !playing || (live && IsLiveParameter(rule.member));
            if (field->isEnabled() != open)
                return QStringLiteral("the field %1 is %2 while playing is %3, live %4")
                    .arg(field->objectName())
                    .arg(field->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                    .arg(playing)
                    .arg(live);
        }
        if (const QSlider* slider = form->FrequencySlider(); slider && slider->isEnabled() != (!playing || live))
            return QStringLiteral("the ω slider is enabled=%1 while playing is %2").arg(slider->isEnabled()).arg(playing);
        return {};
    }

    // What the menus and buttons show against the run's state.
    QString CommandStatesProblem() const
    {
        const RunController& c = Controller();
        const bool playing = c.IsPlaying();
        const bool idle = c.State() == RunState::Idle;
        QString problem;
        const auto expect = [&](const QAction* action, bool enabled, std::optional<bool> checked = std::nullopt) {
            if (problem.isEmpty() && action->isEnabled() != enabled)
                problem = QStringLiteral("command %1 enabled=%2, expected %3")
                              .arg(action->objectName())
                              .arg(action->isEnabled())
                              .arg(enabled);
            if (problem.isEmpty() && checked && action->isChecked() != *checked)
                problem = QStringLiteral("command %1 checked=%2, expected %3")
                              .arg(action->objectName())
                              .arg(action->isChecked())
                              .arg(*checked);
        };
        expect(A().start, idle);
        expect(A().experiment, idle && FormOf(m_window));
        expect(A().recordPoint, c.IsLive() && Describe(c.Settings().system).driven);
        expect(A().report, c.Result() != nullptr);
        expect(A().print, c.Result() != nullptr);
        expect(A().defaults, c.Settings().system != SystemType::None && !playing);
        expect(A().stop, playing);
        expect(A().pause, playing, c.IsPaused());
        expect(A().frameBack, c.IsPaused());
        expect(A().frameForward, c.IsPaused());
        const std::pair<QAction*, SystemType> systems[] = {{A().system[0], SystemType::Free},
                                                      {A().system[1], SystemType::Damped},
                                                      {A().system[2], SystemType::Driven},
                                                      {A().system[3], SystemType::DrivenDamped},
                                                      {A().system[4], SystemType::DynamicDamper}};
        for (const auto& [id, system] : systems)
            expect(id, !playing, c.Settings().system == system);
        const std::pair<QAction*, double> steps[] = {{A().step[0], 0.01}, {A().step[1], 0.05}, {A().step[2], 0.1}};
        for (const auto& [id, step] : steps)
            expect(id, !playing, playing ? std::nullopt : std::optional(c.Settings().step == step));
        expect(A().totalTimeButton, !playing);
        expect(A().totalTimeOther, !playing);
        for (QAction* id : A().diagram) {
            const auto kind = static_cast<DiagramKind>(id->data().toInt());
            if (!idle)
                expect(id, false);
            else
                expect(id, c.OffersDiagram(kind), c.OffersDiagram(kind) && c.Settings().diagram == kind);
        }
        expect(A().sweep, idle && CanSweep(c.Settings().system) && !c.Sweep().IsRunning());
        expect(A().pin, !c.ShowsExperiment() && c.Pins().CanPin(c.Result()));
        expect(A().clearPins, !c.Pins().All().empty());
        const std::pair<QAction*, PlaybackSpeed> speeds[] = {
            {A().speed[0], PlaybackSpeed::Quarter}, {A().speed[1], PlaybackSpeed::Half},
            {A().speed[2], PlaybackSpeed::Times1},   {A().speed[3], PlaybackSpeed::Times2},
            {A().speed[4], PlaybackSpeed::Times4},   {A().speed[5], PlaybackSpeed::RealTime}};
        for (const auto& [id, speed] : speeds)
            expect(id, true, c.Speed() == speed);
        const std::pair<QAction*, const QWidget*> bars[] = {
            {A().showMenuBar, MenuBarBarOf(m_window)}, {A().showToolBar, ToolBarOf(m_window)},
            {A().showStyleBar, StyleBarOf(m_window)},  {A().showStatusBar, m_window->statusBar()},
            {A().showTimeBar, ScrubberOf(m_window)}};
        for (const auto& [id, bar] : bars)
            expect(id, true, !bar->isHidden());
        // The results: in their dock or in a tab beside the scene, never both.
        const bool docked = !ResultsDockOf(m_window)->isHidden();
        const bool tabbed = SceneTabsOf(m_window)->indexOf(ResultsOf(m_window)) >= 0;
        if (docked && tabbed && problem.isEmpty())
            problem = QStringLiteral("the results are both in their dock and in a tab");
        expect(A().showResults, true, docked || tabbed);
        return problem;
    }

    // The scene, the oscillogram, the diagram and the time scrubber show the
    // controller's run at its frame.
    QString PanesProblem() const
    {
        const RunController& c = Controller();
        const std::shared_ptr<const RunResult>& run = c.Result();
        const int frame = c.FrameIndex();
        const int frames = run ? run->FrameCount() : 0;

        // The scene: the image of that frame, or white without motion.
        if (frames > 0 && (!m_sceneCurrent || m_sceneFrame != frame))
            return QStringLiteral("the scene shows frame %1 (%2), the controller %3")
                .arg(m_sceneFrame)
                .arg(m_sceneCurrent ? QStringLiteral("this run") : QStringLiteral("an earlier run"))
                .arg(frame);
        SceneView* scene = SceneOf(m_window);
        QImage expected(scene->size() * scene->devicePixelRatio(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(scene->devicePixelRatio());
        expected.fill(Qt::white);
        const QImage& shown = frames > 0 ? m_sceneImage : m_previewImage;
        QPainter painter(&expected);
        if (!shown.isNull()) {
            const QSize size = shown.deviceIndependentSize().toSize();
            painter.drawImage(QPoint((scene->width() - size.width()) / 2, (scene->height() - size.height()) / 2),
                              shown);
        }
        // A run the form has moved away from stays, veiled.
        if (run) {
            const QString stale = StaleRunNote(c);
            if (!stale.isEmpty())
                PaintStaleVeil(painter, scene->rect(), scene->rect(), stale);
        }
        painter.end();
        if (OnScreen(scene) != expected)
            return QStringLiteral("the 3D pane does not show the image of frame %1").arg(frame);

        // The scrubber.
        const QSlider* slider = ScrubberOf(m_window)->Slider();
        const int shownOnBar = frames > 0 && frame >= 0 && frame < frames ? frame : 0;
        if (slider->value() != shownOnBar)
            return QStringLiteral("the time scrubber is at %1, the frame %2").arg(slider->value()).arg(frame);
        if (slider->isEnabled() != (frames > 0 && c.State() != RunState::Playing))
            return QStringLiteral("the time scrubber is enabled=%1").arg(slider->isEnabled());

        // The oscillogram: its load curve ends at the frame's point of this run.
        const OscillogramView* oscillogram = OscillogramPane(*m_window);
        const QRect plotFrame = oscillogram->GetPlot().Frame();
        if (!run || run->load.Count() < 2) {
            if (oscillogram->ReadoutAt(plotFrame.center()))
                return QStringLiteral("the oscillogram shows curves without a run's motion");
        } else {
            const auto readout = oscillogram->ReadoutAt(QPoint(plotFrame.right(), plotFrame.center().y()));
            const int last = std::clamp(frame, 0, run->load.Count() - 1);
            const auto i = static_cast<std::size_t>(last);
            if (!readout || readout->lines.empty() || readout->lines[0].point.curve != 0)
                return QStringLiteral("the oscillogram shows no load curve");
            const NearestPoint& end = readout->lines[0].point;
            if (end.index != last || !SamePoint(end.value, run->load[i]))
                return QStringLiteral("the oscillogram's load ends at point %1 (%2, %3), the frame is %4 (%5, %6)")
                    .arg(end.index)
                    .arg(end.value.first)
                    .arg(end.value.second)
                    .arg(last)
                    .arg(run->load[i].first)
                    .arg(run->load[i].second);
        }

        // The diagram: the phase portrait up to the frame, or the
        // characteristic of the form's values, with or without a run.
        const DiagramView* diagram = DiagramPane(*m_window);
        const Plot& plot = diagram->GetPlot();
        const SystemDescription& system = Describe(c.Settings().system);
        const DiagramKind chosen = c.Settings().diagram;
        if (chosen == DiagramKind::Energy || chosen == DiagramKind::Power)
            return EnergyOrPowerProblem(run.get(), c.Preview().get(), system, frame);
        const RunResult* source = IsCharacteristic(chosen) ? c.Preview().get() : run.get();
        const Series* series =
            source && source->system == system.type ? &source->Diagram(c.Settings().diagram) : nullptr;
        if (!series || series->Count() < 2) {
            if (diagram->ReadoutAt(plot.Frame().center()))
                return QStringLiteral("the diagram shows curves without a run or a system");
            return {};
        }
        if (plot.Style() == PlotStyle::PhasePortrait) {
            const auto i = static_cast<std::size_t>(std::clamp(frame, 0, series->Count() - 1));
            const QPoint tip = plot.ToPixel((*series)[i].first, (*series)[i].second);
            if (!plot.Frame().contains(tip))
                return {};
            const auto readout = diagram->ReadoutAt(tip);
            if (!readout || readout->lines.empty())
                return QStringLiteral("the phase portrait shows nothing at frame %1").arg(frame);
            const Readout::Line& nearest = readout->lines[0];
            if ((nearest.pixel - tip).manhattanLength() > 2 || nearest.point.index > static_cast<int>(i))
                return QStringLiteral("the phase portrait does not reach frame %1 (nearest point %2)")
                    .arg(frame)
                    .arg(nearest.point.index);
            return {};
        }
        const auto readout = diagram->ReadoutAt(plot.Frame().center());
        if (!readout || readout->lines.empty())
            return QStringLiteral("the diagram shows no characteristic");
        const NearestPoint& point = readout->lines[0].point;
        // A curve against ω may be drawn on more frequencies than the run
        // keeps (spanned to the amplitude response's range, continued to the
        // drive): its points lie on the run's characteristic all the same.
        const DiagramKind kind = c.Settings().diagram;
        if (plot.Style() == PlotStyle::Characteristic) {
            const SeriesPoint expected = CharacteristicAt(source->oscillator, kind, point.value.first);
            if (!(std::abs(point.value.second - expected.second) <= 1e-9 * std::max(1.0, std::abs(expected.second))))
                return QStringLiteral("the diagram's characteristic is not the form's: %1 at ω = %2, the form's %3")
                    .arg(point.value.second)
                    .arg(point.value.first)
                    .arg(expected.second);
            return {};
        }
        if (point.index < series->Count() && !SamePoint(point.value, (*series)[static_cast<std::size_t>(point.index)]))
            return QStringLiteral("the diagram's characteristic is not the form's");
        return {};
    }

    // The energy grows with the run's frames; the power is the form's
    // theory, the load's share first on the damper's plot.
    QString EnergyOrPowerProblem(const RunResult* run, const RunResult* preview, const SystemDescription& system,
                                 int frame) const
    {
        const DiagramView* diagram = DiagramPane(*m_window);
        const Plot& plot = diagram->GetPlot();
        const auto readout = diagram->ReadoutAt(plot.Frame().center());
        if (Controller().Settings().diagram == DiagramKind::Energy) {
            const bool motion = run && run->system == system.type && run->load.Count() >= 2;
            if (!motion && readout)
                return QStringLiteral("the energy shows curves without a run");
            if (motion && readout && !readout->lines.empty() && readout->lines[0].point.index > std::max(frame, 0))
                return QStringLiteral("the energy runs past frame %1").arg(frame);
            return {};
        }
        if (!preview || preview->system != system.type)
            return {};
        if (!readout || readout->lines.empty())
            return QStringLiteral("the power shows no curve");
        const NearestPoint& point = readout->lines[0].point;
        const PowerPoint expected = MeanPowerAt(preview->oscillator, point.value.first);
        const double value = system.scene == SceneKind::Damper ? expected.loadFriction : expected.drive;
        if (!(std::abs(point.value.second - value) <= 1e-9 * std::max(1.0, std::abs(value))))
            return QStringLiteral("the power is not the form's: %1 at ω = %2, the form's %3")
                .arg(point.value.second)
                .arg(point.value.first)
                .arg(value);
        return {};
    }

    QString Problem() const
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            return QStringLiteral("a %1 was left open").arg(QString::fromLatin1(modal->metaObject()->className()));
        if (!m_dialogProblem.isEmpty())
            return m_dialogProblem;
        QString problem = FormProblem();
        if (problem.isEmpty())
            problem = CommandStatesProblem();
        if (problem.isEmpty())
            problem = PanesProblem();
        return problem;
    }

    QString FailureText(const QString& what, int step, const std::deque<QString>& history) const
    {
        return QStringLiteral("%1\nseed %2, step %3; the commands up to it (oldest first):\n  %4")
            .arg(what)
            .arg(m_seed)
            .arg(step)
            .arg(QStringList(history.begin(), history.end()).join(QStringLiteral("\n  ")));
    }

    // Opens a fresh window, lets `begin` set something under way that
    // `underWay` confirms, and closes the window as the user does; the window
    // and the application must go within the limit.
    void CloseWhileRunning(const char* what, const std::function<void(int)>& begin,
                           const std::function<bool()>& underWay, int& closes)
    {
        qint64 slowest = 0;
        for (int i = 0; i < kCloses; ++i) {
            QVERIFY(StartWindow());
            begin(i);
            QVERIFY2(underWay(), qPrintable(QStringLiteral("%1 was not under way at close %2").arg(what).arg(i)));
            QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
            m_watchdog.Begin(QStringLiteral("closing during %1 (close %2)").arg(QLatin1String(what)).arg(i));
            QElapsedTimer clock;
            clock.start();
            m_window->close();
            m_app.reset();
            const qint64 ms = clock.elapsed();
            m_watchdog.End();
            slowest = std::max(slowest, ms);
            QVERIFY2(!m_window, "the window outlived its application");
            QVERIFY2(ms <= kAnswerLimitMs,
                     qPrintable(QStringLiteral("closing during %1 took %2 ms (close %3)").arg(what).arg(ms).arg(i)));
            ++closes;
        }
        qInfo("closes during %s: %d, slowest %lld ms", what, closes, static_cast<long long>(slowest));
    }

private slots:
    void initTestCase() { m_seed = SeedFromEnvironment(); }

    void cleanup()
    {
        m_answer.Disarm();
        m_app.reset();
        SetMessageBoxObserver(nullptr);
        QFile::remove(TestSettingsFile());
    }

    void randomCommandsKeepTheWindowConsistent()
    {
        const int count = CommandCountFromEnvironment();
        qInfo("seed %llu (RESOTRON_STRESS_SEED), %d commands (RESOTRON_STRESS_COMMANDS)",
              static_cast<unsigned long long>(m_seed), count);
        QVERIFY(StartWindow());
        StressScript script(m_seed);
        std::deque<QString> history;
        const int warmUp = count / 10;
        std::vector<long> rss;
        rss.reserve(static_cast<std::size_t>(count));
        m_rssStart = RssKiB();
        for (int step = 0; step < count; ++step) {
            const StressCommand command = script.Next();
            const QString name = CommandText(command);
            history.push_back(name);
            if (history.size() > kHistory)
                history.pop_front();
            m_dialogProblem.clear();
            // Refused texts say so in messages; only one command's are kept.
            m_messages.clear();

            m_watchdog.Begin(QStringLiteral("%1 (seed %2, step %3)").arg(name).arg(m_seed).arg(step));
            QElapsedTimer clock;
            clock.start();
            Apply(command);
            const bool answered = Settle(clock, kAnswerLimitMs);
            const qint64 ms = clock.elapsed();
            m_watchdog.End();
            if (ms > m_slowestMs) {
                m_slowestMs = ms;
                m_slowest = QStringLiteral("%1 at step %2").arg(name).arg(step);
            }
            ++m_commandsRun;
            ++m_perKind[command.kind];
            ++m_states[Controller().State()];
            const QString problem = Problem();
            if (!problem.isEmpty()) {
                SaveTestImage(m_window->grab().toImage(), QStringLiteral("stress_failure.png"));
                QFAIL(qPrintable(FailureText(problem, step, history)));
            }
            if (!answered)
                QFAIL(qPrintable(FailureText(QStringLiteral("%1 took %2 ms").arg(name).arg(ms), step, history)));

            const long now = RssKiB();
            m_rssPeak = std::max(m_rssPeak, now);
            if (step >= warmUp)
                rss.push_back(now);
        }
        m_rssEnd = RssKiB();
        qInfo("states after the commands: playing %d, paused %d, idle %d, no system %d", m_states[RunState::Playing],
              m_states[RunState::Paused], m_states[RunState::Idle], m_states[RunState::NoSystem]);
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("stress_end.png"));

        // The peak of the last quarter against that of the first, after the warm-up.
        const std::size_t quarter = rss.size() / 4;
        QVERIFY(quarter > 0);
        long peaks[4];
        long floors[4];
        for (std::size_t q = 0; q < 4; ++q) {
            const auto from = rss.begin() + static_cast<std::ptrdiff_t>(q * quarter);
            const auto to = q == 3 ? rss.end() : from + static_cast<std::ptrdiff_t>(quarter);
            peaks[q] = *std::max_element(from, to);
            floors[q] = *std::min_element(from, to);
        }
        qInfo("RSS KiB: start %ld, lowest of the measured quarters %ld %ld %ld %ld, highest %ld %ld %ld %ld, end %ld "
              "(margin %ld)",
              m_rssStart, floors[0], floors[1], floors[2], floors[3], peaks[0], peaks[1], peaks[2], peaks[3], m_rssEnd,
              kRssMarginKiB);
        if (kAddressSanitizer)
            qInfo("AddressSanitizer's quarantine grows the RSS by design: not checked");
        else
            QVERIFY2(floors[3] <= floors[0] + kRssMarginKiB,
                     qPrintable(QStringLiteral("RSS grew from a lowest of %1 KiB to %2 KiB (seed %3)")
                                    .arg(floors[0])
                                    .arg(floors[3])
                                    .arg(m_seed)));
    }

    void closingDuringPlaybackEndsCleanly()
    {
        CloseWhileRunning(
            "playback",
            [this](int i) {
                Trigger(A().system[i % 5]);
                Trigger(A().totalTime[9]);
                Trigger(A().start);
                // Some frames on the way, and every third held on one.
                QTest::qWait(i % 4 * 10);
                if (i % 3 == 0)
                    Trigger(A().pause);
            },
            [this] { return Controller().IsPlaying(); }, m_closesDuringPlayback);
    }

    void closingDuringSweepEndsCleanly()
    {
        CloseWhileRunning(
            "sweep",
            [this](int i) {
                // The damper at the finest step: its runs are the longest.
                Trigger(A().system[4]);
                Trigger(A().step[0]);
                m_answer.Arm([](QWidget* modal) {
                    if (auto* dialog = qobject_cast<SweepDialog*>(modal)) {
                        dialog->FromField()->setText(QStringLiteral("0.1"));
                        dialog->ToField()->setText(QStringLiteral("50"));
                        dialog->CountField()->setText(QStringLiteral("200"));
                        dialog->accept();
                    } else {
                        modal->close();
                    }
                });
                Trigger(A().sweep);
                m_answer.Disarm();
                QTest::qWait(i % 4 * 10);
            },
            [this] { return Controller().Sweep().IsRunning(); }, m_closesDuringSweep);
    }

    void cleanupTestCase()
    {
        QStringList kinds;
        for (const auto& [kind, n] : m_perKind)
            kinds << QStringLiteral("%1=%2").arg(QString::fromLatin1(StressKindName(kind))).arg(n);
        qInfo("stress summary: seed %llu; commands %d (%s); slowest %s, %lld ms; RSS KiB start %ld, peak %ld, end %ld; "
              "closes during playback %d, during sweep %d",
              static_cast<unsigned long long>(m_seed), m_commandsRun, qPrintable(kinds.join(QLatin1Char(' '))),
              qPrintable(m_slowest), static_cast<long long>(m_slowestMs), m_rssStart, m_rssPeak, m_rssEnd,
              m_closesDuringPlayback, m_closesDuringSweep);
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
