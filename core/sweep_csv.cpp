#include "sweep_csv.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Empty for a value that is not there (NaN, or infinite at a resonance).
std::string Field(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

} // namespace

const char* SweepStateName(SweepPointState state)
{
    switch (state) {
    case SweepPointState::Measured: return "measured";
    case SweepPointState::Growing: return "growing";
    case SweepPointState::NotSettled: return "not_settled";
    }
    return "";
}

void WriteSweepCsv(std::ostream& out, std::span<const SweepPoint> points)
{
    out << "omega,amplitude,theory_amplitude,phase_lag,theory_phase_lag,state\n";
    for (const SweepPoint& p : points)
        out << Field(p.frequency) << ',' << Field(p.amplitude) << ',' << Field(p.theoryAmplitude) << ','
            << Field(p.phaseLag) << ',' << Field(p.theoryPhaseLag) << ',' << SweepStateName(p.state) << '\n';
}
