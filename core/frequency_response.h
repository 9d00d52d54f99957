#pragma once

#include "core/oscillator.h"
#include "core/run_settings.h"
#include "core/series.h"

namespace resotron {

// Frequency characteristics. Each appends to its series, which must be
// empty; frequencies advance by repeated addition.

// Conservative driven load: (w, h/|ω₀² − w²|), leaving out amplitudes of 300
// and more around the resonance.
void ComputeUndampedAmplitudeResponse(const Oscillator& oscillator, Series& out);

// (w, |K(iw)|) up to 3·ω₀.
void ComputeAmplitudeResponse(const Oscillator& oscillator, Series& out);
// (w, arg K(iw)) until the phase comes within 0.05 of -3.14; at most
// kMaxPhasePoints points.
void ComputePhaseResponse(const Oscillator& oscillator, Series& out);
// (Re K(iw), Im K(iw)), closed by (0, 0).
void ComputeNyquist(const Oscillator& oscillator, Series& out);

// The dynamic damper: (w, |X(iw)|) of the load.
void ComputeDamperAmplitudeResponse(const Oscillator& damper, Series& out);

// One point of the characteristic `kind` at frequency w: (w, |K|) or
// (w, arg K) (the damper's (w, |X|)), or (Re K, Im K) on the complex plane.
SeriesPoint CharacteristicAt(const Oscillator& oscillator, DiagramKind kind, double w);

// The most points ContinueCharacteristic adds.
inline constexpr int kMostContinuedPoints = 4000;

// `series`, a characteristic over frequency, continued past its last
// frequency up to a little beyond w, with w itself among the points, into
// `out`. False, leaving `out` alone, when the series already reaches w (or
// w is not finite) and needs nothing added.
bool ContinueCharacteristic(const Oscillator& oscillator, DiagramKind kind, const Series& series, double w,
                            Series& out);

inline constexpr int kMaxPhasePoints = 20000;

} // namespace resotron
