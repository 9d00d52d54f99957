#include "axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Extent {
    bool found = false;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    const Series* peakSeries = nullptr;
    int peakIndex = 0;
};

Extent ScanExtent(std::span<const Series* const> series)
{
    Extent e;
    for (const Series* s : series) {
        const int count = s->Count();
        const SeriesPoint* p = s->Data();
        for (int i = 0; i < count; ++i) {
            const double x = p[i].first;
            const double y = p[i].second;
            // A characteristic may hold NaN where its divisor vanished.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            if (!e.found) {
                e = {true, x, x, y, y, s, i};
                continue;
            }
            e.xMin = std::min(e.xMin, x);
            e.xMax = std::max(e.xMax, x);
            e.yMin = std::min(e.yMin, y);
            if (y > e.yMax) {
                e.yMax = y;
                e.peakSeries = s;
                e.peakIndex = i;
            }
        }
    }
    return e;
}

// With no point before the peak (it sits at the first point) there is
// nothing to clamp to, and the whole curve stays in view. A clamp that would
// fall to the bottom of the data would leave no range, so it is skipped too.
void ClampPeak(Extent& e)
{
    if (e.peakIndex == 0)
        return;
    const double before = (*e.peakSeries)[e.peakIndex - 1].second;
    const double clamped = before - 0.25 * before;
    if (std::isfinite(before) && clamped > e.yMin)
        e.yMax = clamped;
}

void Widen(double& lo, double& hi, double by)
{
    hi += by;
    lo -= by;
}

AxisScale ScaleAxis(double dataMin, double dataMax, double magnitude)
{
    AxisScale a;
    a.dataMin = dataMin;
    a.dataMax = dataMax;
    const double e = magnitude > 0.0 ? std::log10(magnitude) + 3.0 : 0.0;
    a.exponent = std::floor(e * (1.0 / 7.0)) == 0.0 ? 0 : static_cast<int32_t>(std::floor(e)) - 3;
    a.scale = std::pow(10.0, a.exponent);
    double range = (dataMax - dataMin) / a.scale;
    if (!std::isfinite(range))
        range = dataMax / a.scale - dataMin / a.scale;
    if (range == 0.0)
        range = 0.5;
    a.step = NiceStep(range);
    a.realStep = a.step * a.scale;
    a.realFirstTick = std::floor(dataMin / a.realStep) * a.realStep;
    a.firstTick = a.realFirstTick / a.scale;
    const double top = dataMin / a.scale + range;
    a.lastTick = a.firstTick;
    while (a.lastTick < top)
        a.lastTick += a.step;
    a.realLastTick = a.lastTick * a.scale;
    a.gridStart = a.firstTick;
    return a;
}

// Fewest decimals that print the step exactly (0.25 needs 2, 2.5 needs 1).
int DecimalsOf(double step)
{
    double scaled = step;
    for (int d = 0; d < 10; ++d, scaled = step * std::pow(10.0, d)) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, scaled))
            return d;
    }
    return 10;
}

// Far enough outside any surface to stay invisible, near enough for the
// rasteriser's fixed-point coordinates.
constexpr double kFarPixels = 100000.0;

int ToPixelOffset(double value, double lo, double hi, int extent)
{
    double offset = ((value - lo) / (hi - lo) - 0.5) * extent * 0.6;
    if (std::isnan(offset))
        offset = 0.0;
    return static_cast<int>(std::clamp(offset, -kFarPixels, kFarPixels));
}

}  // namespace

void ComputeScales(std::span<const Series* const> series, bool square, bool clampPeak, AxisScale& x,
                   AxisScale& y)
{
    Extent e = ScanExtent(series);
    if (clampPeak && e.found)
        ClampPeak(e);

    const double ax = std::max(std::fabs(e.xMin), std::fabs(e.xMax));
    const double ay = std::max(std::fabs(e.yMin), std::fabs(e.yMax));

    if (square) {
        const double rx = std::fabs(e.xMax - e.xMin);
        const double ry = std::fabs(e.yMax - e.yMin);
        if (rx > ry)
            Widen(e.yMin, e.yMax, (rx - ry) * 0.5);
        else if (rx < ry)
            Widen(e.xMin, e.xMax, (ry - rx) * 0.5);
    }

    x = ScaleAxis(e.xMin, e.xMax, ax);
    y = ScaleAxis(e.yMin, e.yMax, ay);
}

AxisScale ScaleWindow(double lo, double hi)
{
    AxisScale a = ScaleAxis(lo, hi, std::max(std::fabs(lo), std::fabs(hi)));
    // The whole data's rule never steps below 0.1, which leaves a narrow
    // window without a single tick.
    const double range = (hi - lo) / a.scale;
    double shift = 1.0;
    while (range * shift < 1.0 && shift < 1e12)
        shift *= 10.0;
    a.step = NiceStep(range * shift) / shift;
    a.realStep = a.step * a.scale;
    a.realFirstTick = lo;
    a.realLastTick = hi;
    a.firstTick = lo / a.scale;
    a.lastTick = hi / a.scale;
    a.gridStart = std::ceil(lo / a.realStep) * a.step;
    return a;
}

double NiceStep(double range)
{
    if (range < 1.0)
        return 0.1;
    double a = std::pow(10.0, std::floor(std::log10(range)));
    double b = range / a;
    // The logarithm of a value at or next to a power of ten can round across
    // the decade; b then belongs to the neighbouring decade.
    if (b >= 10.0) {
        a *= 10.0;
        b /= 10.0;
    } else if (b < 1.0) {
        a /= 10.0;
        b *= 10.0;
    }
    double m = 1.0;
    if (b < 1.99)
        m = 0.2;
    else if (b < 2.49)
        m = 0.25;
    else if (b < 4.99)
        m = 0.5;
    return a * m;
}

std::string FormatTickLabel(double value, bool horizontal, const AxisScale& axis)
{
    // Repeated addition leaves the zero tick a hair off zero.
    if (value == 0.0 || std::fabs(value) < 1e-6 * axis.step)
        return "0.0";
    int decimals = DecimalsOf(axis.step);
    if (horizontal && axis.step < 1.0)
        ++decimals;
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    if (axis.exponent != 0) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-e%+d", axis.exponent);
        text += suffix;
    }
    return text;
}

int MapX(const AxisScale& x, double value, int cx, int width)
{
    return cx + ToPixelOffset(value, x.realFirstTick, x.realLastTick, width);
}

int MapY(const AxisScale& y, double value, int cy, int height)
{
    return cy - ToPixelOffset(value, y.realFirstTick, y.realLastTick, height);
}

int MapTickX(const AxisScale& x, double scaledValue, int cx, int width)
{
    return cx + ToPixelOffset(scaledValue, x.firstTick, x.lastTick, width);
}

int MapTickY(const AxisScale& y, double scaledValue, int cy, int height)
{
    return cy - ToPixelOffset(scaledValue, y.firstTick, y.lastTick, height);
}
