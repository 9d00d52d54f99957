#include "core/hand_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/motion_measurement.h"
#include "core/number_format.h"
#include "core/translatable.h"

namespace resotron {

namespace {

struct Sample {
    double frequency;
    double amplitude;
};

// ω where the line from a (at or below the level) to b (above it) meets it.
double Crossing(const Sample& a, const Sample& b, double level)
{
    if (b.amplitude == a.amplitude)
        return a.frequency;
    return a.frequency + (level - a.amplitude) * (b.frequency - a.frequency) / (b.amplitude - a.amplitude);
}

std::string Field(double value) { return std::isfinite(value) ? ExactNumber(value) : std::string(); }

} // namespace

HandCurveQuality HandCurveHalfPowerQuality(std::span<const LivePoint> points)
{
    HandCurveQuality result;
    std::vector<Sample> samples;
    for (const LivePoint& p : points)
        if (std::isfinite(p.frequency) && std::isfinite(p.amplitude) && p.frequency >= 0.0 && p.amplitude >= 0.0)
            samples.push_back({p.frequency, p.amplitude});
    if (samples.size() < 3) {
        result.reason = TRANSLATABLE("HandCurve", "нужно не меньше трёх точек");
        return result;
    }
    // Two points at one ω (taken twice) keep their order: the broken line
    // then goes through both, and the crossing is still between neighbours.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const Sample& a, const Sample& b) { return a.frequency < b.frequency; });
    const auto peak = std::max_element(samples.begin(), samples.end(),
                                       [](const Sample& a, const Sample& b) { return a.amplitude < b.amplitude; });
    result.peakFrequency = peak->frequency;
    if (peak == samples.begin() || peak == samples.end() - 1 || !(peak->amplitude > 0.0)) {
        result.reason = TRANSLATABLE("HandCurve", "пик на краю: снимите точки по обе стороны от него");
        return result;
    }
    const double level = peak->amplitude / std::numbers::sqrt2;
    // The crossings nearest to the peak: a point further out that rises
    // again (noise, or the damper's second peak) does not widen the band.
    std::optional<double> lower;
    for (auto it = peak; it != samples.begin(); --it)
        if ((it - 1)->amplitude <= level) {
            lower = Crossing(*(it - 1), *it, level);
            break;
        }
    std::optional<double> upper;
    for (auto it = peak; it + 1 != samples.end(); ++it)
        if ((it + 1)->amplitude <= level) {
            upper = Crossing(*(it + 1), *it, level);
            break;
        }
    if (!lower) {
        result.reason = TRANSLATABLE("HandCurve", "слева от пика нет точки ниже A_max/√2");
        return result;
    }
    if (!upper) {
        result.reason = TRANSLATABLE("HandCurve", "справа от пика нет точки ниже A_max/√2");
        return result;
    }
    if (!(*upper > *lower)) {
        result.reason = TRANSLATABLE("HandCurve", "полоса половинной мощности не имеет ширины");
        return result;
    }
    result.lower = *lower;
    result.upper = *upper;
    result.quality = peak->frequency / (*upper - *lower);
    return result;
}

void WriteHandPointsCsv(std::ostream& out, std::span<const LivePoint> points)
{
    out << "omega_rad_per_s,amplitude_m,phase_lag_rad,theory_amplitude_m,theory_phase_lag_rad,settled,time_s\n";
    for (const LivePoint& p : points)
        out << Field(p.frequency) << ',' << Field(p.amplitude) << ',' << Field(p.phaseLag) << ','
            << Field(p.theoryAmplitude) << ',' << Field(p.theoryPhaseLag) << ',' << (p.settled ? '1' : '0') << ','
            << Field(p.time) << '\n';
}

} // namespace resotron
