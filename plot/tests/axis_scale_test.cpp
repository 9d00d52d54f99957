#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plot/axis_scale.h"
#include "plot/zoom_range.h"

using namespace resotron;

namespace {

Series MakeSeries(const std::vector<SeriesPoint>& points)
{
    Series s;
    for (const SeriesPoint& p : points)
        s.Append(p.first, p.second);
    return s;
}

// Points (i, y[i]).
Series MakeCurve(const std::vector<double>& ys)
{
    Series s;
    for (std::size_t i = 0; i < ys.size(); ++i)
        s.Append(static_cast<double>(i), ys[i]);
    return s;
}

struct Scales {
    AxisScale x, y;
};

Scales Compute(std::vector<const Series*> series, bool square = false, bool capPeak = false)
{
    Scales s;
    ScaleOptions options;
    options.square = square;
    options.capPeak = capPeak;
    ComputeScales(series, options, s.x, s.y);
    return s;
}

Scales Compute(std::vector<const Series*> series, const ScaleOptions& options)
{
    Scales s;
    ComputeScales(series, options, s.x, s.y);
    return s;
}

std::vector<double> Ticks(const AxisScale& a)
{
    std::vector<double> ticks;
    for (int i = 0; a.gridStart + i * a.step <= a.lastTick + 1e-9 * a.step; ++i)
        ticks.push_back(a.gridStart + i * a.step);
    return ticks;
}

// The labels a plot prints: every `every`-th round tick, all with the
// decimals of the labelled step.
std::vector<std::string> Labels(const AxisScale& a, int every = 1)
{
    std::vector<std::string> labels;
    const int decimals = LabelDecimals(a.step * every);
    for (double v : Ticks(a))
        if (IsLabelledTick(v, a.step, every))
            labels.push_back(FormatTickLabel(v, a, decimals));
    return labels;
}

AxisScale Axis(double step, int exponent)
{
    AxisScale a;
    a.step = step;
    a.exponent = exponent;
    return a;
}

}  // namespace

TEST(NiceStep, Table)
{
    const std::pair<double, double> cases[] = {
        {0.5, 0.1}, {1, 0.2},   {1.98, 0.2}, {1.99, 0.25}, {2.5, 0.5},  {4.98, 0.5},
        {4.99, 1},  {9.9, 1},   {15, 2},     {20, 2.5},    {30, 5},     {250, 50},
        {0.999, 0.1}, {2.49, 0.5}, {99, 10}, {1999, 250}, {7.5e6, 1e6},
    };
    for (auto [range, step] : cases)
        EXPECT_DOUBLE_EQ(NiceStep(range), step) << "range " << range;
}

// At a power of ten the logarithm may round across the decade; the step must
// still be the one of the decade the value truly lies in.
TEST(NiceStep, DecadeBoundaries)
{
    for (int n = 0; n <= 15; ++n) {
        const double power = std::pow(10.0, n);
        EXPECT_DOUBLE_EQ(NiceStep(power), 0.2 * power) << "10^" << n;
        const double below = std::nextafter(power, 0.0);
        if (below >= 1.0) {
            EXPECT_DOUBLE_EQ(NiceStep(below), 0.1 * power) << "just below 10^" << n;
        }
    }
}

