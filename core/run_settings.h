#pragma once

#include "core/system_type.h"

namespace resotron {

// How a run is computed and shown, beside the parameters.
struct RunSettings {
    SystemType system = SystemType::None;
    // 0.01, 0.05 or 0.1: the sampling step of the closed forms and the
    // largest step of the damper's integration.
    double step = 0.05;
    // Seconds of model time, 5 … 400.
    double totalTime = 20.0;
    // Only the driven damped oscillator offers more than the amplitude response.
    DiagramKind diagram = DiagramKind::Amplitude;

    bool operator==(const RunSettings&) const = default;
};

} // namespace resotron
