#pragma once

#include <span>
#include <vector>

#include "core/parameters.h"
#include "core/system_type.h"

namespace resotron {

// The resonance curve taken as a student takes it: the system driven at one
// frequency after another, each run long enough for its transient to die
// away, and the steady amplitude and phase lag measured on the motion.

enum class SweepPointState {
    Measured,
    // The undamped load at its own frequency: the amplitude has no limit.
    Growing,
    // The transient outlasts the longest run allowed; nothing was measured.
    NotSettled,
};

// One drive frequency. Lags as in the results: φ = −arg K(iω), how far the
// load lags behind the drive.
struct SweepPoint {
    double frequency = 0.0;
    SweepPointState state = SweepPointState::NotSettled;
    double amplitude = 0.0;       // measured; NaN unless Measured
    double phaseLag = 0.0;        // measured; NaN unless Measured
    double theoryAmplitude = 0.0; // |K(iω)|; NaN without a finite value
    double theoryPhaseLag = 0.0;  // NaN without a defined phase
};

// Frequencies from `from` to `to`, both included.
struct SweepRange {
    double from = 0.0;
    double to = 0.0;
    int count = 0;

    bool operator==(const SweepRange&) const = default;
};

inline constexpr int kDefaultSweepPoints = 40;
inline constexpr int kMinSweepPoints = 2;
inline constexpr int kMaxSweepPoints = 200;
// The longest run a point may take, the longest run the program offers.
inline constexpr double kMaxSweepRunTime = 400.0;

// Whether the system has a resonance curve to take.
bool CanSweep(SystemType system);

// 0.2·ω₀ … 3·ω₀ for a single mass; the damper's amplitude response's range
// (up to ten times its own frequency) in steps of a fortieth. Both kept within
// the drive frequencies a form accepts.
SweepRange DefaultSweepRange(const Parameters& p, SystemType system);

// Empty unless the range lies within the accepted drive frequencies, from < to
// and the count is within its limits; the message then says what is wrong,
// a text of the context kSweepTextContext.
const char* SweepRangeProblem(const SweepRange& range);
inline constexpr const char* kSweepTextContext = "Sweep";

// The range's frequencies evenly spaced.
std::vector<double> SweepFrequencies(const SweepRange& range);
// The frequencies a sweep of `system` takes: the range's ends and its count,
// the points between denser where the theory's amplitude rises steeply or
// bends (around a peak and its half-power points), so that the curve and
// its width read true from the points. Evenly spaced where there is no
// curve to go by.
std::vector<double> SweepFrequencies(const SweepRange& range, const Parameters& p, SystemType system);

// Model time a run at drive frequency `w` needs: its transient down to 1 %
// and then the whole drive periods of the fit; at most kMaxSweepRunTime.
double SweepRunTime(const Parameters& p, SystemType system, double w);

// Runs the system at drive frequency `w` (everything else as in `p`) and
// measures its steady state. Pure: safe to call from many threads at once.
SweepPoint MeasureSweepPoint(const Parameters& p, SystemType system, double step, double w);

// Everything a sweep took, with what it was taken for.
struct FrequencySweep {
    SystemType system = SystemType::None;
    Parameters parameters;
    double step = 0.0;
    SweepRange range;
    std::vector<SweepPoint> points;

    // Whether the points describe a run of `p`: the same parameters but for
    // the drive frequency, which the sweep varies.
    bool Describes(SystemType runSystem, const Parameters& p) const;
};

// Q = ω_peak / Δω from the measured points: the peak's frequency over the
// width between the two frequencies where the amplitude falls to peak/√2,
// each on the parabola through its neighbours and the next point toward the
// peak. NaN when the peak is not inside the measured points, either crossing
// lies outside them, or fewer than three points lie above half power (too
// coarse to tell the width).
double HalfPowerQuality(std::span<const SweepPoint> points);

} // namespace resotron
