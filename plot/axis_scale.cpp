/*
 * Turns the extent of plotted series into two axis scales and maps values and ticks to pixels.
 * ComputeScales scans the finite points, applies the options (extra x values, range-limited
 * series, peak cap, squaring, end slack), then ScaleAxis picks a power-of-ten exponent, a NiceStep
 * tick step and the tick window for each axis. ScaleWindow does the same for a zoomed range with
 * its ends fixed. The labelling helpers and MapToPixel/MapTickToPixel then read the filled
 * AxisScale.
 */
#include "plot/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace resotron {

namespace {

struct Extent {
    bool found = false;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    // The series that holds the highest point so far; the first point found sets it, so it is
    // non-null whenever `found` is set.
    const Series* peakSeries = nullptr;
};

// With `within`, only points inside its horizontal extent count.
void ScanExtent(std::span<const Series* const> series, Extent& e, const Extent* within = nullptr)
{
    for (const Series* s : series) {
        const int count = s->Count();
        const SeriesPoint* p = s->Data();
        for (int i = 0; i < count; ++i) {
            const double x = p[i].first;
            const double y = p[i].second;
            // A characteristic may hold NaN where its divisor vanished.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            if (within && !(x >= within->xMin && x <= within->xMax))
                continue;
            if (!e.found) {
                // The first finite point seeds all four bounds at once, so later points only widen
                // them.
                e = {true, x, x, y, y, s};
                continue;
            }
            e.xMin = std::min(e.xMin, x);
            e.xMax = std::max(e.xMax, x);
            e.yMin = std::min(e.yMin, y);
            if (y > e.yMax) {
                e.yMax = y;
                e.peakSeries = s;
            }
        }
    }
}

// The y of the first point whose coordinates are both finite, or 0 when there is none.
double FirstFiniteValue(const Series& s)
{
    for (int i = 0; i < s.Count(); ++i)
        if (std::isfinite(s[static_cast<std::size_t>(i)].first) && std::isfinite(s[static_cast<std::size_t>(i)].second))
            return s[static_cast<std::size_t>(i)].second;
    return 0.0;
}

// A cap that would fall to the bottom of the data would leave no range; the
// whole curve then stays in view.
void CapPeak(Extent& e)
{
    // Example: yMax 100 and a first value of 2 give min(75, 8·2) = 16; with yMin 0 the top becomes
    // 16.
    double cap = 0.75 * e.yMax;
    const double start = FirstFiniteValue(*e.peakSeries);
    if (start > 0.0)
        cap = std::min(cap, kPeakCap * start);
    if (cap > e.yMin)
        e.yMax = cap;
}

void Widen(double& lo, double& hi, double by)
{
    hi += by;
    lo -= by;
}

AxisScale ScaleAxis(double dataMin, double dataMax, double magnitude, double endSlack = 0.0)
{
    AxisScale a;
    a.dataMin = dataMin;
    a.dataMax = dataMax;
    // The exponent stays 0 for magnitudes in [1e-3, 1e4), where e lies in [0, 7). Otherwise it is
    // floor(log10 magnitude): 12345 gives 4 and 0.0005 gives −4.
    const double e = magnitude > 0.0 ? std::log10(magnitude) + 3.0 : 0.0;
    a.exponent = std::floor(e * (1.0 / 7.0)) == 0.0 ? 0 : static_cast<int32_t>(std::floor(e)) - 3;
    a.scale = std::pow(10.0, a.exponent);
    double range = (dataMax - dataMin) / a.scale;
    // The difference can overflow to infinity for huge opposite-signed bounds; scaling each bound
    // first keeps it finite.
    if (!std::isfinite(range))
        range = dataMax / a.scale - dataMin / a.scale;
    // A single value gives a half-unit range so that NiceStep still has a positive input.
    if (range == 0.0)
        range = 0.5;
    a.step = NiceStep(range);
    a.realStep = a.step * a.scale;
    a.realFirstTick = std::floor(dataMin / a.realStep) * a.realStep;
    a.firstTick = a.realFirstTick / a.scale;
    // Example: data 0..10.05 with slack 0.1 gives range 10.05 and step 2. The top is 9.95, so the
    // ticks end at 10 and the window runs on to 10.05.
    const double top = dataMin / a.scale + range - endSlack / a.scale;
    a.lastTick = a.firstTick + a.step;
    // Repeated addition drifts: a tick a hair below the top is the top.
    while (a.lastTick < top - 1e-9 * a.step)
        a.lastTick += a.step;
    // Within the slack the window runs on to the last point past the tick.
    a.realLastTick = std::max(a.lastTick * a.scale, endSlack > 0.0 ? dataMax : -HUGE_VAL);
    a.gridStart = a.firstTick;
    return a;
}

// Fewest decimals that print the value exactly (0.25 needs 2, 2.5 needs 1).
int DecimalsOf(double value)
{
    double scaled = value;
    // 0.25 fails at d = 0 and at d = 1 (2.5) and passes at d = 2 (25). Values that never round
    // within ten digits get 10.
    for (int d = 0; d < 10; ++d, scaled = value * std::pow(10.0, d)) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
            return d;
    }
    return 10;
}

// Far enough outside any surface to stay invisible, near enough for the
// rasteriser's fixed-point coordinates.
constexpr double kFarPixels = 100000.0;

