#pragma once

#include <optional>
#include <span>

#include "core/oscillator.h"
#include "core/series.h"

namespace resotron {

// Measurements on a recorded motion (t, x), as a student would take them off
// the oscillogram. Samples are in increasing time; the spacing may vary.

// The line the motion swings about: the median of the samples over whole
// periods. A decaying swing's mean is pulled towards its first, largest
// half-cycles; the median has as much time above as below, which an
// oscillation about a line has.
double CentreLine(const Series& motion);

// The mean period between crossings of the centre line, each crossing time
// interpolated between its two samples. NaN with fewer than three crossings
// (one whole period). Only the swings that stand well clear of the centre
// line's own uncertainty count.
double MeasurePeriod(const Series& motion);

// The mean of ln(xᵢ/xᵢ₊₁) over successive maxima above the centre line, each
// maximum the vertex of the parabola through the highest sample and its
// neighbours. NaN with fewer than two maxima.
double MeasureLogDecrement(const Series& motion);

// x ≈ A·cos(ωt − φ): the amplitude and the phase lag φ behind a cos ωt drive,
// in [−π/2, 3π/2).
struct SinusoidFit {
    double amplitude;
    double phaseLag;
    // The smallest lag the fit tells apart from none: twice the standard
    // error of φ that the residuals leave, and no finer than the rounding of
    // the sums the fit adds up.
    double phaseResolution;
};

// A phase lag brought into [−π/2, 3π/2), the range of SinusoidFit.
double LagInRange(double lag);

// Least squares of a·sin ωt + b·cos ωt over the samples in [from, to], with
// the natural modes (at most two) fitted alongside, so that an oscillation
// that has not died away does not spoil the fit. Nothing without enough
// samples to fix the coefficients, or when the modes cannot be told apart.
std::optional<SinusoidFit> FitSinusoid(const Series& motion, double w, double from, double to,
                                       std::span<const NaturalMode> modes);
// The same beside one oscillation that never dies away, when `ownFrequency`
// is not 0.
std::optional<SinusoidFit> FitSinusoid(const Series& motion, double w, double from, double to,
                                       double ownFrequency = 0.0);

// How fast the swing of a motion driven at its own frequency ω without
// friction grows: x ≈ (a + b·t)·cos ωt + (c + d·t)·sin ωt fitted over every
// sample, and the rate is |(b, d)|, in the units of x per second. NaN without
// enough samples to fix the four coefficients.
double MeasureGrowthRate(const Series& motion, double w);

} // namespace resotron
