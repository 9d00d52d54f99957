#pragma once

#include <string>

#include "core/parameters.h"
#include "core/system_type.h"

namespace resotron {

// The symbol a value goes by in the equations: "m", "k", "c", "x₀", "ω", "m₂"…
// (the damper's own form calls the load's m₁, k₁, c₁).
const char* ParameterSymbol(double Parameters::*member);

// What sets `pinned` apart from `current` among the values the system's form
// takes, as a legend names an earlier run: "c = 0.3" or "c = 0.3, ω = 1.2",
// each with the pinned value. Empty when nothing differs.
std::string DescribeDifference(SystemType system, const Parameters& pinned, const Parameters& current);

} // namespace resotron
