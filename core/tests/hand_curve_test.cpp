// The hand-taken curve: its half-power Q against the closed form of a single
// mass's resonance, the refusals, the theory beside a point and the CSV as
// the program's own importer of measured tables reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/hand_curve.h"
#include "core/measurement_table.h"
#include "core/oscillator.h"
#include "core/parameters.h"

using namespace resotron;

namespace {

LivePoint Point(double w, double a)
{
    LivePoint p;
    p.frequency = w;
    p.amplitude = a;
    return p;
}

// |K(iω)|·F₀/m of a single mass written out here, not taken from Oscillator.
double Response(double w0, double delta, double h, double w)
{
    return h / std::sqrt((w0 * w0 - w * w) * (w0 * w0 - w * w) + 4.0 * delta * delta * w * w);
}

// The amplitude's half-power points solve (ω₀² − ω²)² + 4δ²ω² = 8δ²(ω₀² − δ²),
// the peak is at √(ω₀² − 2δ²): Q of the exact curve.
double ExactHalfPowerQ(double w0, double delta)
{
    const double centre = w0 * w0 - 2.0 * delta * delta;
    const double half = 2.0 * delta * std::sqrt(w0 * w0 - delta * delta);
    return std::sqrt(centre) / (std::sqrt(centre + half) - std::sqrt(centre - half));
}

std::vector<LivePoint> Sampled(double w0, double delta, double from, double to, int count)
{
    std::vector<LivePoint> points;
    for (int i = 0; i < count; ++i) {
        const double w = from + (to - from) * i / (count - 1);
        points.push_back(Point(w, Response(w0, delta, 0.7, w)));
    }
    return points;
}

} // namespace

TEST(HandCurveQuality, DensePointsOfAKnownResonanceGiveItsQ)
{
    struct Case {
        double w0, delta;
    };
    // Q from 2.5 to 50, with a step of δ/50: the broken line misses the peak
    // and the crossings by some (step/δ)² = 0.04 % of the width, so against
    // the exact curve's Q the tolerance is 0.2 %. ω₀/(2δ) itself drops
    // terms of order 1/Q² (0.4 % at Q = 10, 9 % at Q = 2.5): it is held to
    // 1 % from Q = 10 up.
    for (const Case c : {Case{2.0, 0.4}, Case{1.0, 0.05}, Case{5.0, 0.05}}) {
        const double step = c.delta / 50.0;
        const int count = static_cast<int>(std::ceil(2.0 * c.w0 / step));
        const HandCurveQuality q = HandCurveHalfPowerQuality(Sampled(c.w0, c.delta, 0.01, 2.0 * c.w0, count));
        ASSERT_TRUE(q.quality) << c.w0 << ' ' << c.delta;
        const double exact = ExactHalfPowerQ(c.w0, c.delta);
        EXPECT_NEAR(*q.quality, exact, 2e-3 * exact);
        const double approximate = c.w0 / (2.0 * c.delta);
        if (approximate >= 10.0)
            EXPECT_NEAR(*q.quality, approximate, 0.01 * approximate);
        EXPECT_LT(q.lower, q.peakFrequency);
        EXPECT_GT(q.upper, q.peakFrequency);
    }
}

TEST(HandCurveQuality, FewPointsGiveTheBrokenLinesWidthInAnyOrder)
{
    // A_max = 2 at ω = 3, level √2: the line from (2, 1) to (3, 2) meets it
    // at 2 + (√2 − 1), the line from (3, 2) to (5, 0.5) at 3 + 2(2 − √2)/1.5.
    std::vector<LivePoint> points{Point(5, 0.5), Point(1, 0.2), Point(3, 2), Point(2, 1), Point(6, 1.9)};
    const double lower = 2.0 + (std::numbers::sqrt2 - 1.0);
    const double upper = 3.0 + 2.0 * (2.0 - std::numbers::sqrt2) / 1.5;
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(points.begin(), points.end(), shuffle);
        const HandCurveQuality q = HandCurveHalfPowerQuality(points);
        ASSERT_TRUE(q.quality);
        // The rise at ω = 6 lies beyond the first crossing and leaves the band alone.
        EXPECT_DOUBLE_EQ(q.lower, lower);
        EXPECT_DOUBLE_EQ(q.upper, upper);
        EXPECT_DOUBLE_EQ(*q.quality, 3.0 / (upper - lower));
        EXPECT_EQ(q.reason, nullptr);
    }
}

