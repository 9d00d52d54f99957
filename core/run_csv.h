#pragma once

#include <string>

#include "core/parameters.h"
#include "core/run_result.h"
#include "core/system_type.h"

namespace resotron {

// CSV of a run for spreadsheets and lab reports: a header row naming each
// column with its unit (t_s, x_m, v_m_per_s, omega_rad_per_s …), one sample a
// line, fields separated by commas, numbers with a decimal point whatever the
// locale, each the shortest text that reads back as the same double.

// The motion: t, x, then natural and forced (systems 3 and 4), v, F (the
// drive F₀·cos ωt of systems 3 to 5) and y (the damper's mass). `p` are the
// parameters the run was computed with: the driven loads' velocity is not
// stored in the run and is computed again from them. Empty when the run has
// no motion, or is a damper run without the load's velocity.
std::string RunCsv(const RunResult& run, const Parameters& p);

// The diagram the pane shows for `kind`: x, v of a phase portrait; omega,
// amplitude (АЧХ); omega, phase (ФЧХ, radians); re, im, omega (АФЧХ, omega
// "inf" at the closing point 0, 0); omega, the drive's mean power (and, for
// the damper, the power each friction takes); t, T, U, E, W, D of the energy.
// Empty when the run's system does not offer `kind` or has no such series.
std::string DiagramCsv(const RunResult& run, DiagramKind kind);

} // namespace resotron
