#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/held_range.h"

using namespace resotron;

namespace {

TEST(RoundSizeAbove, TakesTheNextRoundSizeInEveryDecade)
{
    struct Case {
        double value, expected;
    };
    for (const Case& c : {Case{1.0, 1.0}, Case{1.01, 1.2}, Case{0.013, 0.015}, Case{2.2, 2.5}, Case{7.0, 8.0},
                          Case{8.5, 10.0}, Case{9.9e5, 1e6}, Case{3e-7, 3e-7}})
        EXPECT_NEAR(RoundSizeAbove(c.value), c.expected, c.expected * 1e-12) << c.value;
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(RoundSizeAbove(bad), 0.0) << bad;
}

// A swing that grows, ebbs and grows again, as beats do.
TEST(HeldRange, GrowsAtOnceAndShrinksOnlyAfterTheSwingHasStayedSmaller)
{
    HeldRange range(2.0);
    EXPECT_EQ(range.Update(0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(range.Update(4.5, 0.0), 5.0);
    // Up at once, however briefly.
    EXPECT_DOUBLE_EQ(range.Update(5.5, 0.1), 6.0);
    // Smaller for less than the delay: held.
    EXPECT_DOUBLE_EQ(range.Update(1.0, 0.2), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 2.1), 6.0);
    // A swell in between starts the wait again.
    EXPECT_DOUBLE_EQ(range.Update(5.7, 2.15), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 2.2), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 4.1), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 4.2), 1.2);
    // Nothing to go by keeps what there is.
    EXPECT_DOUBLE_EQ(range.Update(std::numeric_limits<double>::quiet_NaN(), 5.0), 1.2);
    // Time running backwards (a new window after a pause) does not hold it for ever.
    EXPECT_DOUBLE_EQ(range.Update(0.5, 6.0), 1.2);
    EXPECT_DOUBLE_EQ(range.Update(0.5, 1.0), 0.6);
    // Down to the largest the while needed, not to the last tick's.
    EXPECT_DOUBLE_EQ(range.Update(5.5, 8.0), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 10.0), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(3.0, 11.0), 6.0);
    EXPECT_DOUBLE_EQ(range.Update(1.0, 12.1), 4.0);
    range.Reset();
    EXPECT_DOUBLE_EQ(range.Update(0.05, 7.0), 0.06);
}

}  // namespace
