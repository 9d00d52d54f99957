/*
 * Turns a live run's history into a RunResult the panes draw, and recycles a small pool of such
 * results. FillLiveWindow clears every series, copies the system and oscillator, and then appends
 * the samples from the width's cutoff to the newest. LiveWindows::Next picks a buffer nobody else
 * holds and refills it through FillLiveWindow.
 */
#include "session/live_window.h"

#include "core/system_table.h"

namespace resotron {

void FillLiveWindow(RunResult& window, const LiveRun& live, double width, const RunResult& theory)
{
    for (Series* series : {&window.load, &window.loadVelocity, &window.natural, &window.forced, &window.damper,
                           &window.damperVelocity, &window.driveWork, &window.dissipated, &window.diagram,
                           &window.amplitudeResponse, &window.phaseResponse, &window.nyquist})
        series->Clear();
    window.endTime = 0.0;
    const LiveHistory& history = live.History();
    const SystemDescription& system = Describe(live.System());
    window.system = live.System();
    window.oscillator = live.CurrentOscillator();
    const bool damper = system.scene == SceneKind::Damper;
    const bool portrait = system.Offers(DiagramKind::PhasePortrait);
    // Without a phase portrait, the diagram and the three characteristics are copied from theory.
    // With one, the diagram is filled from the samples below, and the characteristics stay
    // cleared.
    if (!portrait) {
        window.diagram = theory.diagram;
        window.amplitudeResponse = theory.amplitudeResponse;
        window.phaseResponse = theory.phaseResponse;
        window.nyquist = theory.nyquist;
    }
    // An empty history leaves endTime at 0, with only the theory copies filled.
    if (history.Empty())
        return;
    // For example, with the newest sample at 90 s and a width of 10, sampling starts at the first
    // sample at or after 80 s. A width of 0 or below starts at index 0, the whole history.
    const std::size_t first = width > 0.0 ? history.FirstAtOrAfter(history.Newest().time - width) : 0;
    const std::size_t count = history.Size() - first;
    window.load.Reserve(count);
    for (std::size_t i = first; i < history.Size(); ++i) {
        const LiveSample& s = history[i];
        window.load.Append(s.time, s.position);
        if (damper) {
            window.damper.Append(s.time, s.damperPosition);
            // A damper system records only the load and damper positions. Natural, forced and
            // diagram stay empty, and endTime stays 0.
            continue;
        }
        if (system.Fills(MotionSeries::Natural))
            window.natural.Append(s.time, s.natural);
        if (system.Fills(MotionSeries::Forced))
            window.forced.Append(s.time, s.forced);
        if (portrait)
            window.diagram.Append(s.position, s.velocity);
    }
    if (!damper)
        window.endTime = history.Newest().time;
}

std::shared_ptr<const RunResult> LiveWindows::Next(const LiveRun& live, double width, const RunResult& theory)
{
    std::shared_ptr<RunResult>* slot = nullptr;
    // Takes the first buffer held only here (use_count 1) and stops. An empty slot is remembered,
    // but the search goes on, so existing buffers are reused before new ones are allocated. For
    // example, [held, empty, free] picks the third.
    for (std::shared_ptr<RunResult>& buffer : m_buffers)
        if (!buffer || buffer.use_count() == 1) {
            slot = &buffer;
            if (buffer)
                break;
        }
    // Every buffer still held (a pin, the scene's worker): a new one, and the
    // oldest let go to whoever holds it.
    if (!slot)
        slot = &m_buffers.front();
    // A chosen front buffer that is still held elsewhere is replaced by a new object, and its
    // holders keep the old one.
    if (!*slot || slot->use_count() > 1)
        *slot = std::make_shared<RunResult>();
    FillLiveWindow(**slot, live, width, theory);
    return *slot;
}

} // namespace resotron
