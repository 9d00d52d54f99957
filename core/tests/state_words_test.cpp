#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/state_words.h"

using namespace resotron;

namespace {

// A run's steady-state fit and a sweep's point are written with the same
// word for the same outcome, and no two outcomes share a word.
TEST(StateWords, OneWordForEachOutcome)
{
    EXPECT_STREQ(SteadyStateName(SteadyStateFit::Fitted), SweepStateName(SweepPointState::Measured));
    EXPECT_STREQ(SteadyStateName(SteadyStateFit::TransientNotFinished), SweepStateName(SweepPointState::NotSettled));
    const std::set<std::string> words{SweepStateName(SweepPointState::Measured), SweepStateName(SweepPointState::Growing),
                                      SweepStateName(SweepPointState::NotSettled),
                                      SteadyStateName(SteadyStateFit::NotApplicable)};
    EXPECT_EQ(words.size(), 4u);
    // The words of files written before, which scripts read.
    EXPECT_STREQ(SweepStateName(SweepPointState::Measured), "measured");
    EXPECT_STREQ(SweepStateName(SweepPointState::Growing), "growing");
    EXPECT_STREQ(SweepStateName(SweepPointState::NotSettled), "not_settled");
    EXPECT_STREQ(SteadyStateName(SteadyStateFit::NotApplicable), "not_applicable");
}

} // namespace
