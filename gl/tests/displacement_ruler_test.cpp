#include <cmath>
#include <gtest/gtest.h>

#include "core/run_result.h"
#include "gl/displacement_ruler.h"

using namespace resotron;

namespace {

TEST(LargestDisplacement, OfTheLoadOrOfEitherDamperMass)
{
    RunResult single;
    single.system = SystemType::DrivenDamped;
    for (const double x : {0.5, -3.0, 2.0})
        single.load.Append(0, x);
    // The natural part of a single mass is no second mass.
    single.natural.Append(0, 40);
    EXPECT_EQ(LargestDisplacement(single), 3);

    RunResult damper;
    damper.system = SystemType::DynamicDamper;
    damper.load.Append(0, 2);
    damper.damper.Append(0, -7);
    damper.load.Append(1, std::nan(""));
    damper.damper.Append(1, 1);
    EXPECT_EQ(LargestDisplacement(damper), 7);

    // A run that never moves keeps a scale.
    RunResult still;
    still.system = SystemType::Driven;
    still.load.Append(0, 0);
    EXPECT_EQ(LargestDisplacement(still), 1);
}

struct MarksCase {
    double largest, axisPixels;
    double step, end;
    int count;
};

constexpr double kSpacing = 18;

TEST(RulerMarks, RoundStepsWithinTheMotionOrAnAxisRunOnToTheNextMark)
{
    const MarksCase table[] = {
        {125, 80, 50, 125, 5},          // ±100, ±50, 0 within the motion
        {0.02, 80, 0.005, 0.02, 9},
        {3, 54, 1, 3, 7},               // exactly the spacing asked
        {4, 39, 2, 4, 5},               // 5 would be too far apart for ±4
        {4.5, 39, 5, 5, 3},             // 2 too close: on to the mark at 5
        {1.9, 25, 2, 2, 3},             // room for one step a side only
        {4.9, 37, 5, 5, 3},
        {0.019, 39, 0.01, 0.019, 3},    // a small motion
        {125, 10, 200, 200, 3},         // a pane too small still gets its three
    };
    for (const MarksCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.largest << " over " << c.axisPixels << " px");
        const RulerMarks marks = ChooseRulerMarks(c.largest, c.axisPixels, kSpacing);
        EXPECT_NEAR(marks.end, c.end, 1e-9 * c.end);
        ASSERT_EQ(static_cast<int>(marks.values.size()), c.count);
        for (std::size_t i = 0; i < marks.values.size(); ++i)
            EXPECT_NEAR(marks.values[i], (static_cast<int>(i) - c.count / 2) * c.step, 1e-9 * c.step);
    }
    EXPECT_TRUE(ChooseRulerMarks(0, 10, 20).values.empty());
    EXPECT_TRUE(ChooseRulerMarks(1, std::nan(""), 20).values.empty());
    EXPECT_TRUE(ChooseRulerMarks(1, 10, 0).values.empty());
}

// Every motion from a hair to a resonance, over the half-axes the scenes get
// in panes from the window's smallest to its full width (the damper's,
// shorter, among them): at least three labelled marks, apart on the screen,
// and the motion taking most of its axis.
TEST(RulerMarks, EveryRangeAndPaneGetsThreeMarksApart)
{
    for (const double axisPixels : {33.0, 39.0, 47.0, 66.0, 80.0, 160.0}) {
        for (double largest = 0.0013; largest < 300; largest *= 1.037) {
            SCOPED_TRACE(testing::Message() << largest << " over " << axisPixels << " px");
            const RulerMarks marks = ChooseRulerMarks(largest, axisPixels, kSpacing);
            ASSERT_GE(marks.values.size(), 3u);
            ASSERT_EQ(marks.values.size() % 2, 1u);
            const double step = marks.values[1] - marks.values[0];
            EXPECT_EQ(marks.values[marks.values.size() / 2], 0);
            // 1, 2 or 5 times a power of ten, in one format.
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6)
                << step;
            EXPECT_NE(RulerLabel(step, marks.decimals), RulerLabel(0, marks.decimals));
            EXPECT_GE(step * axisPixels / marks.end, kSpacing * (1 - 1e-9));
            // The axis covers the motion and ends there or at a mark; every
            // mark on it.
            EXPECT_GE(marks.end, largest * (1 - 1e-9));
            EXPECT_LE(std::abs(marks.values.front()), marks.end * (1 + 1e-9));
            if (marks.end > largest * (1 + 1e-9)) {
                EXPECT_NEAR(marks.values.back(), marks.end, 1e-9 * marks.end);
            }
            EXPECT_LE(marks.end, (axisPixels >= 2 * kSpacing ? 1.3 : 2.5) * largest);
        }
    }
}

TEST(RulerMarks, LabelsShareOneFormat)
{
    EXPECT_EQ(RulerLabel(-0.01, 2), QStringLiteral("-0.01"));
    EXPECT_EQ(RulerLabel(0.0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(RulerLabel(-1e-17, 2), QStringLiteral("0.00"));
    EXPECT_EQ(RulerLabel(100, 0), QStringLiteral("100"));
}

} // namespace
