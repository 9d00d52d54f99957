#pragma once

#include <QString>
#include <optional>

#include "core/system_type.h"

namespace resotron {

// The choices of a run the program offers in its menus and dialogs, for
// values that come from a file rather than from a menu.

// The step menu's three steps.
inline constexpr double kOfferedSteps[] = {0.01, 0.05, 0.1};
// The total-time dialog's slider: whole seconds.
inline constexpr int kShortestTotalTime = 5;
inline constexpr int kLongestTotalTime = 400;

bool IsOfferedStep(double step);
bool IsOfferedTotalTime(double seconds);

// The diagram's name in a file: amplitude, phase, nyquist.
const char* DiagramName(DiagramKind kind);
std::optional<DiagramKind> DiagramFromName(const QString& name);

} // namespace resotron
