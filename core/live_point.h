#pragma once

#include <optional>

#include "core/live_history.h"
#include "core/oscillator.h"

namespace resotron {

// A point of the resonance curve taken on a live run: what the fit over the
// last whole drive periods measured, the theory beside it, and whether the
// transient had died by then. A point taken before is kept and marked: the
// student sees how far off it is.
struct LivePoint {
    double time = 0.0;         // the model time it was taken at
    double frequency = 0.0;    // ω of the drive in force
    double amplitude = 0.0;    // A measured
    double phaseLag = 0.0;     // φ measured, behind the drive, in [−π/2, 3π/2)
    double phaseResolution = 0.0;
    double theoryAmplitude = 0.0; // |K(iω)|·F₀/m; infinite at an undamped resonance
    double theoryPhaseLag = 0.0;
    int periods = 0;           // whole drive periods the fit took
    bool settled = false;
};

enum class LivePointRefusal {
    NoDrive,        // systems 1 and 2: nothing to measure against
    TooFewPeriods,  // fewer whole periods in the segment than a fit needs
    NoFit,          // the samples do not fix a sinusoid (a drive at an undamped load's own frequency)
};

struct LivePointResult {
    std::optional<LivePoint> point;
    LivePointRefusal refusal = LivePointRefusal::NoFit; // when there is no point
};

// The segment the measurement belongs to: when it began, the drive's phase
// then, and whether its transient had died by the newest sample.
struct LiveSegment {
    double start = 0.0;
    double startPhase = 0.0;
    bool settled = false;
    double settlingTime = 0.0; // with settled
};

// The theory beside a point at its frequency, from the oscillator it is
// compared with: |K(iω)|·F₀/m (infinite at an undamped resonance) and the lag.
void FillPointTheory(LivePoint& point, const Oscillator& oscillator);

// Fits x ≈ A·cos(θ − φ) over the last whole drive periods that the history
// holds of the segment, after its settling when it has settled; θ is the
// drive's phase, continuous across changes.
LivePointResult MeasureLivePoint(const LiveHistory& history, const Oscillator& oscillator,
                                 const LiveSegment& segment);

} // namespace resotron
