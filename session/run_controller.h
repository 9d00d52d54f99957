#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/imported_measurement.h"
#include "core/parameters.h"
#include "core/run_result.h"
#include "core/run_settings.h"
#include "session/live_run.h"
#include "session/live_window.h"
#include "session/pinned_runs.h"
#include "session/playback_pace.h"
#include "session/playback_speed.h"
#include "session/recorded_points.h"
#include "session/sweep_runner.h"

namespace resotron {

class FrameRenderer;
struct PlaybackControl;

enum class RunState {
    NoSystem, // nothing chosen yet
    Idle,     // a system is chosen and nothing plays
    Playing,  // a playback runs
    Paused,   // a playback waits on one frame; it goes on or steps on request
};

// Owns what the student has entered and chosen, the current run and its
// playback. Lives on the interface thread; every signal is emitted there. The
// playback worker only draws scene images and steps frames: it hands both
// over through queued calls, and a stale call from an earlier playback is
// recognised by its generation and dropped.
class RunController : public QObject {
    Q_OBJECT
public:
    explicit RunController(QObject* parent = nullptr);
    // Stops a playback and joins its worker.
    ~RunController() override;

    const Parameters& CurrentParameters() const { return m_parameters; }
    const RunSettings& Settings() const { return m_settings; }
    RunState State() const { return m_state; }
    // A playback is under way, running or paused: the fields stay locked.
    bool IsPlaying() const { return m_state == RunState::Playing || m_state == RunState::Paused; }
    bool IsPaused() const { return m_state == RunState::Paused; }
    PlaybackSpeed Speed() const { return m_speed; }
    // The current run; null when there is none (no system, released, refused).
    const std::shared_ptr<const RunResult>& Result() const { return m_result; }
    // The frame the panes show: 0 when a run starts, the last frame shown
    // after it ends or stops; -1 without a run.
    int FrameIndex() const { return m_frame; }
    // The parameters the current run was computed with.
    const Parameters& RunParameters() const { return m_runParameters; }
    // What the form's values give before any run: their characteristics and
    // oscillator, and the first instant of their motion. Follows every change
    // of the system or the values; null without a system.
    const std::shared_ptr<const RunResult>& Preview() const { return m_preview; }
    // The run shown no longer describes the form: a value was changed since
    // it was computed, or a text the form holds was refused.
    bool ShownRunIsStale() const;

    // The resonance curve taken point by point, and the runs kept for
    // comparison: both belong to the chosen system and go with it.
    SweepRunner& Sweep() { return m_sweep; }
    const SweepRunner& Sweep() const { return m_sweep; }
    PinnedRuns& Pins() { return m_pins; }
    const PinnedRuns& Pins() const { return m_pins; }
    // Sweeps the chosen system under the current parameters and step; false
    // as SweepRunner::Start refuses.
    bool StartSweep(const SweepRange& range);
    // Keeps the current run beside the next ones; false without a run, for
    // one pinned already, an experiment's window, or with every place taken.
    bool PinCurrentRun();

    // The scene's renderer, or null. Stops a playback first. The renderer
    // must outlive its registration.
    void SetRenderer(FrameRenderer* renderer);
    // The clock playbacks and experiments keep their pace by; null for the
    // steady clock, the default. Stops a playback first.
    void SetPace(std::shared_ptr<PlaybackPace> pace);

    // A system change: stops, drops the run, the sweep and the pins, forces
    // the diagram the system offers, and leaves the controller Idle.
    void ChooseSystem(SystemType system);
    void SetParameters(const Parameters& parameters);
    // The form holds a text it cannot read: the run shown stops describing
    // it until the next values are set.
    void RefuseFormTexts();
    // Ignored while playing.
    void SetStep(double step);
    void SetTotalTime(double seconds);
    // A kind the system does not offer is ignored.
    void SetDiagram(DiagramKind kind);
    // Whether the pane may show `kind` now: the system offers it, and a
    // variant's hidden values would not be read off it (the drive's power
    // and the energy give the stiffness and the friction away).
    bool OffersDiagram(DiagramKind kind) const;

    // Computes a run of the current parameters and settings and plays it
    // back. False (nothing changes) without a system or while playing.
    bool Start();
    // The experiment: the motion runs from the form's initial state without
    // end at the chosen speed, and the live values (the drive's frequency and
    // force, the frictions) set while it runs take effect at that instant.
    // The panes show its last total-time window as the run, the newest sample
    // as the frame; paused, the whole history. Stop, Pause, Resume, Seek and
    // StepFrame work on it as on a playback. False as Start.
    bool StartExperiment();
    // An experiment is under way, running or paused.
    bool IsLive() const { return m_liveRunning && IsPlaying(); }
    // The run shown is a window of an experiment, under way or stopped.
    bool ShowsExperiment() const { return m_result && m_result == m_liveWindow; }
    // The experiment under way or the last one stopped; null before one.
    const LiveRun* Live() const { return m_live.get(); }
    // Counts the experiments started: the windows of one share its number.
    int ExperimentNumber() const { return m_experimentNumber; }
    // Measures a point of the resonance curve on the experiment under way
    // and keeps it in Recorded(); a refusal keeps nothing.
    LivePointResult RecordPoint();
    // «Мои измерения»: the points taken by hand, kept until another system.
    RecordedPoints& Recorded() { return m_recorded; }
    const RecordedPoints& Recorded() const { return m_recorded; }
    // Ends a playback now; the panes keep the frame they show.
    void Stop();
    // Holds a running playback on the frame it shows, and lets it go on.
    void Pause();
    void Resume();
    // Shows another frame of the run (clamped to the run): while paused or
    // after the end, at once in every pane; ignored while a playback runs.
    void Seek(int frame);
    // One frame back or forward from the one shown.
    void StepFrame(int delta);
    // Kept between runs; a running playback changes pace at once.
    void SetSpeed(PlaybackSpeed speed);
    // Drops the run: every pane clears.
    void ClearResult();

