#pragma once

#include "core/mean_power.h"
#include "core/series.h"

namespace resotron {

// The drive's mean power against ω as the diagram draws it, and for the
// damper the power each friction takes, reaching the drive frequency even
// where the characteristic's own range ends short of it.
struct PowerCurves {
    PowerResponse response;
    Series drive;
    Series loadFriction;
    Series damperFriction;
};

// Into `out`, whose storage is reused.
void FillPowerCurves(const Oscillator& oscillator, double driveFrequency, PowerCurves& out);

} // namespace resotron
