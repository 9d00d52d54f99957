#include "session/run_controller.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "core/compute_run.h"
#include "core/parameter_difference.h"
#include "core/system_table.h"
#include "session/frame_renderer.h"
#include "session/live_window.h"
#include "session/playback_control.h"
#include "session/playback_schedule.h"

namespace resotron {

namespace {

// A tick a screen frame at the pace of a 40 Hz display: more would draw
// frames no one sees.
constexpr int kLiveTickMs = 25;
// A tick late by more (a stall, a dialog) does not make the motion leap.
constexpr double kLongestLiveTick = 0.25;

} // namespace

RunController::RunController(QObject* parent) : QObject(parent)
{
    m_liveTicks.setInterval(kLiveTickMs);
    m_liveTicks.setTimerType(Qt::PreciseTimer);
    connect(&m_liveTicks, &QTimer::timeout, this, &RunController::OnLiveTick);
}

RunController::~RunController() { StopWorker(); }

void RunController::SetRenderer(FrameRenderer* renderer)
{
    Stop();
    StopWorker();
    m_renderer = renderer;
    ShowInitialState();
}

void RunController::SetPace(std::shared_ptr<PlaybackPace> pace)
{
    Stop();
    m_pace = pace ? std::move(pace) : std::make_shared<RealPace>();
}

void RunController::SetHiddenValues(std::vector<double Parameters::*> hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = std::move(hidden);
    const DiagramKind chosen = m_settings.diagram;
    TakeAnOfferedDiagram();
    emit hiddenValuesChanged();
    if (m_settings.diagram != chosen) {
        emit settingsChanged();
        emit diagramChanged(m_settings.diagram);
    }
}

// The energy stays chosen from system to system. A free system shows its
// phase portrait instead of a characteristic, which waits for the next driven
// system that has it; otherwise the system's first diagram.
void RunController::TakeAnOfferedDiagram()
{
    const SystemDescription& description = Describe(m_settings.system);
    if (!description.diagrams.empty() && !OffersDiagram(m_settings.diagram))
        m_settings.diagram = OffersDiagram(m_characteristic) ? m_characteristic : description.diagrams.front();
}

bool RunController::OffersDiagram(DiagramKind kind) const
{
    const bool revealing = kind == DiagramKind::Power || kind == DiagramKind::Energy;
    // The energy's closed forms run from t = 0 with one set of values; an
    // experiment's window starts anywhere and spans its changes.
    const bool spansChanges = kind == DiagramKind::Energy && ShowsExperiment();
    return Describe(m_settings.system).Offers(kind) && !(HidesTheory() && revealing) && !spansChanges;
}

bool RunController::IsHidden(double Parameters::*member) const
{
    return std::find(m_hidden.begin(), m_hidden.end(), member) != m_hidden.end();
}

void RunController::ChooseSystem(SystemType system)
{
    Stop();
    if (IsCharacteristic(m_settings.diagram))
        m_characteristic = m_settings.diagram;
    m_settings.system = system;
    TakeAnOfferedDiagram();
    m_state = system == SystemType::None ? RunState::NoSystem : RunState::Idle;
    m_sweep.Clear();
    m_pins.Clear();
    m_live.reset();
    m_liveWindow.reset();
    m_recorded.Clear();
    m_formRefused = false;
    SetMeasurement(nullptr);
    UpdatePreview();
    emit systemChanged(system);
    emit settingsChanged();
    ClearResult();
}

void RunController::SetMeasurement(std::shared_ptr<const ImportedMeasurement> measurement)
{
    if (measurement == m_measurement)
        return;
    m_measurement = std::move(measurement);
    emit measurementChanged();
}

void RunController::SetParameters(const Parameters& parameters)
{
    if (parameters == m_parameters && !m_formRefused)
        return;
    m_formRefused = false;
    if (parameters != m_parameters) {
        m_parameters = parameters;
        UpdatePreview();
        if (!m_result && !IsPlaying())
            ShowInitialState();
    }
    // The form lets only the live values change while an experiment runs,
    // each checked as it is read.
    const bool changesLive = IsLive() && m_live->Change(parameters).Empty() && m_live->CurrentParameters() != m_runParameters;
    // The motion shown runs with the new values from now on: nothing that
    // follows the values may call it stale.
    if (changesLive)
        m_runParameters = m_live->CurrentParameters();
    emit parametersChanged();
    if (changesLive) {
        emit liveChanged();
        // At once, not at the next tick: the mark and the new theory appear
        // together.
        ShowLiveWindow(IsPaused() ? 0.0 : m_settings.totalTime);
    }
}

void RunController::RefuseFormTexts()
{
    if (m_formRefused)
        return;
    m_formRefused = true;
    emit parametersChanged();
}

bool RunController::ShownRunIsStale() const
{
    if (!m_result)
        return false;
    return m_formRefused || !DescribeDifference(m_result->system, m_runParameters, m_parameters).empty();
}

void RunController::UpdatePreview()
{
    if (m_settings.system == SystemType::None) {
        m_preview.reset();
        return;
    }
    // The characteristics do not depend on the time; one step of motion
    // gives the first instant.
    RunSettings instant = m_settings;
    instant.totalTime = m_settings.step;
    m_preview = std::make_shared<const RunResult>(ComputeRun(m_parameters, instant));
}

void RunController::ShowInitialState()
{
    if (m_result || IsPlaying() || !m_preview || !m_renderer || m_preview->FrameCount() == 0)
        return;
    StopWorker();
    StartWorker(std::make_shared<PlaybackControl>(), m_preview, m_parameters, true);
}

void RunController::SetStep(double step)
{
    if (IsPlaying() || step == m_settings.step)
        return;
    m_settings.step = step;
    UpdatePreview();
    emit settingsChanged();
}

void RunController::SetTotalTime(double seconds)
{
    if (IsPlaying() || seconds == m_settings.totalTime)
        return;
    m_settings.totalTime = seconds;
    emit settingsChanged();
}

void RunController::SetDiagram(DiagramKind kind)
{
    if (IsPlaying() || kind == m_settings.diagram || !OffersDiagram(kind))
        return;
    m_settings.diagram = kind;
    UpdatePreview();
    emit settingsChanged();
    emit diagramChanged(kind);
}

bool RunController::Start()
{
    if (m_state != RunState::Idle)
        return false;
    StopWorker();
    m_result = std::make_shared<const RunResult>(ComputeRun(m_parameters, m_settings));
    m_runParameters = m_parameters;
    m_frame = 0;
    m_state = RunState::Playing;
    m_formRefused = false;
    // The worker's frames are queued: none reaches the panes before these.
    StartWorker(std::make_shared<PlaybackControl>(), m_result, m_runParameters);
    emit resultChanged();
    emit runStarted();
    return true;
}

bool RunController::StartExperiment()
{
    if (m_state != RunState::Idle || !m_preview)
        return false;
    StopWorker();
    m_live = std::make_unique<LiveRun>(m_settings.system, m_parameters, m_settings.step,
                                       std::max(kLiveHistorySeconds, m_settings.totalTime));
    connect(m_live.get(), &LiveRun::settled, this, &RunController::liveSettled);
    m_liveRunning = true;
    ++m_experimentNumber;
    m_runParameters = m_parameters;
    m_state = RunState::Playing;
    m_formRefused = false;
    m_liveWindow = m_liveWindows.Next(*m_live, m_settings.totalTime, *m_preview);
    m_result = m_liveWindow;
    const DiagramKind chosen = m_settings.diagram;
    TakeAnOfferedDiagram();
    if (m_settings.diagram != chosen) {
        UpdatePreview();
        emit settingsChanged();
        emit diagramChanged(m_settings.diagram);
    }
    m_frame = m_result->FrameCount() - 1;
    emit resultChanged();
    emit runStarted();
    emit frameChanged(m_frame);
    RenderLiveFrame();
    m_liveTickAt = m_pace->Now();
    m_liveTicks.start();
    return true;
}

void RunController::OnLiveTick()
{
    if (!IsLive() || IsPaused())
        return;
    const auto now = m_pace->Now();
    const double wall = std::min(std::chrono::duration<double>(now - std::exchange(m_liveTickAt, now)).count(),
                                 kLongestLiveTick);
    const double period = PlaybackSchedule::FramePeriod(m_speed);
    // Real time is a model second a second; a fixed pace a step a period.
    const double rate = period > 0.0 ? m_settings.step / period : 1.0;
    const std::size_t samples = m_live->History().Size();
    const double newest = m_live->History().Newest().time;
    m_live->AdvanceTo(m_live->Time() + wall * rate);
    // A tick that brought no sample (a slow pace on a coarse step) has
    // nothing new to draw.
    if (m_live->History().Size() != samples || m_live->History().Newest().time != newest)
        ShowLiveWindow(m_settings.totalTime);
}

void RunController::ShowLiveWindow(double width)
{
    if (!m_live || !m_preview)
        return;
    m_liveWindow = m_liveWindows.Next(*m_live, width, *m_preview);
    m_result = m_liveWindow;
    m_runParameters = m_live->CurrentParameters();
    m_frame = m_result->FrameCount() - 1;
    m_seekTarget = -1;
    emit liveAdvanced();
    emit frameChanged(m_frame);
    // A paused picture must be the newest; a running one may skip a frame.
    RenderLiveFrame(IsPaused());
}

void RunController::RenderLiveFrame(bool now)
{
    if (!m_renderer || !m_result || m_frame < 0 || (m_liveSceneDrawing && !now))
        return;
    m_liveSceneDrawing = true;
    const auto seek = [this](PlaybackControl& c) {
        c.seekTo = m_frame;
        c.seekRun = m_result;
        c.seekParameters = m_runParameters;
    };
    // One worker for the whole experiment, paused, drawing each window it is
    // handed: a thread and a context hand-over a frame would cost more than
    // the picture.
    if (m_liveWorker && m_control && m_worker.joinable()) {
        m_control->Tell(seek);
        return;
    }
    StopWorker();
    m_liveSceneDrawing = true;
    auto control = std::make_shared<PlaybackControl>();
    control->paused = true;
    seek(*control);
    StartWorker(std::move(control), m_result, m_runParameters);
    m_liveWorker = true;
}

LivePointResult RunController::RecordPoint()
{
    if (!IsLive())
        return {};
    LivePointResult result = m_live->MeasurePoint();
    if (result.point)
        m_recorded.Add(*result.point);
    return result;
}

void RunController::Stop()
{
    // What the worker has queued and not yet delivered belongs to a playback
    // that is over: the panes keep the frame they show.
    StopWorker();
    if (IsPlaying())
        FinishPlayback();
}

void RunController::Pause()
{
    if (m_state != RunState::Playing)
        return;
    m_state = RunState::Paused;
    if (IsLive()) {
        m_liveTicks.stop();
        // The scrubber reaches back over the whole history.
        ShowLiveWindow(0.0);
    } else {
        m_control->Tell([](PlaybackControl& c) { c.paused = true; });
    }
    emit runPaused();
}

void RunController::Resume()
{
    if (m_state != RunState::Paused)
        return;
    m_state = RunState::Playing;
    if (IsLive()) {
        ShowLiveWindow(m_settings.totalTime);
        m_liveTickAt = m_pace->Now();
        m_liveTicks.start();
    } else {
        m_control->Tell([](PlaybackControl& c) { c.paused = false; });
    }
    emit runResumed();
}

void RunController::Seek(int frame)
{
    if (!m_result || m_state == RunState::Playing)
        return;
    const int frames = m_result->FrameCount();
    if (frames == 0)
        return;
    frame = std::clamp(frame, 0, frames - 1);
    if (IsLive()) {
        m_frame = frame;
        emit frameChanged(frame);
        RenderLiveFrame(true);
        return;
    }
    if (m_state == RunState::Idle && (!m_worker.joinable() || m_previewWorker)) {
        // After the end no worker is left: one is started that waits on the
        // frame asked for, and serves the seeks that follow until the run goes.
        StopWorker();
        m_seekTarget = frame;
        auto control = std::make_shared<PlaybackControl>();
        control->paused = true;
        control->seekTo = frame;
        StartWorker(std::move(control), m_result, m_runParameters);
        return;
    }
    m_seekTarget = frame;
    m_control->Tell([frame](PlaybackControl& c) { c.seekTo = frame; });
}

void RunController::StepFrame(int delta)
{
    const int from = m_seekTarget >= 0 ? m_seekTarget : m_frame;
    if (from >= 0)
        Seek(from + delta);
}

void RunController::SetSpeed(PlaybackSpeed speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    if (m_control)
        m_control->Tell([speed](PlaybackControl& c) { c.speed = speed; });
    emit speedChanged(speed);
}

bool RunController::StartSweep(const SweepRange& range)
{
    return m_sweep.Start(m_settings.system, m_parameters, m_settings.step, range);
}

bool RunController::PinCurrentRun() { return !ShowsExperiment() && m_pins.Pin(m_result, m_runParameters); }

void RunController::ClearResult()
{
    Stop();
    StopWorker();
    m_result.reset();
    m_frame = -1;
    emit resultChanged();
    ShowInitialState();
}

void RunController::StartWorker(std::shared_ptr<PlaybackControl> control, std::shared_ptr<const RunResult> run,
                                const Parameters& parameters, bool preview)
{
    control->speed = m_speed;
    m_control = control;
    ++m_generation;
    m_previewWorker = preview;
    if (m_renderer)
        m_renderer->PrepareHandOver();
    m_worker = std::jthread([this, result = std::move(run), parameters, renderer = m_renderer, pace = m_pace,
                             generation = m_generation, control, preview](std::stop_token stop) {
        PlaybackLoop(stop, result, parameters, renderer, *pace, generation, control, preview);
    });
}

bool RunController::ReleaseRenderer()
{
    if (IsPlaying())
        return false;
    StopWorker();
    return true;
}

void RunController::StopWorker()
{
    m_control.reset();
    m_liveSceneDrawing = false;
    m_liveWorker = false;
    m_seekTarget = -1;
    if (!m_worker.joinable())
        return;
    ++m_generation;
    m_worker.request_stop();
    m_worker.join();
}

void RunController::PlaybackLoop(std::stop_token stop, std::shared_ptr<const RunResult> result, Parameters parameters,
                                 FrameRenderer* renderer, PlaybackPace& pace, int generation,
                                 std::shared_ptr<PlaybackControl> control, bool preview)
{
    if (renderer && !renderer->BeginPlayback()) {
        renderer->EndPlayback();
        // A preview that cannot be drawn leaves the pane white; a start tells.
        if (preview)
            return;
        QMetaObject::invokeMethod(
            this, [this, generation] { OnWorkerEnded(generation, true); }, Qt::QueuedConnection);
        return;
    }
    int frames = result->FrameCount();
    auto show = [&](int frame) {
        QImage image = renderer ? renderer->RenderFrame(*result, parameters, frame) : QImage();
        QMetaObject::invokeMethod(
            this, [this, generation, frame, image, preview] { OnWorkerFrame(generation, frame, image, preview); },
            Qt::QueuedConnection);
    };

    // The preview's one picture; the context goes home at once, free for
    // whoever draws next.
    if (preview) {
        if (frames > 0)
            show(std::clamp(control->seekTo, 0, frames - 1));
        if (renderer)
            renderer->EndPlayback();
        return;
    }

    std::unique_lock lock(control->mutex);
    PlaybackSchedule schedule(result->load, frames, control->speed, pace.ShortestFrameGap());
    int shown = -1;
    const auto changed = [&] {
        return control->paused || control->seekTo >= 0 || control->speed != schedule.Speed();
    };
    while (!stop.stop_requested()) {
        if (control->seekTo >= 0) {
            if (control->seekRun) {
                result = std::exchange(control->seekRun, nullptr);
                parameters = control->seekParameters;
                frames = result->FrameCount();
                schedule = PlaybackSchedule(result->load, frames, control->speed, pace.ShortestFrameGap());
            }
            shown = std::clamp(std::exchange(control->seekTo, -1), 0, std::max(frames - 1, 0));
            const auto at = pace.Now();
            lock.unlock();
            show(shown);
            lock.lock();
            schedule.Anchor(shown, at);
            continue;
        }
        if (control->paused) {
            control->wake.wait(lock, stop, [&] { return !control->paused || control->seekTo >= 0; });
            schedule.Anchor(shown, pace.Now());
            continue;
        }
        if (control->speed != schedule.Speed()) {
            schedule = PlaybackSchedule(result->load, frames, control->speed, pace.ShortestFrameGap());
            schedule.Anchor(shown, pace.Now());
        }
        // The first frame at once; then each when it is due, and the end when
        // the last frame's own time has run out.
        const auto now = pace.Now();
        const int next = shown < 0 ? 0 : schedule.Next(shown, now);
        const auto due = shown < 0 ? now : schedule.Due(next);
        if (pace.WaitUntil(lock, control->wake, stop, due, changed) || stop.stop_requested())
            continue;
        if (next >= frames)
            break;
        const auto at = pace.Now();
        lock.unlock();
        show(next);
        lock.lock();
        if (shown < 0)
            schedule.Anchor(next, at);
        shown = next;
    }
    lock.unlock();
    if (renderer)
        renderer->EndPlayback();
    if (!stop.stop_requested())
        QMetaObject::invokeMethod(
            this, [this, generation] { OnWorkerEnded(generation, false); }, Qt::QueuedConnection);
}

void RunController::OnWorkerFrame(int generation, int frame, const QImage& image, bool preview)
{
    if (generation != m_generation)
        return;
    // The preview's instant, or an experiment's frame, is shown as it comes.
    if (preview) {
        m_liveSceneDrawing = false;
        if (!image.isNull())
            emit frameRendered(image);
        return;
    }
    // An experiment's scene follows the frames the panes already show.
    if (m_liveWorker) {
        m_liveSceneDrawing = false;
        if (!image.isNull())
            emit frameRendered(image);
        return;
    }
    m_frame = frame;
    if (frame == m_seekTarget)
        m_seekTarget = -1;
    if (!image.isNull())
        emit frameRendered(image);
    emit frameChanged(frame);
}

void RunController::OnWorkerEnded(int generation, bool renderFailed)
{
    if (generation != m_generation)
        return;
    Stop();
    if (renderFailed)
        emit this->renderFailed();
}

void RunController::FinishPlayback()
{
    m_liveTicks.stop();
    m_liveRunning = false;
    m_state = RunState::Idle;
    emit runEnded();
}

} // namespace resotron