    // The measurement last taken into the model, drawn over its runs and
    // written with them. A change of a value keeps it (it was measured, not
    // computed); another system drops it. Null for none.
    void SetMeasurement(std::shared_ptr<const ImportedMeasurement> measurement);
    const std::shared_ptr<const ImportedMeasurement>& Measurement() const { return m_measurement; }

    // The values a class's variant keeps from the student: the run uses
    // them, nothing that shows or writes anything may print them or what
    // follows from them (the theory). Empty outside a variant.
    void SetHiddenValues(std::vector<double Parameters::*> hidden);
    const std::vector<double Parameters::*>& HiddenValues() const { return m_hidden; }
    bool HidesTheory() const { return !m_hidden.empty(); }
    bool IsHidden(double Parameters::*member) const;
    // Draws the first instant of the form's values in the scene, where no
    // run is shown (a pane that changed its size asks again).
    void ShowInitialState();
    // Joins a worker that only waits on seeks or draws the first instant, so
    // that this thread may use the renderer (the report's picture); false,
    // and nothing changes, while a playback is under way.
    bool ReleaseRenderer();

signals:
    void systemChanged(SystemType system);
    // The values changed, or the form's texts were refused; the preview
    // follows before this is emitted.
    void parametersChanged();
    void settingsChanged();
    void diagramChanged(DiagramKind kind);
    // The run was replaced, released or trimmed; Result() tells which.
    void resultChanged();
    void runStarted();
    void runPaused();
    void runResumed();
    void speedChanged(PlaybackSpeed speed);
    // The panes show `frame` of the run: a step of the playback, or a seek
    // to any frame, earlier ones included.
    void frameChanged(int frame);
    // A scene image of the frame that frameChanged names next.
    void frameRendered(const QImage& image);
    void runEnded();
    // The experiment moved on: Result() is its newer window; frameChanged
    // follows with the newest sample.
    void liveAdvanced();
    // A live value took effect; its mark is the newest of Live()->Changes().
    void liveChanged();
    // The transient after the last change has died away.
    void liveSettled();
    // The scene could not be drawn; the playback was ended.
    void renderFailed();
    // A variant was opened or left: what shows the theory shows it again, or hides it.
    void hiddenValuesChanged();
    void measurementChanged();

private:
    // Starts the worker on `run`; `control` says where it begins. A preview's
    // worker only hands over its scene image.
    void StartWorker(std::shared_ptr<PlaybackControl> control, std::shared_ptr<const RunResult> run,
                     const Parameters& parameters, bool preview = false);
    void UpdatePreview();
    void StopWorker();
    void PlaybackLoop(std::stop_token stop, std::shared_ptr<const RunResult> result, Parameters parameters,
                      FrameRenderer* renderer, PlaybackPace& pace, int generation,
                      std::shared_ptr<PlaybackControl> control, bool preview);
    void OnWorkerFrame(int generation, int frame, const QImage& image, bool preview);
    void OnWorkerEnded(int generation, bool renderFailed);
    void FinishPlayback();
    void OnLiveTick();
    // The experiment's window of `width` model seconds (the whole history
    // for 0) into Result(), its newest sample the frame, and to the panes.
    void ShowLiveWindow(double width);
    // The scene of the shown window's frame, drawn by a one-picture worker;
    // skipped while the last one is still drawing, unless asked for `now`.
    void RenderLiveFrame(bool now = false);

    Parameters m_parameters;
    // Moves the diagram to one the system offers now, if it does not.
    void TakeAnOfferedDiagram();
    // The characteristic last chosen, for when a driven system follows a free one.
    DiagramKind m_characteristic = DiagramKind::Amplitude;
    RunSettings m_settings;
    RunState m_state = RunState::NoSystem;
    PlaybackSpeed m_speed = PlaybackSpeed::Times1;
    std::shared_ptr<const RunResult> m_result;
    // The parameters the current run was computed with: its scene shows them.
    Parameters m_runParameters;
    std::shared_ptr<const RunResult> m_preview;
    bool m_formRefused = false;
    int m_frame = -1;
    // The frame last asked for by a seek and not yet shown, -1 for none: quick
    // steps count from it, not from the frame still on screen.
    int m_seekTarget = -1;
    FrameRenderer* m_renderer = nullptr;
    std::shared_ptr<PlaybackPace> m_pace = std::make_shared<RealPace>();
    int m_experimentNumber = 0;
    // Counts workers; a worker's queued calls carry the count it started with,
    // so that nothing from a worker that has been stopped is taken.
    int m_generation = 0;
    // The worker under way shows the preview, not the run.
    bool m_previewWorker = false;
    // Shared with the worker: pause, seeks and pace.
    std::shared_ptr<PlaybackControl> m_control;
    SweepRunner m_sweep;
    PinnedRuns m_pins;
    std::jthread m_worker;
    std::vector<double Parameters::*> m_hidden;
    std::shared_ptr<const ImportedMeasurement> m_measurement;
    std::unique_ptr<LiveRun> m_live;
    bool m_liveRunning = false;
    std::shared_ptr<const RunResult> m_liveWindow;
    LiveWindows m_liveWindows;
    // Paces the experiment: a tick a screen frame, the model time advanced
    // by the pace's time since the last tick at the chosen speed.
    QTimer m_liveTicks;
    PlaybackPace::Clock::time_point m_liveTickAt;
    bool m_liveSceneDrawing = false;
    // The worker under way draws an experiment's windows as they are handed over.
    bool m_liveWorker = false;
    RecordedPoints m_recorded;
};

} // namespace resotron
