/*
 * Picks the diagram series a run shows and counts its playback frames.
 */
#include "core/run_result.h"

#include <algorithm>

namespace resotron {

const Series& RunResult::Diagram(DiagramKind kind) const
{
    // Only DrivenDamped holds three characteristics; every other system ignores the kind.
    if (system != SystemType::DrivenDamped)
        return diagram;
    switch (kind) {
    case DiagramKind::Amplitude: return amplitudeResponse;
    case DiagramKind::Phase: return phaseResponse;
    case DiagramKind::Nyquist: return nyquist;
    }
    // Kinds outside the switch, such as Power or Energy, fall back to the single series.
    return diagram;
}

int RunResult::FrameCount() const
{
    // The shorter of the two series, so that playback reads neither past its end.
    if (system == SystemType::DynamicDamper)
        return std::min(load.Count(), damper.Count());
    return load.Count();
}

} // namespace resotron
