#include <cmath>
#include <gtest/gtest.h>

#include "displacement_ruler.h"
#include "run_result.h"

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
    damper.natural.Append(0, -7);
    damper.load.Append(1, std::nan(""));
    damper.natural.Append(1, 1);
    EXPECT_EQ(LargestDisplacement(damper), 7);

    // A run that never moves keeps a scale.
    RunResult still;
    still.system = SystemType::Driven;
    still.load.Append(0, 0);
    EXPECT_EQ(LargestDisplacement(still), 1);
}

struct MarksCase {
    double reach, pixelsPerMetre, minSpacing;
    double step;
    int decimals;
    int count;
};

TEST(RulerMarks, RoundStepsNoCloserThanAskedWithinTheReach)
{
    const MarksCase table[] = {
        {125, 1.0, 22, 50, 0, 5},        // ±100, ±50, 0
        {125, 0.1, 22, 500, 0, 1},       // only 0 fits
        {0.02, 5000, 22, 0.005, 3, 9},
        {0.02, 2000, 22, 0.02, 2, 3},
        {1, 100, 20, 0.2, 1, 11},
        {3, 22, 22, 1, 0, 7},            // exactly the spacing asked
    };
    for (const MarksCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.reach << " " << c.pixelsPerMetre);
        const RulerMarks marks = ChooseRulerMarks(c.reach, c.pixelsPerMetre, c.minSpacing);
        ASSERT_EQ(static_cast<int>(marks.values.size()), c.count);
        EXPECT_EQ(marks.decimals, c.decimals);
        for (std::size_t i = 0; i < marks.values.size(); ++i) {
            EXPECT_NEAR(marks.values[i], (static_cast<int>(i) - c.count / 2) * c.step, 1e-9 * c.step);
            EXPECT_LE(std::abs(marks.values[i]), c.reach * (1 + 1e-9));
        }
    }
    EXPECT_TRUE(ChooseRulerMarks(0, 10, 20).values.empty());
    EXPECT_TRUE(ChooseRulerMarks(1, std::nan(""), 20).values.empty());
}

TEST(RulerMarks, LabelsShareOneFormat)
{
    EXPECT_EQ(RulerLabel(-0.01, 2), QStringLiteral("-0.01"));
    EXPECT_EQ(RulerLabel(0.0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(RulerLabel(-1e-17, 2), QStringLiteral("0.00"));
    EXPECT_EQ(RulerLabel(100, 0), QStringLiteral("100"));
}

} // namespace
