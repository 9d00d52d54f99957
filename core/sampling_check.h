#pragma once

#include <string>

#include "core/parameters.h"
#include "core/system_type.h"
#include "core/translatable.h"

namespace resotron {

// Whether the sampling step of a run resolves its fastest oscillation. A
// curve sampled fewer than kSamplesPerPeriod times a period shows a false,
// slower wave instead of the motion.

inline constexpr double kSamplesPerPeriod = 20.0;

struct SamplingCheck {
    // The fastest angular frequency in the motion, rad/s: the drive's or the
    // system's own, whichever is higher; 0 when the system has none.
    double fastestFrequency = 0.0;
    // 2π / fastestFrequency; infinite without an oscillation.
    double shortestPeriod = 0.0;
    double step = 0.0;
    // The step exceeds shortestPeriod / kSamplesPerPeriod.
    bool tooCoarse = false;
};

// The system's own frequency is ω₀ = √(k/m) for a single mass. For the
// damper it is the higher normal-mode frequency of the two undamped masses,
// which lies above both the load's √((k+k₂)/m) and the damper's √(k₂/m₂):
// the fastest the pair can swing of itself. The drive frequency counts for
// the driven systems only.
SamplingCheck CheckSampling(SystemType system, const Parameters& p, double step);

// «Шаг 0.1 с слишком велик для частоты 50 рад/с: кривая искажена», or empty
// when the step is fine; the template is of the context kSamplingTextContext.
Message SamplingProblem(const SamplingCheck& check);
std::string SamplingWarning(const SamplingCheck& check, const TextLookup& lookup = UntranslatedText);
inline constexpr const char* kSamplingTextContext = "Sampling";

} // namespace resotron
