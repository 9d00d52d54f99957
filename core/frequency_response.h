#pragma once

#include <vector>

#include "core/oscillator.h"
#include "core/run_settings.h"
#include "core/series.h"

namespace resotron {

// Frequency characteristics. Each appends to its series, which must be
// empty. The curves over frequency are sampled where they bend, at most
// kCharacteristicBudget points, always with the frequencies that shape them:
// a single mass's resonance peak, ω₀ and half-power points; the damper's
// peaks and its anti-resonance.

inline constexpr int kCharacteristicBudget = 1500;

// Conservative driven load: (w, h/|ω₀² − w²|) from 0 to 3·ω₀, leaving out
// amplitudes of 300 and more around the resonance; each side runs right up
// to that cap.
void ComputeUndampedAmplitudeResponse(const Oscillator& oscillator, Series& out);

// (w, |K(iw)|) from 0 to 3·ω₀.
void ComputeAmplitudeResponse(const Oscillator& oscillator, Series& out);
// (w, arg K(iw)) from 0 over the amplitude response's range, 3·ω₀, and on
// where the phase has not yet come within 0.05 of −3.14 there; its last
// point is within that.
void ComputePhaseResponse(const Oscillator& oscillator, Series& out);
// (Re K(iw), Im K(iw)), closed by (0, 0).
void ComputeNyquist(const Oscillator& oscillator, Series& out);

// The dynamic damper: (w, |X(iw)|) of the load from 0 to ten times the
// damper's own frequency.
void ComputeDamperAmplitudeResponse(const Oscillator& damper, Series& out);

// The frequencies that shape the load's amplitude response: a single mass's
// peak, ω₀ and half-power points, the damper's peaks and anti-resonance.
std::vector<double> AmplitudeFeatures(const Oscillator& oscillator);

// The load's steady amplitude |X(iw)| from `from` to `to` as the
// characteristics sample it; the undamped load's unbounded resonance held at
// their cap.
void ComputeLoadAmplitudeOver(const Oscillator& oscillator, double from, double to, Series& out);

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

// `series`, a characteristic over frequency, over exactly [its start, end]
// into `out`: cut at end, or continued up to it where it bends. False,
// leaving `out` alone, when it already ends there (or end is not finite or
// not past its start).
bool SpanCharacteristic(const Oscillator& oscillator, DiagramKind kind, const Series& series, double end,
                        Series& out);

} // namespace resotron
