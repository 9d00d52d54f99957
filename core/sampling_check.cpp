/*
 * Decides whether a run's sampling step is too coarse for its fastest oscillation and turns the
 * result into a translatable warning.
 */
#include "core/sampling_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "core/oscillator.h"
#include "core/system_table.h"

namespace resotron {

namespace {

// Shortest form that keeps the value: 0.1, 50, 1.41421.
std::string FormatValue(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

SamplingCheck CheckSampling(SystemType system, const Parameters& p, double step)
{
    SamplingCheck check;
    check.step = step;
    // The system's own fastest frequency, which is 0 when it has none.
    double fastest = DescribeOscillator(p, system).fastestOwnFrequency;
    if (Describe(system).driven)
        fastest = std::max(fastest, std::fabs(p.driveFrequency));
    check.fastestFrequency = fastest;
    // With no oscillation the period is infinite, and then no step is too coarse.
    check.shortestPeriod = fastest > 0.0 ? 2.0 * std::numbers::pi / fastest : std::numeric_limits<double>::infinity();
    // Example: 50 rad/s gives a period of 0.1257 s and a limit of 0.00628 s, so a step of 0.01 is
    // too coarse.
    check.tooCoarse = step > check.shortestPeriod / kSamplesPerPeriod;
    return check;
}

Message SamplingProblem(const SamplingCheck& check)
{
    // An empty Message when the step is fine.
    if (!check.tooCoarse)
        return {};
    return {kSamplingTextContext,
            TRANSLATABLE("Sampling", "Шаг %1 с слишком велик для частоты %2 рад/с: кривая искажена"),
            {{FormatValue(check.step)}, {FormatValue(check.fastestFrequency)}}};
}

std::string SamplingWarning(const SamplingCheck& check, const TextLookup& lookup)
{
    return SamplingProblem(check).Text(lookup);
}

} // namespace resotron
