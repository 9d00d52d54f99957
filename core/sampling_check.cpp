#include "sampling_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "system_table.h"

namespace {

// ω² of the faster normal mode of the load (m, k to the frame) coupled by k₂
// to the damper mass m₂: the larger eigenvalue of M⁻¹K.
double UpperModeSquared(const Parameters& p)
{
    const double a = (p.stiffness + p.damperStiffness) / p.mass;
    const double d = p.damperStiffness / p.damperMass;
    const double coupling = p.damperStiffness * p.damperStiffness / (p.mass * p.damperMass);
    const double half = 0.5 * (a - d);
    return 0.5 * (a + d) + std::sqrt(half * half + coupling);
}

double OwnFrequency(SystemType system, const Parameters& p)
{
    const double squared = system == SystemType::DynamicDamper ? UpperModeSquared(p) : p.stiffness / p.mass;
    return squared > 0.0 && std::isfinite(squared) ? std::sqrt(squared) : 0.0;
}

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
    double fastest = OwnFrequency(system, p);
    if (Describe(system).driven)
        fastest = std::max(fastest, std::fabs(p.driveFrequency));
    check.fastestFrequency = fastest;
    check.shortestPeriod = fastest > 0.0 ? 2.0 * std::numbers::pi / fastest : std::numeric_limits<double>::infinity();
    check.tooCoarse = step > check.shortestPeriod / kSamplesPerPeriod;
    return check;
}

std::string SamplingWarning(const SamplingCheck& check)
{
    if (!check.tooCoarse)
        return {};
    return "Шаг " + FormatValue(check.step) + " с слишком велик для частоты " + FormatValue(check.fastestFrequency) +
           " рад/с: кривая искажена";
}