int ToPixel(double value, double lo, double hi, int from, int to)
{
    // A zero-width window gives NaN for a value on it, which maps to `from`; a value off it gives
    // ±infinity, which the clamp below bounds.
    double offset = (value - lo) / (hi - lo) * (to - from);
    if (std::isnan(offset))
        offset = 0.0;
    return from + static_cast<int>(std::lround(std::clamp(offset, -kFarPixels, kFarPixels)));
}

}  // namespace

void ComputeScales(std::span<const Series* const> series, const ScaleOptions& options, AxisScale& x, AxisScale& y)
{
    Extent e;
    ScanExtent(series, e);
    for (double v : options.alsoX) {
        if (!std::isfinite(v))
            continue;
        e.xMin = std::min(e.xMin, v);
        e.xMax = std::max(e.xMax, v);
    }
    // The snapshot keeps the horizontal extent fixed while the second scan adds the range-limited
    // series.
    const Extent horizontal = e;
    ScanExtent(options.valuesWithinX, e, &horizontal);
    if (options.capPeak && e.found)
        CapPeak(e);

    // The exponents come from these magnitudes, taken before squaring widens either range.
    const double ax = std::max(std::fabs(e.xMin), std::fabs(e.xMax));
    const double ay = std::max(std::fabs(e.yMin), std::fabs(e.yMax));

    // Example: x over 0..10 and y over −2..2 widen y by 3 on each side to −5..5.
    if (options.square) {
        const double rx = std::fabs(e.xMax - e.xMin);
        const double ry = std::fabs(e.yMax - e.yMin);
        if (rx > ry)
            Widen(e.yMin, e.yMax, (rx - ry) * 0.5);
        else if (rx < ry)
            Widen(e.xMin, e.xMax, (ry - rx) * 0.5);
    }

    // The slack must not swallow the whole range.
    const double slack = std::clamp(options.xEndSlack, 0.0, 0.1 * (e.xMax - e.xMin));
    x = ScaleAxis(e.xMin, e.xMax, ax, slack);
    y = ScaleAxis(e.yMin, e.yMax, ay);
}

// The exponent comes from ScaleAxis; the step, the tick ends and the grid start are then reset to
// the exact window.
AxisScale ScaleWindow(double lo, double hi)
{
    AxisScale a = ScaleAxis(lo, hi, std::max(std::fabs(lo), std::fabs(hi)));
    a.step = NiceStep((hi - lo) / a.scale);
    a.realStep = a.step * a.scale;
    a.realFirstTick = lo;
    a.realLastTick = hi;
    a.firstTick = lo / a.scale;
    a.lastTick = hi / a.scale;
    // Example: lo 0.3 and hi 1.7 give step 0.2, so the grid starts at ceil(1.5)·0.2 = 0.4.
    a.gridStart = std::ceil(lo / a.realStep) * a.step;
    return a;
}

double NiceStep(double range)
{
    if (!(range > 0.0) || !std::isfinite(range))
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
    // Example: range 3 gives b = 3 and step 0.5, six steps; range 7 gives step 1, seven steps.
    double m = 1.0;
    if (b < 1.99)
        m = 0.2;
    else if (b < 2.49)
        m = 0.25;
    else if (b < 4.99)
        m = 0.5;
    return a * m;
}

int LabelEvery(double step, double minSpacing)
{
    if (!(step > 0.0))
        return 1;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    const bool byTwos = std::fabs(mantissa - 2.0) < 1e-6 || std::fabs(mantissa - 2.5) < 1e-6;
    // Example: step 0.25 with minSpacing 3 skips 1 and 2 and picks 4, so labels fall on whole
    // numbers.
    const int pattern[3] = {1, 2, byTwos ? 4 : 5};
    for (int decade = 1; decade <= 1000000; decade *= 10)
        for (int m : pattern)
            if (m * decade >= minSpacing)
                return m * decade;
    return 1000000;
}

bool IsLabelledTick(double value, double step, int every)
{
    // The tolerance absorbs the drift of tick values built by repeated addition.
    const double n = value / (step * every);
    return std::fabs(n - std::round(n)) < 1e-6;
}

int LabelDecimals(double labelStep) { return DecimalsOf(labelStep); }

std::string FormatTickLabel(double value, const AxisScale& axis, int decimals)
{
    // Repeated addition leaves the zero tick a hair off zero.
    if (std::fabs(value) < 1e-6 * axis.step)
        value = 0.0;
    // The first call only measures the text. The second writes it and its terminator into the
    // string's own buffer.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    if (axis.exponent != 0 && value != 0.0) {
        char suffix[16];
        // Exponent 4 with value 2.5 and one decimal gives "2.5-e+4"; zero gets no suffix.
        std::snprintf(suffix, sizeof suffix, "-e%+d", axis.exponent);
        text += suffix;
    }
    return text;
}

int MapToPixel(const AxisScale& axis, double value, int from, int to)
{
    return ToPixel(value, axis.realFirstTick, axis.realLastTick, from, to);
}

int MapTickToPixel(const AxisScale& axis, double scaledValue, int from, int to)
{
    return ToPixel(scaledValue * axis.scale, axis.realFirstTick, axis.realLastTick, from, to);
}

} // namespace resotron