TEST(FormatTickLabel, Table)
{
    struct Case {
        double step;
        int exponent;
        int decimals;
        double value;
        const char* label;
    };
    const Case cases[] = {
        {0.5, 0, 1, 2.5, "2.5"},
        {0.5, 0, 1, -1.5, "-1.5"},
        // A step of 0.25 needs two decimals; a cut to one misstated 0.75 as 0.7.
        {0.25, 0, 2, 0.75, "0.75"},
        {2.5, 0, 1, 5, "5.0"},
        {1, 4, 0, -3, "-3-e+4"},
        {0.5, -4, 1, -2.5, "-2.5-e-4"},
        {2, 0, 0, 4, "4"},
        // Rounded, not cut: the sums of repeated addition sit a hair off.
        {0.1, 0, 1, 0.30000000000000004, "0.3"},
        {1, 0, 0, 2.9999999999999996, "3"},
        {0.2, 0, 1, -0.6000000000000001, "-0.6"},
        // Zero in the axis's own format, never "-0.0" and without a suffix.
        {2, 0, 0, 0.0, "0"},
        {0.5, 0, 1, 0.0, "0.0"},
        {1, 4, 0, 0.0, "0"},
        {0.1, 0, 1, -0.5 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1, "0.0"},
        {0.1, -4, 1, -2.7755575615628914e-17, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTickLabel(c.value, Axis(c.step, c.exponent), c.decimals), c.label)
            << "step " << c.step << " value " << c.value;
}

// Labels far enough apart at round values: every second tick of a 2.5 step
// labels 0, 5, 10; of a 0.5 step 0, 1, 2; a 2 step goes by 4 before 10.
TEST(LabelEvery, Table)
{
    struct Case {
        double step;
        double minSpacing;
        int every;
    };
    const Case cases[] = {
        {2.5, 0.5, 1}, {2.5, 1.0, 1}, {2.5, 1.5, 2}, {2.5, 3.0, 4}, {2.5, 4.5, 10}, {0.5, 1.5, 2},
        {0.5, 3.0, 5}, {2.0, 3.0, 4}, {0.25, 3.5, 4}, {1.0, 7.0, 10}, {50.0, 12.0, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelEvery(c.step, c.minSpacing), c.every) << c.step << " / " << c.minSpacing;
    // One format per axis: the labelled step decides the decimals.
    EXPECT_EQ(LabelDecimals(2.5 * 2), 0);
    EXPECT_EQ(LabelDecimals(0.25 * 2), 1);
    EXPECT_EQ(LabelDecimals(0.25), 2);
}

TEST(ComputeScales, TimeAxisOfATwentySecondRun)
{
    const Series s = MakeSeries({{0, 1}, {10, -1}, {20.05, 0.5}});
    const Scales sc = Compute({&s});
    EXPECT_EQ(sc.x.exponent, 0);
    EXPECT_DOUBLE_EQ(sc.x.scale, 1.0);
    EXPECT_DOUBLE_EQ(sc.x.step, 2.5);
    EXPECT_DOUBLE_EQ(sc.x.realFirstTick, 0.0);
    EXPECT_DOUBLE_EQ(sc.x.realLastTick, 22.5);
    // Every other tick is labelled, in whole numbers as the labelled step is.
    EXPECT_EQ(Labels(sc.x, 2), (std::vector<std::string>{"0", "5", "10", "15", "20"}));
}

// The last sample of a run lies a step past its end: the time axis ends
// there, its ticks at the end's tick, not one tick later; the slack never
// swallows a real tick.
TEST(ComputeScales, TimeAxisEndsAtTheRunsEnd)
{
    struct Case {
        double lastSample;
        double slack;
        double lastTick;
        double windowEnd;
    };
    const Case cases[] = {
        {20.05, 0.05, 20.0, 20.05}, {20.05, 0.0, 22.5, 22.5}, {400.01, 0.01, 400.0, 400.01},
        {5.1, 0.1, 5.0, 5.1},       {21.0, 0.05, 22.5, 22.5}, {20.0, 0.05, 20.0, 20.0},
    };
    for (const Case& c : cases) {
        const Series s = MakeSeries({{0, 1}, {c.lastSample / 2, -1}, {c.lastSample, 0.5}});
        ScaleOptions options;
        options.xEndSlack = c.slack;
        const AxisScale x = Compute({&s}, options).x;
        EXPECT_DOUBLE_EQ(x.lastTick * x.scale, c.lastTick) << c.lastSample << " / " << c.slack;
        EXPECT_DOUBLE_EQ(x.realLastTick, c.windowEnd) << c.lastSample << " / " << c.slack;
    }
}

// A characteristic's frequency axis reaches the drive frequency marked on it.
TEST(ComputeScales, AlsoXWidensTheHorizontalAxisOnly)
{
    const Series s = MakeSeries({{0, 1}, {4.2, 0.1}});
    const double alsoX[] = {10.0, std::numeric_limits<double>::quiet_NaN()};
    ScaleOptions options;
    options.alsoX = alsoX;
    const Scales sc = Compute({&s}, options);
    EXPECT_GE(sc.x.realLastTick, 10.0);
    EXPECT_LT(sc.x.realLastTick, 12.5);
    EXPECT_DOUBLE_EQ(sc.y.dataMax, 1.0);
}

TEST(ComputeScales, LargeValuesGetAPositiveExponent)
{
    const Series s = MakeSeries({{0, -25000}, {1, 25000}});
    const Scales sc = Compute({&s});
    EXPECT_EQ(sc.y.exponent, 4);
    EXPECT_DOUBLE_EQ(sc.y.scale, 10000.0);
    EXPECT_DOUBLE_EQ(sc.y.step, 1.0);
    EXPECT_DOUBLE_EQ(sc.y.firstTick, -3.0);
    EXPECT_DOUBLE_EQ(sc.y.lastTick, 3.0);
    EXPECT_DOUBLE_EQ(sc.y.realStep, 10000.0);
    EXPECT_EQ(Labels(sc.y), (std::vector<std::string>{"-3-e+4", "-2-e+4", "-1-e+4", "0", "1-e+4",
                                                             "2-e+4", "3-e+4"}));
}

TEST(ComputeScales, SmallValuesGetANegativeExponent)
{
    const Series s = MakeSeries({{0, -0.00023}, {1, 0.00017}});
    const Scales sc = Compute({&s});
    EXPECT_EQ(sc.y.exponent, -4);
    EXPECT_DOUBLE_EQ(sc.y.scale, 0.0001);
    EXPECT_DOUBLE_EQ(sc.y.step, 0.5);
    EXPECT_DOUBLE_EQ(sc.y.firstTick, -2.5);
    EXPECT_NEAR(sc.y.lastTick, 2.0, 1e-12);
    EXPECT_EQ(Labels(sc.y), (std::vector<std::string>{"-2.5-e-4", "-2.0-e-4", "-1.5-e-4", "-1.0-e-4",
                                                             "-0.5-e-4", "0.0", "0.5-e-4", "1.0-e-4",
                                                             "1.5-e-4", "2.0-e-4"}));
}

TEST(ComputeScales, ExponentBoundaries)
{
    // No suffix from 0.001 up to below 10000.
    const std::pair<double, int> cases[] = {
        {0.001, 0}, {9999, 0}, {10000, 4}, {0.00099, -4}, {123456, 5}, {0.0, 0},
    };
    for (auto [magnitude, exponent] : cases) {
        const Series s = MakeSeries({{0, 0}, {1, magnitude}});
        EXPECT_EQ(Compute({&s}).y.exponent, exponent) << magnitude;
    }
}

TEST(ComputeScales, SquareWidensTheNarrowerAxisOnly)
{
    const Series s = MakeSeries({{-5, 0}, {5, -2}, {0, 2}});
    const Scales sc = Compute({&s}, true);
    EXPECT_DOUBLE_EQ(sc.y.dataMin, -5.0);
    EXPECT_DOUBLE_EQ(sc.y.dataMax, 5.0);
    EXPECT_DOUBLE_EQ(sc.x.dataMin, -5.0);
    for (const AxisScale& a : {sc.x, sc.y}) {
        EXPECT_DOUBLE_EQ(a.step, 2.0);
        EXPECT_DOUBLE_EQ(a.realFirstTick, -6.0);
        EXPECT_DOUBLE_EQ(a.realLastTick, 6.0);
    }

    const Scales tall = Compute({&s}, false);
    EXPECT_DOUBLE_EQ(tall.y.dataMin, -2.0);
    EXPECT_DOUBLE_EQ(tall.y.dataMax, 2.0);
}

// The magnitudes for the exponents are taken before the widening.
TEST(ComputeScales, SquareKeepsTheExponentOfTheUnwidenedAxis)
{
    const Series s = MakeSeries({{-50000, -2}, {50000, 2}});
    const Scales sc = Compute({&s}, true);
    EXPECT_EQ(sc.x.exponent, 4);
    EXPECT_EQ(sc.y.exponent, 0);
    EXPECT_DOUBLE_EQ(sc.y.dataMax - sc.y.dataMin, 100000.0);
}

TEST(ComputeScales, PeakCap)
{
    struct Case {
        std::vector<double> ys;
        bool capPeak;
        double dataMax;
    };
    const Case cases[] = {
        // Three quarters of the peak where that lies below eight times the start.
        {{1, 2, 4, 10, 3}, true, 7.5},
        {{1, 2, 4, 10, 3}, false, 10.0},
        // Eight times the static response where the peak is far higher.
        {{1, 2, 40, 3}, true, 8.0},
        {{3, 5, 290, 250, 1}, true, 24.0},
        // Without a positive start the peak's three quarters.
        {{0, 5, 20, 2}, true, 15.0},
        // A cap below every value would leave no range: the curve stays whole.
        {{1, 1.1}, true, 1.1},
    };
    for (const Case& c : cases) {
        const Series s = MakeCurve(c.ys);
        EXPECT_DOUBLE_EQ(Compute({&s}, false, c.capPeak).y.dataMax, c.dataMax);
    }
}

TEST(ComputeScales, ConstantCurve)
{
    const Series s = MakeCurve({5, 5, 5, 5});
    const Scales sc = Compute({&s});
    EXPECT_EQ(sc.y.exponent, 0);
    EXPECT_DOUBLE_EQ(sc.y.step, 0.1);
    EXPECT_DOUBLE_EQ(sc.y.realFirstTick, 5.0);
    EXPECT_NEAR(sc.y.realLastTick, 5.5, 1e-12);
    EXPECT_EQ(Labels(sc.y), (std::vector<std::string>{"5.0", "5.1", "5.2", "5.3", "5.4", "5.5"}));
}

TEST(ComputeScales, ExtentCoversEveryCurveGiven)
{
    // A driven run near resonance: its two parts swing far wider than the sum.
    const Series load = MakeCurve({-29, 33, 0});
    const Series natural = MakeCurve({150, -150, 10});
    const Series forced = MakeCurve({-120, 140, -10});
    const Scales sc = Compute({&load, &natural, &forced});
    EXPECT_DOUBLE_EQ(sc.y.dataMin, -150.0);
    EXPECT_DOUBLE_EQ(sc.y.dataMax, 150.0);
    EXPECT_LE(sc.y.realFirstTick, -150.0);
    EXPECT_GE(sc.y.realLastTick, 150.0);
}

TEST(ComputeScales, IgnoresPointsThatAreNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Series s = MakeSeries({{nan, nan}, {0, 3}, {1, nan}, {2, 1}, {std::numeric_limits<double>::infinity(), 9}});
    const Scales sc = Compute({&s});
    EXPECT_DOUBLE_EQ(sc.x.dataMin, 0.0);
    EXPECT_DOUBLE_EQ(sc.x.dataMax, 2.0);
    EXPECT_DOUBLE_EQ(sc.y.dataMin, 1.0);
    EXPECT_DOUBLE_EQ(sc.y.dataMax, 3.0);
}

TEST(Map, WindowFillsThePixelsGiven)
{
    const Series s = MakeSeries({{0, -1}, {20.05, 1}});
    const Scales sc = Compute({&s});
    EXPECT_EQ(MapToPixel(sc.x, sc.x.realFirstTick, 100, 500), 100);
    EXPECT_EQ(MapToPixel(sc.x, sc.x.realLastTick, 100, 500), 500);
    // A vertical axis runs from the bottom up.
    EXPECT_EQ(MapToPixel(sc.y, sc.y.realFirstTick, 350, 50), 350);
    EXPECT_EQ(MapToPixel(sc.y, sc.y.realLastTick, 350, 50), 50);
    // Ticks in scaled units land on the same pixels as data values.
    for (double v : Ticks(sc.x))
        EXPECT_EQ(MapTickToPixel(sc.x, v, 100, 500), MapToPixel(sc.x, v * sc.x.scale, 100, 500)) << v;
}

TEST(Map, FarAndUndefinedValuesStayDefinedAndOutside)
{
    const Series s = MakeSeries({{0, 0}, {1, 1}});
    const Scales sc = Compute({&s});
    EXPECT_GT(MapToPixel(sc.x, 1e300, 0, 600), 6000);
    EXPECT_LT(MapToPixel(sc.x, -1e300, 0, 600), -6000);
    EXPECT_GT(MapToPixel(sc.y, -1e300, 400, 0), 4000);
    EXPECT_LT(MapToPixel(sc.y, 1e300, 400, 0), -4000);
    EXPECT_EQ(MapToPixel(sc.x, std::numeric_limits<double>::quiet_NaN(), 0, 600), 0);
    // Untouched scales (all zero) must not divide their way into undefined ints.
    const AxisScale zero;
    EXPECT_EQ(MapToPixel(zero, 0.0, 0, 600), 0);
    EXPECT_GT(MapToPixel(zero, 1.0, 0, 600), 600);
}

// A zoomed window is mapped exactly, and its ticks are round values inside
// it: a handful of them however narrow or far from zero the window is.
namespace {

// The value a printed label stands for: "2.5", "-1.0-e-4".
double LabelValue(const std::string& label)
{
    const std::size_t suffix = label.find("-e", 1);
    const double mantissa = std::stod(label.substr(0, suffix));
    return suffix == std::string::npos ? mantissa : mantissa * std::pow(10.0, std::stoi(label.substr(suffix + 2)));
}

}  // namespace

// A swing about zero, or about a rest position off it, fills most of the
// window however small it is, and the labels a plot prints (every one, or
// only every few where they would crowd) are distinct and stand for their
// ticks: a millimetre's swing once drew as a flat line at 0.0, 0.1.
TEST(ComputeScales, SwingsFromATenthOfAMillimetreToAHundredMetresFillTheWindow)
{
    struct Case {
        double swing;
        double centre;
    };
    const Case cases[] = {
        {1e-4, 0},   {2.3e-4, 0}, {7e-4, 0},  {1e-3, 0},   {1.7e-3, 0}, {4.2e-3, 0}, {1e-2, 0},   {3.3e-2, 0},
        {0.1, 0},    {0.25, 0},   {1.0, 0},   {6.0, 0},    {42.0, 0},   {100.0, 0},  {1e-3, 0.5}, {2e-4, -0.01},
    };
    for (const Case& c : cases) {
        Series s;
        for (int i = 0; i <= 400; ++i)
            s.Append(0.05 * i, c.centre + c.swing * std::sin(0.05 * i));
        const AxisScale y = Compute({&s}).y;
        const double window = y.realLastTick - y.realFirstTick;
        EXPECT_LE(y.realFirstTick, y.dataMin) << c.swing;
        EXPECT_GE(y.realLastTick, y.dataMax) << c.swing;
        EXPECT_GT((y.dataMax - y.dataMin) / window, 0.6) << c.swing << " about " << c.centre;
        for (int every : {1, LabelEvery(y.step, 2.0)}) {
            const std::vector<std::string> labels = Labels(y, every);
            ASSERT_GE(labels.size(), 3u) << c.swing;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_LE(labels[i].size(), 9u) << labels[i];
                if (i > 0) {
                    EXPECT_NE(labels[i], labels[i - 1]) << c.swing;
                    EXPECT_NEAR(LabelValue(labels[i]) - LabelValue(labels[i - 1]), y.realStep * every,
                                1e-6 * y.realStep * every)
                        << labels[i - 1] << " " << labels[i];
                }
            }
        }
    }
}

TEST(ScaleWindow, FillsTheWindowWithRoundTicks)
{
    const std::pair<double, double> windows[] = {
        {3.7, 18.2}, {-0.0123, 0.0456}, {10.0, 10.001}, {399.5, 399.9}, {-2e-5, 1e-5}, {12000.0, 90000.0},
    };
    for (const auto& [lo, hi] : windows) {
        const AxisScale a = ScaleWindow(lo, hi);
        EXPECT_EQ(a.realFirstTick, lo);
        EXPECT_EQ(a.realLastTick, hi);
        const std::vector<double> ticks = Ticks(a);
        EXPECT_GE(ticks.size(), 3u) << lo << ".." << hi;
        EXPECT_LE(ticks.size(), 12u) << lo << ".." << hi;
        EXPECT_GE(ticks.front() * a.scale, lo - 1e-9 * (hi - lo));
        EXPECT_LT((ticks.front() - a.step) * a.scale, lo);
        for (double v : ticks)
            EXPECT_NEAR(v / a.step, std::round(v / a.step), 1e-6) << lo << ".." << hi;
    }
}

TEST(ZoomRange, ZoomKeepsItsPointAndPanMovesAll)
{
    const ZoomRange w{-1.0, 3.0, 10.0, 20.0};
    const ZoomRange in = ZoomedAbout(w, 2.0, 12.5, 2.0);
    EXPECT_EQ(in, (ZoomRange{0.5, 2.5, 11.25, 16.25}));
    // The point keeps its place: the same fraction of the window on each side.
    EXPECT_DOUBLE_EQ((2.0 - in.xMin) / (in.xMax - in.xMin), (2.0 - w.xMin) / (w.xMax - w.xMin));
    EXPECT_EQ(ZoomedAbout(in, 2.0, 12.5, 0.5), w);
    EXPECT_EQ(Panned(w, 0.5, -2.0), (ZoomRange{-0.5, 3.5, 8.0, 18.0}));
}
