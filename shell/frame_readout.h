#pragma once

#include <QString>
#include <optional>

namespace resotron {

struct RunResult;

// The values of one frame of a run, as the status bar reads them out.
struct FrameValues {
    double t = 0;
    double x = 0;
    double v = 0;
    // The damper's own mass.
    std::optional<double> y;
};

// The frame's values: v from the phase portrait where the run has one, from
// the load's motion otherwise (a central difference, one-sided at the ends).
// The frame must be one of the run's.
FrameValues ReadFrame(const RunResult& run, int frame);

// "t = … с   x = … м   v = … м/с" (and y for the damper).
QString FrameReadoutText(const FrameValues& values);

} // namespace resotron
