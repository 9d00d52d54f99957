#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "series.h"

// The scale of one plot axis. Tick values in "scaled units" are data values
// divided by `scale`; labels print them with a power-of-ten suffix.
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

// Fills both scales from the extent of every point of every series given
// (at least one finite point among them; non-finite points are ignored).
// `square` gives both axes the same data range. `clampPeak` lowers the
// vertical maximum to three quarters of the point just before the highest
// one, so that a resonance peak rises out of the window instead of
// flattening the rest of the curve.
void ComputeScales(std::span<const Series* const> series, bool square, bool clampPeak, AxisScale& x,
                   AxisScale& y);

// The scale of a zoomed axis: [lo, hi] (lo < hi) fills the window exactly,
// and the ticks are round values inside it, as fine as the window needs.
AxisScale ScaleWindow(double lo, double hi);

// Rounded tick step for a positive scaled range.
double NiceStep(double range);

// Label of a tick value given in scaled units.
std::string FormatTickLabel(double value, bool horizontal, const AxisScale& axis);

// World value in data units to a pixel: the window fills the central 60 % of
// `extent` around `centre`; y grows upward. Values far outside the window are
// clamped to a distance that still lies well outside any surface.
int MapX(const AxisScale& x, double value, int cx, int width);
int MapY(const AxisScale& y, double value, int cy, int height);
// The same for tick values in scaled units.
int MapTickX(const AxisScale& x, double scaledValue, int cx, int width);
int MapTickY(const AxisScale& y, double scaledValue, int cy, int height);
