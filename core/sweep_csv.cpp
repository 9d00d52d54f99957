#include "core/sweep_csv.h"

#include <cmath>
#include <string>

#include "core/number_format.h"
#include "core/state_words.h"

namespace resotron {

namespace {

// Empty for a value that is not there (NaN, or infinite at a resonance).
std::string Field(double value)
{
    return std::isfinite(value) ? ExactNumber(value) : std::string();
}

} // namespace

void WriteSweepCsv(std::ostream& out, std::span<const SweepPoint> points)
{
    out << "omega_rad_per_s,amplitude_m,theory_amplitude_m,phase_lag_rad,theory_phase_lag_rad,state\n";
    for (const SweepPoint& p : points)
        out << Field(p.frequency) << ',' << Field(p.amplitude) << ',' << Field(p.theoryAmplitude) << ','
            << Field(p.phaseLag) << ',' << Field(p.theoryPhaseLag) << ',' << SweepStateName(p.state) << '\n';
}

} // namespace resotron
