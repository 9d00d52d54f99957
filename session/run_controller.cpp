#include "run_controller.h"

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "compute_run.h"
#include "frame_renderer.h"
#include "system_table.h"

namespace {

// Each frame lasts 10 ms from its start: drawing time comes out of the pause,
// so a playback of N frames takes N × 10 ms whenever a frame draws faster.
constexpr auto kFramePeriod = std::chrono::milliseconds(10);

// Sleeps until `deadline`, or less when a stop is asked for; true when asked.
bool SleepUntil(std::stop_token stop, std::chrono::steady_clock::time_point deadline)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    return wake.wait_until(lock, stop, deadline, [] { return false; }) || stop.stop_requested();
}

} // namespace

RunController::RunController(QObject* parent) : QObject(parent) {}

RunController::~RunController() { StopWorker(); }

void RunController::SetRenderer(FrameRenderer* renderer)
{
    Stop();
    m_renderer = renderer;
}

void RunController::ChooseSystem(SystemType system)
{
    Stop();
    m_settings.system = system;
    // A driven system shows one of the diagrams it offers; the free ones keep
    // the choice for later.
    const SystemDescription& description = Describe(system);
    if (!description.diagrams.empty() && !description.Offers(m_settings.diagram))
        m_settings.diagram = DiagramKind::Amplitude;
    m_result.reset();
    m_frame = -1;
    m_state = system == SystemType::None ? RunState::NoSystem : RunState::Idle;
    emit systemChanged(system);
    emit settingsChanged();
    emit resultChanged();
}

void RunController::SetParameters(const Parameters& parameters)
{
    if (parameters == m_parameters)
        return;
    m_parameters = parameters;
    emit parametersChanged();
}

void RunController::SetStep(double step)
{
    if (IsPlaying() || step == m_settings.step)
        return;
    m_settings.step = step;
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
    if (IsPlaying() || kind == m_settings.diagram || !Describe(m_settings.system).Offers(kind))
        return;
    m_settings.diagram = kind;
    emit settingsChanged();
    emit diagramChanged(kind);
}

bool RunController::Start()
{
    if (m_state != RunState::Idle)
        return false;
    StopWorker();
    auto result = std::make_shared<const RunResult>(ComputeRun(m_parameters, m_settings));
    m_result = result;
    m_frame = 0;
    ++m_generation;
    m_state = RunState::Playing;
    emit resultChanged();
    emit runStarted();
    // A slot above may have stopped the run already.
    if (m_state != RunState::Playing)
        return true;

    if (m_renderer)
        m_renderer->PrepareHandOver();
    m_worker = std::jthread([this, result, parameters = m_parameters, renderer = m_renderer,
                             generation = m_generation](std::stop_token stop) {
        PlaybackLoop(stop, result, parameters, renderer, generation);
    });
    return true;
}

void RunController::Stop()
{
    if (!IsPlaying()) {
        StopWorker();
        return;
    }
    // What the worker has queued and not yet delivered belongs to a playback
    // that is over: the panes keep the frame they show.
    ++m_generation;
    StopWorker();
    FinishPlayback();
}

void RunController::ClearResult()
{
    Stop();
    m_result.reset();
    m_frame = -1;
    emit resultChanged();
}

void RunController::DiscardMotion()
{
    if (IsPlaying() || !m_result)
        return;
    auto trimmed = std::make_shared<RunResult>(*m_result);
    trimmed->load = Series();
    trimmed->natural = Series();
    trimmed->forced = Series();
    m_result = std::move(trimmed);
    emit resultChanged();
}

void RunController::StopWorker()
{
    if (!m_worker.joinable())
        return;
    m_worker.request_stop();
    m_worker.join();
}

void RunController::PlaybackLoop(std::stop_token stop, std::shared_ptr<const RunResult> result, Parameters parameters,
                                 FrameRenderer* renderer, int generation)
{
    if (renderer && !renderer->BeginPlayback()) {
        renderer->EndPlayback();
        QMetaObject::invokeMethod(
            this, [this, generation] { OnWorkerEnded(generation, true); }, Qt::QueuedConnection);
        return;
    }
    const int frames = result->FrameCount();
    for (int frame = 0; frame < frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        QImage image = renderer ? renderer->RenderFrame(*result, parameters, frame) : QImage();
        QMetaObject::invokeMethod(
            this, [this, generation, frame, image] { OnWorkerFrame(generation, frame, image); },
            Qt::QueuedConnection);
        if (SleepUntil(stop, frameStart + kFramePeriod))
            break;
    }
    if (renderer)
        renderer->EndPlayback();
    QMetaObject::invokeMethod(this, [this, generation] { OnWorkerEnded(generation, false); }, Qt::QueuedConnection);
}

void RunController::OnWorkerFrame(int generation, int frame, const QImage& image)
{
    if (generation != m_generation || !IsPlaying())
        return;
    m_frame = frame;
    if (!image.isNull())
        emit frameRendered(image);
    emit frameChanged(frame);
}

void RunController::OnWorkerEnded(int generation, bool renderFailed)
{
    if (generation != m_generation || !IsPlaying())
        return;
    StopWorker();
    FinishPlayback();
    if (renderFailed)
        emit this->renderFailed();
}

void RunController::FinishPlayback()
{
    m_state = RunState::Idle;
    emit runEnded();
}
