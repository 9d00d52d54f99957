#include "session/live_window.h"

#include "core/system_table.h"

namespace resotron {

std::shared_ptr<const RunResult> LiveWindow(const LiveRun& live, double width, const RunResult& theory)
{
    auto window = std::make_shared<RunResult>();
    const LiveHistory& history = live.History();
    const SystemDescription& system = Describe(live.System());
    window->system = live.System();
    window->oscillator = live.CurrentOscillator();
    const bool damper = system.scene == SceneKind::Damper;
    const bool portrait = system.Offers(DiagramKind::PhasePortrait);
    if (!portrait) {
        window->diagram = theory.diagram;
        window->amplitudeResponse = theory.amplitudeResponse;
        window->phaseResponse = theory.phaseResponse;
        window->nyquist = theory.nyquist;
    }
    if (history.Empty())
        return window;
    const std::size_t first = width > 0.0 ? history.FirstAtOrAfter(history.Newest().time - width) : 0;
    const std::size_t count = history.Size() - first;
    window->load.Reserve(count);
    for (std::size_t i = first; i < history.Size(); ++i) {
        const LiveSample& s = history[i];
        window->load.Append(s.time, s.position);
        if (damper) {
            window->damper.Append(s.time, s.damperPosition);
            continue;
        }
        if (system.Fills(MotionSeries::Natural))
            window->natural.Append(s.time, s.natural);
        if (system.Fills(MotionSeries::Forced))
            window->forced.Append(s.time, s.forced);
        if (portrait)
            window->diagram.Append(s.position, s.velocity);
    }
    if (!damper)
        window->endTime = history.Newest().time;
    return window;
}

} // namespace resotron
