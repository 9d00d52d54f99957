#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "axis_scale.h"
#include "view_window.h"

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

Scales Compute(std::vector<const Series*> series, bool square = false, bool clampPeak = false)
{
    Scales s;
    ComputeScales(series, square, clampPeak, s.x, s.y);
    return s;
}

std::vector<double> Ticks(const AxisScale& a)
{
    std::vector<double> ticks;
    for (double v = a.gridStart; v <= a.lastTick; v += a.step)
        ticks.push_back(v);
    return ticks;
}

std::vector<std::string> Labels(const AxisScale& a, bool horizontal, int every = 1)
{
    std::vector<std::string> labels;
    int n = 0;
    for (double v : Ticks(a))
        if (n++ % every == 0)
            labels.push_back(FormatTickLabel(v, horizontal, a));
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
        bool horizontal;
        double step;
        int exponent;
        double value;
        const char* label;
    };
    const Case cases[] = {
        {false, 0.5, 0, 2.5, "2.5"},
        {true, 0.5, 0, 2.5, "2.50"},
        {false, 0.5, 0, -1.5, "-1.5"},
        // A step of 0.25 needs two decimals; a cut to one misstated 0.75 as 0.7.
        {false, 0.25, 0, 0.75, "0.75"},
        {false, 0.25, 0, 0.25, "0.25"},
        {true, 0.25, 0, 0.75, "0.750"},
        // A step of 2.5 needs one decimal on every label of its axis.
        {true, 2.5, 0, 5, "5.0"},
        {false, 2.5, 0, -7.5, "-7.5"},
        {false, 2.5, 0, 2.5, "2.5"},
        {false, 1, 4, -3, "-3-e+4"},
        {false, 0.5, -4, -2.5, "-2.5-e-4"},
        {true, 2, 0, 4, "4"},
        {true, 50, 0, 150, "150"},
        // Rounded, not cut: the sums of repeated addition sit a hair off.
        {false, 0.1, 0, 0.30000000000000004, "0.3"},
        {false, 1, 0, 2.9999999999999996, "3"},
        {false, 0.1, 0, 0.7999999999999999, "0.8"},
        {false, 0.2, 0, -0.6000000000000001, "-0.6"},
        // The zero tick, exactly or a hair away, never "-0.0" and no suffix.
        {false, 0.5, 0, 0.0, "0.0"},
        {true, 2.5, 0, 0.0, "0.0"},
        {false, 1, 4, 0.0, "0.0"},
        {false, 0.1, 0, -0.5 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1, "0.0"},
        {true, 0.1, -4, -2.7755575615628914e-17, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTickLabel(c.value, c.horizontal, Axis(c.step, c.exponent)), c.label)
            << (c.horizontal ? "horizontal" : "vertical") << " step " << c.step << " value " << c.value;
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
    // Every other tick is labelled.
    EXPECT_EQ(Labels(sc.x, true, 2), (std::vector<std::string>{"0.0", "5.0", "10.0", "15.0", "20.0"}));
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
    EXPECT_EQ(Labels(sc.y, false), (std::vector<std::string>{"-3-e+4", "-2-e+4", "-1-e+4", "0.0", "1-e+4",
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
    EXPECT_EQ(Labels(sc.y, false), (std::vector<std::string>{"-2.5-e-4", "-2.0-e-4", "-1.5-e-4", "-1.0-e-4",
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

TEST(ComputeScales, PeakClamp)
{
    struct Case {
        std::vector<double> ys;
        bool clampPeak;
        double dataMax;
    };
    const Case cases[] = {
        {{1, 2, 4, 10, 3}, true, 3.0},
        {{1, 2, 4, 10, 3}, false, 10.0},
        // The first point that carries the largest value counts.
        {{1, 8, 10, 2, 10, 1}, true, 6.0},
        // Maximum at the first point: no point before it, the curve stays whole.
        {{10, 4, 2}, true, 10.0},
        // Three quarters of the point before would lie below every value:
        // clamping would leave no range, so the curve stays whole.
        {{1, 1.1}, true, 1.1},
    };
    for (const Case& c : cases) {
        const Series s = MakeCurve(c.ys);
        EXPECT_DOUBLE_EQ(Compute({&s}, false, c.clampPeak).y.dataMax, c.dataMax);
    }
}

TEST(ComputeScales, ConstantCurve)
{
    const Series s = MakeCurve({5, 5, 5, 5});
    const Scales sc = Compute({&s});
    EXPECT_EQ(sc.y.exponent, 0);
    EXPECT_DOUBLE_EQ(sc.y.step, 0.1);
    EXPECT_DOUBLE_EQ(sc.y.realFirstTick, 5.0);
    EXPECT_NEAR(sc.y.realLastTick, 5.6, 1e-12);
    EXPECT_EQ(Labels(sc.y, false), (std::vector<std::string>{"5.0", "5.1", "5.2", "5.3", "5.4", "5.5", "5.6"}));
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

TEST(Map, WindowFillsTheCentralSixtyPercent)
{
    const Series s = MakeSeries({{0, -1}, {20.05, 1}});
    const Scales sc = Compute({&s});
    const int cx = 300, cy = 200, w = 600, h = 400;
    EXPECT_EQ(MapX(sc.x, sc.x.realFirstTick, cx, w), cx - 180);
    EXPECT_EQ(MapX(sc.x, sc.x.realLastTick, cx, w), cx + 180);
    EXPECT_EQ(MapY(sc.y, sc.y.realFirstTick, cy, h), cy + 120);
    EXPECT_EQ(MapY(sc.y, sc.y.realLastTick, cy, h), cy - 120);
    // Ticks in scaled units land on the same pixels as data values.
    for (double v : Ticks(sc.x))
        EXPECT_EQ(MapTickX(sc.x, v, cx, w), MapX(sc.x, v * sc.x.scale, cx, w)) << v;
}

TEST(Map, FarAndUndefinedValuesStayDefinedAndOutside)
{
    const Series s = MakeSeries({{0, 0}, {1, 1}});
    const Scales sc = Compute({&s});
    const int cx = 300, cy = 200, w = 600, h = 400;
    EXPECT_GT(MapX(sc.x, 1e300, cx, w), 10 * w);
    EXPECT_LT(MapX(sc.x, -1e300, cx, w), -10 * w);
    EXPECT_GT(MapY(sc.y, -1e300, cy, h), 10 * h);
    EXPECT_LT(MapY(sc.y, 1e300, cy, h), -10 * h);
    EXPECT_EQ(MapX(sc.x, std::numeric_limits<double>::quiet_NaN(), cx, w), cx);
    // Untouched scales (all zero) must not divide their way into undefined ints.
    const AxisScale zero;
    EXPECT_EQ(MapX(zero, 0.0, cx, w), cx);
    EXPECT_GT(MapX(zero, 1.0, cx, w), w);
}

// A zoomed window is mapped exactly, and its ticks are round values inside
// it: a handful of them however narrow or far from zero the window is.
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

TEST(ViewWindow, ZoomKeepsItsPointAndPanMovesAll)
{
    const ViewWindow w{-1.0, 3.0, 10.0, 20.0};
    const ViewWindow in = ZoomedAbout(w, 2.0, 12.5, 2.0);
    EXPECT_EQ(in, (ViewWindow{0.5, 2.5, 11.25, 16.25}));
    // The point keeps its place: the same fraction of the window on each side.
    EXPECT_DOUBLE_EQ((2.0 - in.xMin) / (in.xMax - in.xMin), (2.0 - w.xMin) / (w.xMax - w.xMin));
    EXPECT_EQ(ZoomedAbout(in, 2.0, 12.5, 0.5), w);
    EXPECT_EQ(Panned(w, 0.5, -2.0), (ViewWindow{-0.5, 3.5, 8.0, 18.0}));
}
