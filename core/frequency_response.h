#pragma once

#include "parameters.h"
#include "series.h"
#include "transfer_function.h"

// Frequency characteristics. Each appends to its series, which must be
// empty; frequencies advance by repeated addition.

// Conservative driven load: (w, h/|ω₀² − w²|), leaving out amplitudes of 300
// and more around the resonance.
void ComputeUndampedAmplitudeResponse(const DrivenOscillator& oscillator, Series& out);

// (w, |K(iw)|) up to 3·ω₀.
void ComputeAmplitudeResponse(const DrivenOscillator& oscillator, Series& out);
// (w, arg K(iw)) until the phase comes within 0.05 of -3.14; at most
// kMaxPhasePoints points.
void ComputePhaseResponse(const DrivenOscillator& oscillator, Series& out);
// (Re K(iw), Im K(iw)), closed by (0, 0).
void ComputeNyquist(const DrivenOscillator& oscillator, Series& out);

// The dynamic damper: (w, |X(iw)|) of the load.
void ComputeDamperAmplitudeResponse(const Parameters& p, Series& out);

inline constexpr int kMaxPhasePoints = 20000;
