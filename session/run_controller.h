#pragma once

#include <QImage>
#include <QObject>
#include <memory>
#include <stop_token>
#include <thread>

#include "parameters.h"
#include "run_result.h"
#include "run_settings.h"

class FrameRenderer;

enum class RunState {
    NoSystem, // nothing chosen yet
    Idle,     // a system is chosen and nothing plays
    Playing,  // a playback runs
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
    bool IsPlaying() const { return m_state == RunState::Playing; }
    // The current run; null when there is none (no system, released, refused).
    const std::shared_ptr<const RunResult>& Result() const { return m_result; }
    // The frame the panes show: 0 when a run starts, the last frame shown
    // after it ends or stops; -1 without a run.
    int FrameIndex() const { return m_frame; }

    // The scene's renderer, or null. Stops a playback first. The renderer
    // must outlive its registration.
    void SetRenderer(FrameRenderer* renderer);

    // A system change: stops, drops the run, forces the diagram the system
    // offers, and leaves the controller Idle.
    void ChooseSystem(SystemType system);
    void SetParameters(const Parameters& parameters);
    // Ignored while playing.
    void SetStep(double step);
    void SetTotalTime(double seconds);
    // A kind the system does not offer is ignored.
    void SetDiagram(DiagramKind kind);

    // Computes a run of the current parameters and settings and plays it
    // back. False (nothing changes) without a system or while playing.
    bool Start();
    // Ends a playback now; the panes keep the frame they show.
    void Stop();
    // Drops the run: every pane clears.
    void ClearResult();
    // Drops the motion of the run and keeps its characteristics (a new drive
    // frequency leaves the old motion meaningless but not the curve).
    void DiscardMotion();

signals:
    void systemChanged(SystemType system);
    void parametersChanged();
    void settingsChanged();
    void diagramChanged(DiagramKind kind);
    // The run was replaced, released or trimmed; Result() tells which.
    void resultChanged();
    void runStarted();
    void frameChanged(int frame);
    // A scene image of the frame that frameChanged names next.
    void frameRendered(const QImage& image);
    void runEnded();
    // The scene could not be drawn; the playback was ended.
    void renderFailed();

private:
    void StopWorker();
    void PlaybackLoop(std::stop_token stop, std::shared_ptr<const RunResult> result, Parameters parameters,
                      FrameRenderer* renderer, int generation);
    void OnWorkerFrame(int generation, int frame, const QImage& image);
    void OnWorkerEnded(int generation, bool renderFailed);
    void FinishPlayback();

    Parameters m_parameters;
    RunSettings m_settings;
    RunState m_state = RunState::NoSystem;
    std::shared_ptr<const RunResult> m_result;
    int m_frame = -1;
    FrameRenderer* m_renderer = nullptr;
    // Counts playbacks; a worker's queued calls carry the count it started with.
    int m_generation = 0;
    std::jthread m_worker;
};
