/*
 * Keeps up to kMostPins runs with their parameters, in pin order. Pin rechecks CanPin, which spots
 * duplicates by pointer, not contents. Pin and Clear emit changed only when the list actually
 * changes.
 */
#include "session/pinned_runs.h"

#include <algorithm>

namespace resotron {

bool PinnedRuns::CanPin(const std::shared_ptr<const RunResult>& run) const
{
    return run && static_cast<int>(m_pins.size()) < kMostPins &&
           std::none_of(m_pins.begin(), m_pins.end(), [&run](const PinnedRun& pin) { return pin.run == run; });
}

bool PinnedRuns::Pin(std::shared_ptr<const RunResult> run, const Parameters& parameters)
{
    if (!CanPin(run))
        return false;
    m_pins.push_back({std::move(run), parameters});
    emit changed();
    return true;
}

void PinnedRuns::Clear()
{
    if (m_pins.empty())
        return;
    m_pins.clear();
    emit changed();
}

} // namespace resotron
