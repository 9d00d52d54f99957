#pragma once

#include <ostream>
#include <span>

#include "core/frequency_sweep.h"

namespace resotron {

// The points as CSV with a header row, a decimal point whatever the locale,
// and every value that reads back exactly. A growing point says so in its
// state column and leaves its measured values empty, as does one that did not
// settle.
void WriteSweepCsv(std::ostream& out, std::span<const SweepPoint> points);

} // namespace resotron
