#pragma once

#include <array>
#include <complex>

#include "core/parameters.h"

namespace resotron {

// The dynamic damper's two masses under the drive F₀·cos ωt on the load, the
// damper's friction acting on the damper mass (as in its integration).

// Complex amplitudes of the steady motion: x = Re(X·e^{iωt}).
struct DamperSteadyState {
    std::complex<double> load;
    std::complex<double> damper;
};
DamperSteadyState DamperSteadyStateAt(const Parameters& p, double w);
// The load's part alone, for the amplitude response's sweep.
std::complex<double> DamperLoadResponseAt(const Parameters& p, double w);

// The four roots s of the free motion's characteristic polynomial: its modes
// go as e^{s·t}. The oscillator of the damper holds them as its modes.
std::array<std::complex<double>, 4> DamperNaturalRoots(const Parameters& p);

} // namespace resotron
