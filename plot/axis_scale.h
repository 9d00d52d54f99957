#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/series.h"

namespace resotron {

// The scale of one plot axis. Tick values in "scaled units" are data values
// divided by `scale`; labels print them with a power-of-ten suffix. The
// window [realFirstTick, realLastTick] fills the plot frame; the ticks run
// from gridStart to lastTick inside it.
struct AxisScale {
    int32_t exponent = 0;
    double dataMin = 0.0;
    double dataMax = 0.0;
    double scale = 0.0;
    double step = 0.0;
    double realStep = 0.0;
    double firstTick = 0.0;
    double lastTick = 0.0;
    double realFirstTick = 0.0;
    double realLastTick = 0.0;
    // The first tick drawn, in scaled units: the first tick of the whole
    // data, or the first round value inside a zoomed window.
    double gridStart = 0.0;
};

// How the extent of the data becomes the two scales.
struct ScaleOptions {
    // Both axes get the same data range.
    bool square = false;
    // The undamped oscillator's resonance: the vertical maximum is capped at
    // kPeakCap times the curve's value at its first point (its static
    // response), and below three quarters of the highest point, so that the
    // peak leaves the window and the rest of the curve keeps its shape.
    bool capPeak = false;
    // The largest x may pass the last tick by this much without another
    // tick, the window then ending at it: a run's last sample lies up to a
    // step past its end.
    double xEndSlack = 0.0;
    // Values the horizontal axis spans besides the points (the drive
    // frequency a characteristic marks); non-finite ones are ignored.
    std::span<const double> alsoX;
    // Series whose points count only where they lie within the horizontal
    // extent of the rest.
    std::span<const Series* const> valuesWithinX;
};

inline constexpr double kPeakCap = 8.0;

// Fills both scales from the extent of every point of every series given
// (at least one finite point among them; non-finite points are ignored).
void ComputeScales(std::span<const Series* const> series, const ScaleOptions& options, AxisScale& x, AxisScale& y);

// The scale of a zoomed axis: [lo, hi] (lo < hi) fills the window exactly,
// and the ticks are round values inside it, as fine as the window needs.
AxisScale ScaleWindow(double lo, double hi);

// Rounded tick step for a positive scaled range: 1, 2, 2.5 or 5 times a
// power of ten, 5 to 10 steps across the range however small it is.
double NiceStep(double range);

// Every how many ticks a label goes so that labels lie at least `minSpacing`
// steps apart: 1, 2, 5, 10 … (1, 2, 4, 10 … where the step's mantissa is 2
// or 2.5, so that the labelled values stay round).
int LabelEvery(double step, double minSpacing);
// Whether a tick value (scaled units) is one of the labelled ones.
bool IsLabelledTick(double value, double step, int every);
// The decimals every label of an axis is printed with: the fewest that print
// the labelled step exactly.
int LabelDecimals(double labelStep);
// Label of a tick value given in scaled units, with the axis's decimals and
// its power-of-ten suffix; zero alike ("0" or "0.0", never "-0.0").
std::string FormatTickLabel(double value, const AxisScale& axis, int decimals);

// World value in data units to a pixel: the window runs from pixel `from`
// (its low end) to pixel `to` (its high end), so a vertical axis maps with
// from = bottom and to = top. Values far outside the window are clamped to a
// distance that still lies well outside any surface.
int MapToPixel(const AxisScale& axis, double value, int from, int to);
// The same for tick values in scaled units.
int MapTickToPixel(const AxisScale& axis, double scaledValue, int from, int to);

} // namespace resotron