TEST(HandCurveQuality, PointsThatDoNotBracketTheBandGiveAReason)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<LivePoint> points;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"none", {}, "нужно не меньше трёх точек"},
        {"two", {Point(1, 1), Point(2, 3)}, "нужно не меньше трёх точек"},
        {"two counted", {Point(1, 1), Point(2, 3), Point(3, inf), Point(-1, 2)}, "нужно не меньше трёх точек"},
        {"rising", {Point(1, 1), Point(2, 2), Point(3, 3)}, "пик на краю: снимите точки по обе стороны от него"},
        {"falling", {Point(1, 3), Point(2, 2), Point(3, 1)}, "пик на краю: снимите точки по обе стороны от него"},
        {"all zero", {Point(1, 0), Point(2, 0), Point(3, 0)}, "пик на краю: снимите точки по обе стороны от него"},
        {"left short", {Point(1, 0.9), Point(2, 1), Point(3, 0.1)}, "слева от пика нет точки ниже A_max/√2"},
        {"right short", {Point(1, 0.1), Point(2, 1), Point(3, 0.9)}, "справа от пика нет точки ниже A_max/√2"},
        {"one frequency", {Point(2, 0.1), Point(2, 1), Point(2, 0.1)}, "полоса половинной мощности не имеет ширины"},
    };
    for (const Case& c : cases) {
        const HandCurveQuality q = HandCurveHalfPowerQuality(c.points);
        EXPECT_FALSE(q.quality) << c.name;
        ASSERT_NE(q.reason, nullptr) << c.name;
        EXPECT_EQ(q.reason, c.reason) << c.name;
    }
}

TEST(HandCurve, TheoryOfAPointIsTheLoadsResponseAtItsFrequency)
{
    Parameters p;
    p.mass = 2.0;
    p.stiffness = 8.0;   // ω₀ = 2
    p.friction = 0.8;    // δ = 0.2
    p.forceAmplitude = 1.4; // h = 0.7
    LivePoint point = Point(1.5, 0.0);
    FillPointTheory(point, DescribeOscillator(p, SystemType::DrivenDamped));
    EXPECT_NEAR(point.theoryAmplitude, Response(2.0, 0.2, 0.7, 1.5), 1e-14);
    EXPECT_NEAR(point.theoryPhaseLag, std::atan2(2.0 * 0.2 * 1.5, 4.0 - 2.25), 1e-14);

    // Undamped and driven at ω₀: no steady amplitude, a quarter period behind.
    LivePoint resonance = Point(2.0, 0.0);
    FillPointTheory(resonance, DescribeOscillator(p, SystemType::Driven));
    EXPECT_EQ(resonance.theoryAmplitude, std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(resonance.theoryPhaseLag, std::numbers::pi / 2.0);
}

TEST(HandCurve, CsvReadsBackThroughTheImporterOfMeasuredTables)
{
    const auto point = [](double time, double w, double a, double lag, double theoryA, double theoryLag, bool settled) {
        LivePoint p = Point(w, a);
        p.time = time;
        p.phaseLag = lag;
        p.theoryAmplitude = theoryA;
        p.theoryPhaseLag = theoryLag;
        p.settled = settled;
        return p;
    };
    const std::vector<LivePoint> points{
        point(0.1 / 7.0, 12.5, 0.75, 0.1 / 3.0, 2.0 / 3.0, 0.3, true),
        point(1e300, 13.0, 1e-7, 1.0 / 7.0, 0.01, std::numbers::pi, false),
        // The theory of an undamped resonance has no value: an empty field.
        point(0.0, 14.25, 1.1, 2.0, std::numeric_limits<double>::infinity(), std::numbers::pi / 2.0, true),
    };
    std::ostringstream out;
    out.imbue(std::locale::classic());
    WriteHandPointsCsv(out, points);
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "omega_rad_per_s,amplitude_m,phase_lag_rad,theory_amplitude_m,theory_phase_lag_rad,settled,time_s");

    TableDialect dialect;
    dialect.headerLines = 1;
    const TableParse parse = ParseMeasurementTable(text, dialect);
    ASSERT_TRUE(parse.table) << parse.problem.Text();
    const MeasurementTable& table = *parse.table;
    ASSERT_EQ(table.columns.size(), 7u);
    ASSERT_EQ(table.Rows(), points.size());
    const auto column = [&](const char* header) -> const std::vector<double>& {
        const auto found = std::find_if(table.columns.begin(), table.columns.end(),
                                        [&](const MeasuredColumn& c) { return c.header == header; });
        EXPECT_NE(found, table.columns.end()) << header;
        return found->values;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const LivePoint& p = points[i];
        EXPECT_EQ(column("omega_rad_per_s")[i], p.frequency);
        EXPECT_EQ(column("amplitude_m")[i], p.amplitude);
        EXPECT_EQ(column("phase_lag_rad")[i], p.phaseLag);
        if (std::isfinite(p.theoryAmplitude))
            EXPECT_EQ(column("theory_amplitude_m")[i], p.theoryAmplitude);
        else
            EXPECT_TRUE(std::isnan(column("theory_amplitude_m")[i]));
        EXPECT_EQ(column("theory_phase_lag_rad")[i], p.theoryPhaseLag);
        EXPECT_EQ(column("settled")[i], p.settled ? 1.0 : 0.0);
        EXPECT_EQ(column("time_s")[i], p.time);
    }
}
