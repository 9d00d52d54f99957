/*
 * Maps sweep point states and steady-state fit outcomes to the fixed words the CSV and calculator
 * output write.
 */
#include "core/state_words.h"

namespace resotron {

namespace {

// The sweep's words came first, in exported files that scripts read.
constexpr const char* kMeasured = "measured";
// Shared constants, so that a sweep point and a run fit write the identical word for the same
// outcome.
constexpr const char* kNotSettled = "not_settled";

} // namespace

const char* SweepStateName(SweepPointState state)
{
    switch (state) {
    case SweepPointState::Measured: return kMeasured;
    case SweepPointState::Growing: return "growing";
    case SweepPointState::NotSettled: return kNotSettled;
    }
    // Reached only for a value outside the listed enumerators, which yields an empty word.
    return "";
}

const char* SteadyStateName(SteadyStateFit fit)
{
    switch (fit) {
    case SteadyStateFit::NotApplicable: return "not_applicable";
    case SteadyStateFit::Fitted: return kMeasured;
    case SteadyStateFit::TransientNotFinished: return kNotSettled;
    }
    return "";
}

} // namespace resotron
