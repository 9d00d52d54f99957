/*
 * Checks run values read from a file against what the step menu and the total-time slider offer.
 * It also turns a diagram kind into its file name and back, with DiagramFromName inverting
 * DiagramName by trying every kind.
 */
#include "files/run_choices.h"

#include <cmath>

namespace resotron {

bool IsOfferedStep(double step)
{
    for (const double offered : kOfferedSteps)
        if (step == offered)
            return true;
    return false;
}

bool IsOfferedTotalTime(double seconds)
{
    // Whole seconds from 5 to 400 inclusive: 12.5 fails the floor test, 401 fails the range, and
    // NaN fails every comparison.
    return seconds >= kShortestTotalTime && seconds <= kLongestTotalTime && std::floor(seconds) == seconds;
}

const char* DiagramName(DiagramKind kind)
{
    switch (kind) {
    case DiagramKind::Amplitude: return "amplitude";
    case DiagramKind::Phase: return "phase";
    case DiagramKind::Nyquist: return "nyquist";
    case DiagramKind::Power: return "power";
    case DiagramKind::Energy: return "energy";
    case DiagramKind::PhasePortrait: return "portrait";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::optional<DiagramKind> DiagramFromName(const QString& name)
{
    for (const DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase, DiagramKind::Nyquist, DiagramKind::Power,
                                   DiagramKind::Energy, DiagramKind::PhasePortrait})
        if (name == QLatin1String(DiagramName(kind)))
            return kind;
    // The comparison is exact and case-sensitive, so "Amplitude" gives nothing.
    return std::nullopt;
}

} // namespace resotron
