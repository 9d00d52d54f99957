#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "core/live_point.h"
#include "core/oscillator.h"

namespace resotron {

// The resonance curve a student took by hand, point by point, on live runs
// («Мои измерения»): its Q, its theory and its CSV.

inline constexpr const char* kHandCurveTextContext = "HandCurve";

// Q = ω_peak/(ω₂ − ω₁) of the points, ω₁ and ω₂ where the broken line
// through them (in order of ω) falls to A_max/√2 on either side of the
// highest point; or, without a value, why the points do not give it.
struct HandCurveQuality {
    std::optional<double> quality;
    double peakFrequency = 0.0;
    double lower = 0.0; // ω₁, with quality
    double upper = 0.0; // ω₂, with quality
    const char* reason = nullptr; // TRANSLATABLE in kHandCurveTextContext, without quality
};

// Points with a non-finite or negative amplitude or frequency do not count.
// Unlike a sweep's estimate, nothing is fitted over the peak: the student
// sees the Q the points themselves give, coarse or not.
HandCurveQuality HandCurveHalfPowerQuality(std::span<const LivePoint> points);


// The points as CSV, one row each in the order given, with the header
// omega_rad_per_s,amplitude_m,phase_lag_rad,theory_amplitude_m,
// theory_phase_lag_rad,settled,time_s; numbers that read back exactly with a
// decimal point whatever the locale, an empty field where a value is not
// there (NaN, or the theory's infinity at a resonance), settled as 1 or 0.
void WriteHandPointsCsv(std::ostream& out, std::span<const LivePoint> points);

} // namespace resotron
