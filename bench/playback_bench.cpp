// Playback timing in the program's real main window, driven through its
// commands (run under xvfb-run):
//  - a default run (T = 20 s, step 0.05 s) of each system: the wall time from
//    the start command to the end of the playback reaching the window,
//    against N frames × 10 ms;
//  - each speed choice: the whole playback of system 4 (T = 20 s) against its
//    goal, N frames × 10 ms / speed, or T for real time;
//  - scrubbing the largest run (system 4, T = 400 s, step 0.01 s, 40 001
//    frames) while paused: a seek until every pane has drawn the frame;
//  - the largest run: the time from the start command to its first frame
//    reaching the window.
// With RESOTRON_TEST_IMAGES set, the window is saved midway and at the end of
// each playback, for a person to compare the 3D pane with the plots. With
// --json=FILE the figures are also written to FILE as JSON, for
// bench/report.sh.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <sys/resource.h>

#include "forms/message_box.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "session/playback_pace.h"
#include "session/run_controller.h"
#include "shell/actions.h"
#include "shell/application.h"
#include "shell/pane_columns.h"
#include "shell/main_window.h"

using namespace resotron;

namespace {

constexpr int kLatencyRepeats = 5;

void SaveWindow(MainWindow& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        window.grab().save(QDir(dir).filePath(name + ".png"));
}

// Triggers a command that is available now.
bool Execute(QAction* action)
{
    if (action->isEnabled()) {
        action->trigger();
        return true;
    }
    std::fprintf(stderr, "command %s refused\n", qPrintable(action->objectName()));
    return false;
}

// The action of a preset total time.
QAction* TotalTime(Actions& actions, int seconds)
{
    for (QAction* action : actions.totalTime)
        if (action->data().toDouble() == seconds)
            return action;
    return actions.totalTimeOther;
}

// Runs the event loop until the controller emits `signal`.
template <typename Signal>
void WaitFor(RunController& controller, Signal signal)
{
    QEventLoop loop;
    QObject::connect(&controller, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

void WholePlayback(Application& program, int index, QJsonArray& figures)
{
    MainWindow& window = *program.Window();
    Actions& actions = program.Commands();
    RunController& controller = program.Controller();
    const int type = index + 1;
    if (!Execute(actions.system[index]) || !Execute(TotalTime(actions, 20)) || !Execute(actions.step[1]))
        return;
    QObject receiver;
    QElapsedTimer timer;
    double wall = 0;
    // The longest gap between two frames reaching the window.
    double lastArrival = 0;
    double longestGap = 0;
    QObject::connect(&controller, &RunController::runEnded, &receiver, [&] { wall = timer.nsecsElapsed() / 1e6; });
    QObject::connect(&controller, &RunController::frameChanged, &receiver, [&](int frame) {
        const double now = timer.nsecsElapsed() / 1e6;
        if (frame > 0)
            longestGap = std::max(longestGap, now - lastArrival);
        lastArrival = now;
        if (frame == controller.Result()->FrameCount() / 2)
            SaveWindow(window, QStringLiteral("playback_middle_type%1").arg(type));
    });
    timer.start();
    if (!Execute(actions.start))
        return;
    if (controller.IsPlaying())
        WaitFor(controller, &RunController::runEnded);
    QCoreApplication::processEvents();
    SaveWindow(window, QStringLiteral("playback_end_type%1").arg(type));
    const int frames = controller.Result()->FrameCount();
    const bool complete = controller.FrameIndex() == frames - 1;
    std::printf("type %d: %5d frames, playback %7.0f ms, ratio to N x 10 ms %.3f, longest gap %.1f ms%s\n", type,
                frames, wall, wall / (frames * 10.0), longestGap, complete ? "" : " (not played to the end)");
    figures.append(QJsonObject{{"system", type}, {"frames", frames}, {"ms", wall}, {"goal_ms", frames * 10.0},
                               {"longest_gap_ms", longestGap}, {"complete", complete}});
}

struct SpeedChoice {
    PlaybackSpeed speed;
    const char* name;
    double factor; // 0 for real time
};

constexpr SpeedChoice kSpeeds[] = {
    {PlaybackSpeed::Quarter, "x0.25", 0.25}, {PlaybackSpeed::Half, "x0.5", 0.5},
    {PlaybackSpeed::Times1, "x1", 1.0},      {PlaybackSpeed::Times2, "x2", 2.0},
    {PlaybackSpeed::Times4, "x4", 4.0},      {PlaybackSpeed::RealTime, "real time", 0.0},
};

// The whole playback at one speed: from the start command to the end
// reaching the window, against the goal.
void TimedPlayback(Application& program, const SpeedChoice& speed, QAction* step, const char* stepName,
                   QJsonArray& figures)
{
    Actions& actions = program.Commands();
    RunController& controller = program.Controller();
    if (!Execute(actions.system[3]) || !Execute(TotalTime(actions, 20)) || !Execute(step)
        || !Execute(actions.SpeedAction(speed.speed)))
        return;
    QObject receiver;
    QElapsedTimer timer;
    double wall = 0;
    int shown = 0;
    QObject::connect(&controller, &RunController::runEnded, &receiver, [&] { wall = timer.nsecsElapsed() / 1e6; });
    QObject::connect(&controller, &RunController::frameChanged, &receiver, [&] { ++shown; });
    timer.start();
    if (!Execute(actions.start))
        return;
    if (controller.IsPlaying())
        WaitFor(controller, &RunController::runEnded);
    const int frames = controller.Result()->FrameCount();
    const double goal = speed.factor > 0 ? frames * 10.0 / speed.factor : controller.Settings().totalTime * 1000.0;
    std::printf("speed %-9s step %s: %5d frames (%5d shown), playback %8.0f ms, goal %8.0f ms, off by %+5.1f %%\n",
                speed.name, stepName, frames, shown, wall, goal, 100.0 * (wall - goal) / goal);
    figures.append(QJsonObject{{"speed", speed.name}, {"step", stepName}, {"frames", frames}, {"shown", shown},
                               {"ms", wall}, {"goal_ms", goal}});
}

// Seeks across the largest run while paused, each until every pane has
// drawn the frame; forwards and backwards at random.
void ScrubCost(Application& program, QJsonObject& figures)
{
    MainWindow& window = *program.Window();
    Actions& actions = program.Commands();
    RunController& controller = program.Controller();
    if (!Execute(actions.system[3]) || !Execute(TotalTime(actions, 400)) || !Execute(actions.step[0])
        || !Execute(actions.start) || !Execute(actions.pause))
        return;
    QCoreApplication::processEvents();
    const int frames = controller.Result()->FrameCount();
    auto* splitter = window.findChild<PaneColumns*>(QStringLiteral("panes"));
    QWidget* panes[] = {splitter->Pane(0, 1), splitter->Pane(1, 0), splitter->Pane(1, 1)};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyFrame(0, frames - 1);
    std::vector<double> costs;
    for (int i = 0; i < 60; ++i) {
        const int frame = anyFrame(random);
        QElapsedTimer timer;
        timer.start();
        controller.Seek(frame);
        while (controller.FrameIndex() != frame && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        for (QWidget* pane : panes)
            pane->repaint();
        costs.push_back(timer.nsecsElapsed() / 1e6);
    }
    Execute(actions.stop);
    std::sort(costs.begin(), costs.end());
    std::printf("scrub, %d frames, %zu seeks: median %.1f ms, 90th percentile %.1f ms, worst %.1f ms\n", frames,
                costs.size(), costs[costs.size() / 2], costs[costs.size() * 9 / 10], costs.back());
    figures = QJsonObject{{"frames", frames},
                          {"seeks", static_cast<int>(costs.size())},
                          {"median_ms", costs[costs.size() / 2]},
                          {"p90_ms", costs[costs.size() * 9 / 10]},
                          {"worst_ms", costs.back()}};
}

// The CPU the whole process spent, every thread of it (the GL driver's own
// threads too), in seconds.
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core that a ×1 playback (system 4, T = 50 s, step 0.05,
// 10 s on the screen) and an experiment at ×1 (8 s) cost, with the window
// drawing every pane as the student sees it at `size`, on a screen that
// refreshes `refreshRate` times a second (1000: every frame drawn, as the
// program did before it drew no more than the screen shows).
QJsonObject CpuAtTimes1(Application& program, QSize size, double refreshRate)
{
    MainWindow& window = *program.Window();
    window.resize(size);
    QTest::qWait(300);
    Actions& actions = program.Commands();
    RunController& controller = program.Controller();
    controller.SetPace(std::make_shared<RealPace>(refreshRate));
    if (!Execute(actions.system[3]) || !Execute(TotalTime(actions, 50)) || !Execute(actions.step[1])
        || !Execute(actions.SpeedAction(PlaybackSpeed::Times1)))
        return {};
    int shown = 0;
    QObject receiver;
    QObject::connect(&controller, &RunController::frameRendered, &receiver, [&] { ++shown; });
    QElapsedTimer timer;
    const double cpuBefore = ProcessCpuSeconds();
    timer.start();
    if (!Execute(actions.start))
        return {};
    if (controller.IsPlaying())
        WaitFor(controller, &RunController::runEnded);
    const double playbackWall = timer.nsecsElapsed() / 1e9;
    const double playbackShare = (ProcessCpuSeconds() - cpuBefore) / playbackWall;
    const double playbackFps = shown / playbackWall;

    shown = 0;
    const double liveCpuBefore = ProcessCpuSeconds();
    timer.restart();
    if (!Execute(actions.experiment))
        return {};
    QTest::qWait(8000);
    const double liveWall = timer.nsecsElapsed() / 1e9;
    const double liveShare = (ProcessCpuSeconds() - liveCpuBefore) / liveWall;
    const double liveFps = shown / liveWall;
    Execute(actions.stop);
    QCoreApplication::processEvents();
    const QString windowSize = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
    std::printf("CPU at x1, window %s, screen at %.0f Hz: playback %.0f %% of a core (%.0f scenes a second), "
                "experiment %.0f %% (%.0f scenes a second); goal at most 25 %%\n",
                qPrintable(windowSize), refreshRate, 100 * playbackShare, playbackFps, 100 * liveShare, liveFps);
    return QJsonObject{{"window", windowSize},
                       {"refresh_hz", refreshRate},
                       {"playback_core_share", playbackShare},
                       {"playback_scenes_per_s", playbackFps},
                       {"experiment_core_share", liveShare},
                       {"experiment_scenes_per_s", liveFps}};
}

struct Latency {
    double startCommand = 0; // the command handler's own time: the run computed, the worker started
    double firstImage = 0;   // frameRendered reaching the window
    double firstFrame = 0;   // frameChanged reaching the window
};

Latency FirstFrame(Application& program)
{
    Actions& actions = program.Commands();
    RunController& controller = program.Controller();
    Latency latency;
    QObject receiver;
    QElapsedTimer timer;
    QObject::connect(&controller, &RunController::frameRendered, &receiver, [&] {
        if (latency.firstImage == 0)
            latency.firstImage = timer.nsecsElapsed() / 1e6;
    });
    QObject::connect(&controller, &RunController::frameChanged, &receiver, [&] {
        if (latency.firstFrame == 0)
            latency.firstFrame = timer.nsecsElapsed() / 1e6;
    });
    timer.start();
    if (!Execute(actions.start))
        return latency;
    latency.startCommand = timer.nsecsElapsed() / 1e6;
    if (controller.IsPlaying() && latency.firstFrame == 0)
        WaitFor(controller, &RunController::frameChanged);
    Execute(actions.stop);
    QCoreApplication::processEvents();
    return latency;
}

// The file named by --json=FILE, empty without one.
QString JsonFileOf(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("--json=")))
            return argument.mid(7);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    SetMessageBoxObserver([](const QString&, const QString& text, QMessageBox::Icon) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    // Settings of its own: the student's remembered window stays as it was.
    const QTemporaryDir settingsDir;
    Application program(settingsDir.filePath(QStringLiteral("bench.ini")));
    if (!program.InitInstance()) {
        std::fprintf(stderr, "the main window could not be made\n");
        return 1;
    }
    MainWindow& window = *program.Window();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not shown\n");
    const QWidget* scene = window.findChild<SceneView*>();
    std::printf("window %dx%d, 3D pane %dx%d\n", window.width(), window.height(), scene->width(), scene->height());
    Actions& actions = program.Commands();
    // --cpu: only the CPU at ×1, for a quick look while working on it.
    const struct {
        QSize size;
        double refreshRate;
    } cpuCases[] = {{window.size(), 60.0}, {QSize(1600, 1000), 60.0}, {QSize(1600, 1000), 1000.0}};
    if (QCoreApplication::arguments().contains(QStringLiteral("--cpu"))) {
        for (const auto& c : cpuCases)
            CpuAtTimes1(program, c.size, c.refreshRate);
        return 0;
    }

    QJsonArray playbacks;
    for (int index = 0; index < 5; ++index)
        WholePlayback(program, index, playbacks);
    QJsonArray speeds;
    for (const SpeedChoice& speed : kSpeeds)
        TimedPlayback(program, speed, actions.step[1], "0.05", speeds);
    for (const SpeedChoice& speed : {kSpeeds[4], kSpeeds[5]})
        TimedPlayback(program, speed, actions.step[0], "0.01", speeds);
    if (!Execute(actions.SpeedAction(PlaybackSpeed::Times1)))
        return 1;
    QJsonObject scrub;
    ScrubCost(program, scrub);
    QJsonArray cpu;
    for (const auto& c : cpuCases)
        cpu.append(CpuAtTimes1(program, c.size, c.refreshRate));
    program.Controller().SetPace(std::make_shared<RealPace>());

    if (!Execute(actions.system[3]) || !Execute(TotalTime(actions, 400)) || !Execute(actions.step[0]))
        return 1;
    std::vector<double> firstFrames;
    std::vector<double> startCommands;
    for (int repeat = 0; repeat < kLatencyRepeats; ++repeat) {
        const Latency latency = FirstFrame(program);
        startCommands.push_back(latency.startCommand);
        std::printf("type 4, T = 400, step 0.01: %d frames, start command %.1f ms, first image at %.1f ms, "
                    "first frame at %.1f ms\n",
                    program.Controller().Result() ? program.Controller().Result()->FrameCount() : 0,
                    latency.startCommand, latency.firstImage, latency.firstFrame);
        firstFrames.push_back(latency.firstFrame);
    }
    std::sort(firstFrames.begin(), firstFrames.end());
    std::sort(startCommands.begin(), startCommands.end());
    std::printf("first frame: median %.1f ms, worst %.1f ms\n", firstFrames[firstFrames.size() / 2],
                firstFrames.back());

    const QString jsonFile = JsonFileOf(QCoreApplication::arguments());
    if (!jsonFile.isEmpty()) {
        const QJsonObject start{{"frames", program.Controller().Result() ? program.Controller().Result()->FrameCount() : 0},
                                {"repeats", kLatencyRepeats},
                                {"start_command_median_ms", startCommands[startCommands.size() / 2]},
                                {"first_frame_median_ms", firstFrames[firstFrames.size() / 2]},
                                {"first_frame_worst_ms", firstFrames.back()}};
        const QJsonObject all{{"window", QStringLiteral("%1x%2").arg(window.width()).arg(window.height())},
                              {"playbacks", playbacks},
                              {"speeds", speeds},
                              {"scrub", scrub},
                              {"cpu_x1", cpu},
                              {"start", start}};
        QFile out(jsonFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(all).toJson()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(jsonFile));
            return 1;
        }
    }
    return 0;
}
