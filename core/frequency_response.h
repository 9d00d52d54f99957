#pragma once

// Frequency characteristics, from the derived quantities of the last run
// (types 3, 4) or from the parameters (type 5). Each appends to its series,
// which must be empty; frequencies advance by repeated addition.

// Type 3: (w, h/|ω₀² − w²|) into g_seriesDiagram, leaving out amplitudes of
// 300 and more around the resonance.
void ComputeType3AmplitudeResponse();

// Type 4: (w, |K(iw)|) into g_seriesAmplitudeResponse.
void ComputeType4AmplitudeResponse();
// Type 4: (w, arg K(iw)) into g_seriesPhaseResponse, until the phase comes
// within 0.05 of -3.14; at most kMaxPhasePoints points.
void ComputeType4PhaseResponse();
// Type 4: (Re K(iw), Im K(iw)) into g_seriesNyquist, closed by (0, 0).
void ComputeType4Nyquist();

// Type 5: (w, |X(iw)|) of the load into g_seriesDiagram.
void ComputeDamperAmplitudeResponse();

inline constexpr int kMaxPhasePoints = 20000;
