#include "core/frequency_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/compute_run.h"
#include "core/frequency_response.h"
#include "core/motion_measurement.h"
#include "core/oscillator.h"
#include "core/parameter_table.h"
#include "core/run_quantities.h"
#include "core/translatable.h"

namespace resotron {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The transient counts as over once it has fallen below this share of the
// steady amplitude.
constexpr double kTransientLeft = 0.01;
// Drive periods after the transient: the fit's own and one to spare for the
// rounding of where it starts.
constexpr double kRunPeriods = kSteadyFitPeriods + 1;

double ClampToRule(double w, const FieldRule& rule) { return std::clamp(w, rule.minimum, rule.maximum); }

// How far the natural part may start from rest, in units of the load's
// displacement: its own start plus the steady motion it must cancel.
double TransientBound(const Oscillator& oscillator, double steadyScale)
{
    const Parameters& p = oscillator.parameters;
    double bound = std::hypot(p.initialPosition, p.initialVelocity / oscillator.naturalFrequency) + steadyScale;
    if (oscillator.system == SystemType::DynamicDamper)
        bound += std::hypot(p.damperInitialPosition, p.damperInitialVelocity / oscillator.tuningFrequency);
    return bound;
}

// How one drive frequency is run and measured: the modes that die away below
// 1 % of the steady swing within the longest run are waited out; those that
// do not (the undamped load's own oscillation, a lightly damped slow mode)
// are fitted beside the drive over the rest of the run.
struct RunPlan {
    double fitFrom = 0.0;
    double runTime = 0.0;
    std::vector<NaturalMode> fitted;
};

RunPlan PlanRun(const Parameters& p, SystemType system, double w)
{
    const TheoryQuantities theory = ComputeTheory(p, system);
    const Oscillator oscillator = DescribeOscillator(p, system);
    double steady = theory.steadyAmplitude;
    if (system == SystemType::DynamicDamper)
        steady = std::max(steady, theory.damperAmplitude);
    const double drivePeriod = kTwoPi / w;
    const double budget = kMaxSweepRunTime - kRunPeriods * drivePeriod;
    const double logRatio = steady > 0.0 ? std::log(std::max(TransientBound(oscillator, steady) / (kTransientLeft * steady),
                                                             1.0 / kTransientLeft))
                                         : std::numeric_limits<double>::infinity();
    RunPlan plan;
    double window = kRunPeriods * drivePeriod;
    for (const NaturalMode& mode : oscillator.NaturalModes()) {
        const double settled = mode.decay > 0.0 ? logRatio / mode.decay : std::numeric_limits<double>::infinity();
        if (settled <= budget) {
            plan.fitFrom = std::max(plan.fitFrom, settled);
            continue;
        }
        plan.fitted.push_back(mode);
        // Long enough to tell the mode from the drive: a few of its periods
        // and a whole beat against the drive.
        if (mode.frequency > 0.0) {
            window = std::max(window, kRunPeriods * kTwoPi / mode.frequency);
            if (mode.frequency != w)
                window = std::max(window, kTwoPi / std::fabs(mode.frequency - w));
        }
    }
    plan.runTime = std::min(plan.fitFrom + window, kMaxSweepRunTime);
    return plan;
}

// The frequency where the amplitude crosses `level` between points a and b:
// on the parabola through them and a third point c, whose bend a straight
// chord would miss on the flank of a peak; on the chord where the parabola
// does not cross between them.
double CrossingFrequency(const SweepPoint& a, const SweepPoint& b, const SweepPoint& c, double level)
{
    const double linear =
        a.frequency + (level - a.amplitude) * (b.frequency - a.frequency) / (b.amplitude - a.amplitude);
    // A(w) = a + s·(w − wa) + t·(w − wa)(w − wb), in u = w − wa.
    const double s = (b.amplitude - a.amplitude) / (b.frequency - a.frequency);
    const double t = ((c.amplitude - b.amplitude) / (c.frequency - b.frequency) - s) / (c.frequency - a.frequency);
    const double width = b.frequency - a.frequency;
    // t·u² + (s − t·width)·u + (a − level) = 0.
    const double p = s - t * width;
    const double q = a.amplitude - level;
    if (t == 0.0)
        return linear;
    const double discriminant = p * p - 4.0 * t * q;
    if (!(discriminant >= 0.0))
        return linear;
    const double root = std::sqrt(discriminant);
    // The stable pair of roots.
    const double k = -0.5 * (p + std::copysign(root, p));
    for (const double u : {k / t, k != 0.0 ? q / k : std::numeric_limits<double>::quiet_NaN()})
        if (u >= 0.0 && u <= width)
            return a.frequency + u;
    return linear;
}

} // namespace

bool CanSweep(SystemType system) { return DriveFrequencyRule(system) != nullptr; }

SweepRange DefaultSweepRange(const Parameters& p, SystemType system)
{
    const FieldRule* rule = DriveFrequencyRule(system);
    if (!rule)
        return {};
    if (system == SystemType::DynamicDamper) {
        const double end = 10.0 * DescribeOscillator(p, system).tuningFrequency;
        return {ClampToRule(end / kDefaultSweepPoints, *rule), ClampToRule(end, *rule), kDefaultSweepPoints};
    }
    const double w0 = DescribeOscillator(p, system).naturalFrequency;
    const double from = ClampToRule(0.2 * w0, *rule);
    // A load so soft that 3·ω₀ lies below the slowest drive still gets the
    // same span of frequencies above it.
    const double to = ClampToRule(std::max(3.0 * w0, 15.0 * from), *rule);
    return {from, to, kDefaultSweepPoints};
}

const char* SweepRangeProblem(const SweepRange& range)
{
    // Every system that sweeps accepts the same drive frequencies.
    const FieldRule& rule = *DriveFrequencyRule(SystemType::DrivenDamped);
    const auto inside = [&rule](double w) { return w >= rule.minimum && w <= rule.maximum; };
    if (!inside(range.from) || !inside(range.to))
        return TRANSLATABLE("Sweep", "Частоты должны быть в диапазоне 0.1 ... 50");
    if (!(range.from < range.to))
        return TRANSLATABLE("Sweep", "Начальная частота должна быть меньше конечной");
    if (range.count < kMinSweepPoints || range.count > kMaxSweepPoints)
        return TRANSLATABLE("Sweep", "Число точек должно быть в диапазоне 2 ... 200");
    return "";
}

std::vector<double> SweepFrequencies(const SweepRange& range)
{
    std::vector<double> frequencies;
    if (range.count < 1)
        return frequencies;
    frequencies.reserve(static_cast<std::size_t>(range.count));
    const double span = range.to - range.from;
    for (int i = 0; i < range.count; ++i)
        frequencies.push_back(range.count == 1 ? range.from : range.from + span * i / (range.count - 1));
    // The last one exactly where the student asked, not a rounding away.
    if (range.count > 1)
        frequencies.back() = range.to;
    return frequencies;
}

std::vector<double> SweepFrequencies(const SweepRange& range, const Parameters& p, SystemType system)
{
    std::vector<double> even = SweepFrequencies(range);
    if (range.count < 3 || !(range.to > range.from) || !CanSweep(system))
        return even;
    // The theory's curve in units of the range and of its highest point.
    Series curve;
    const Oscillator oscillator = DescribeOscillator(p, system);
    ComputeLoadAmplitudeOver(oscillator, range.from, range.to, curve);
    const int n = curve.Count();
    double top = 0.0;
    for (int i = 0; i < n; ++i)
        top = std::max(top, curve[i].second);
    if (n < 3 || !(top > 0.0) || !std::isfinite(top))
        return even;
    const double span = range.to - range.from;
    std::vector<double> x(static_cast<std::size_t>(n));
    std::vector<double> y(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = (curve[i].first - range.from) / span;
        y[static_cast<std::size_t>(i)] = curve[i].second / top;
    }
    // The points go where a piecewise-linear reading of them errs most:
    // along the curve's length (its flanks) and where it bends (its peak
    // and the shoulders of the half-power points), as an even share of
    // ∫ √(1 + y′²) + kBendWeight·√|y″| dx.
    constexpr double kBendWeight = 0.3;
    std::vector<double> slope(static_cast<std::size_t>(n - 1));
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        slope[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    std::vector<double> bend(x.size(), 0.0);
    for (std::size_t i = 1; i + 1 < x.size(); ++i)
        bend[i] = std::sqrt(std::fabs(slope[i] - slope[i - 1]) / (0.5 * (x[i + 1] - x[i - 1])));
    std::vector<double> cumulative(x.size(), 0.0);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double density = std::hypot(1.0, slope[i]) + kBendWeight * 0.5 * (bend[i] + bend[i + 1]);
        cumulative[i + 1] = cumulative[i] + density * (x[i + 1] - x[i]);
    }
    std::vector<double> frequencies;
    frequencies.reserve(static_cast<std::size_t>(range.count));
    frequencies.push_back(range.from);
    std::size_t segment = 0;
    for (int k = 1; k + 1 < range.count; ++k) {
        const double share = cumulative.back() * k / (range.count - 1);
        while (segment + 2 < cumulative.size() && cumulative[segment + 1] < share)
            ++segment;
        const double width = cumulative[segment + 1] - cumulative[segment];
        const double along = width > 0.0 ? (share - cumulative[segment]) / width : 0.0;
        const double w = range.from + span * (x[segment] + along * (x[segment + 1] - x[segment]));
        // Never two points on one frequency, and always rising.
        frequencies.push_back(w > frequencies.back() ? w : std::nextafter(frequencies.back(), range.to));
    }
    frequencies.push_back(range.to);
    // The nearest point moves onto each frequency that shapes the curve (a
    // peak, a half-power point), where that keeps the points in order: the
    // peak and the width are then read where they are, not between points.
    for (const double feature : AmplitudeFeatures(oscillator)) {
        if (!(feature > range.from && feature < range.to))
            continue;
        const auto next = std::lower_bound(frequencies.begin() + 1, frequencies.end() - 1, feature);
        auto nearest = next;
        if (next - 1 != frequencies.begin() && feature - *(next - 1) < *next - feature)
            nearest = next - 1;
        if (nearest == frequencies.end() - 1)
            continue;
        if (*(nearest - 1) < feature && feature < *(nearest + 1))
            *nearest = feature;
    }
    return frequencies;
}

double SweepRunTime(const Parameters& p, SystemType system, double w)
{
    Parameters driven = p;
    driven.driveFrequency = w;
    return PlanRun(driven, system, w).runTime;
}

SweepPoint MeasureSweepPoint(const Parameters& p, SystemType system, double step, double w)
{
    Parameters driven = p;
    driven.driveFrequency = w;
    const TheoryQuantities theory = ComputeTheory(driven, system);
    SweepPoint point{w, SweepPointState::NotSettled, kNaN, kNaN, theory.steadyAmplitude, theory.phaseLag};

    const double w0 = DescribeOscillator(p, system).naturalFrequency;
    if (system == SystemType::Driven && !(std::fabs(w - w0) > kResonanceTolerance)) {
        // The closed form's resonance: the amplitude grows as long as the run.
        point.state = SweepPointState::Growing;
        point.theoryAmplitude = std::numeric_limits<double>::infinity();
        point.theoryPhaseLag = kNaN;
        return point;
    }
    const RunPlan plan = PlanRun(driven, system, w);
    const double period = kTwoPi / w;
    // The closed forms sample whole steps up to the total time: a step more
    // keeps the planned end among the samples.
    const double runTime = system == SystemType::DynamicDamper ? plan.runTime : plan.runTime + step;
    const RunSettings settings{system, step, runTime, DiagramKind::Amplitude};
    const RunResult run = ComputeRun(driven, settings);
    if (run.load.Count() < 3)
        return point;
    const double end = run.load[run.load.Count() - 1].first;
    const double periods = std::floor((end - plan.fitFrom) / period);
    if (periods < kSteadyFitPeriods)
        return point;
    const auto fit = FitSinusoid(run.load, w, plan.fitFrom, plan.fitFrom + periods * period, plan.fitted);
    if (!fit)
        return point;
    point.state = SweepPointState::Measured;
    point.amplitude = fit->amplitude;
    point.phaseLag = fit->phaseLag;
    return point;
}

bool FrequencySweep::Describes(SystemType runSystem, const Parameters& p) const
{
    if (runSystem != system)
        return false;
    for (const FieldRule& rule : FormFields(system))
        if (rule.member != &Parameters::driveFrequency && parameters.*rule.member != p.*rule.member)
            return false;
    return true;
}

double HalfPowerQuality(std::span<const SweepPoint> points)
{
    // Only measured points count; they come in increasing frequency.
    std::vector<SweepPoint> measured;
    for (const SweepPoint& point : points)
        if (point.state == SweepPointState::Measured)
            measured.push_back(point);
    if (measured.size() < 3)
        return kNaN;
    const auto peak = std::max_element(measured.begin(), measured.end(),
                                       [](const SweepPoint& a, const SweepPoint& b) { return a.amplitude < b.amplitude; });
    if (peak == measured.begin() || peak == measured.end() - 1)
        return kNaN;

    // The peak between samples: the vertex of the parabola through the
    // highest point and its neighbours.
    const SweepPoint& l = *(peak - 1);
    const SweepPoint& m = *peak;
    const SweepPoint& r = *(peak + 1);
    double peakFrequency = m.frequency;
    double peakAmplitude = m.amplitude;
    const double d1 = (m.amplitude - l.amplitude) / (m.frequency - l.frequency);
    const double d2 = (r.amplitude - m.amplitude) / (r.frequency - m.frequency);
    const double curvature = (d2 - d1) / (r.frequency - l.frequency);
    if (curvature < 0.0) {
        const double vertex = 0.5 * (l.frequency + m.frequency) - d1 / (2.0 * curvature);
        if (vertex > l.frequency && vertex < r.frequency) {
            peakFrequency = vertex;
            peakAmplitude = m.amplitude + d1 * (vertex - m.frequency) + curvature * (vertex - l.frequency) * (vertex - m.frequency);
        }
    }

    const double level = peakAmplitude / std::numbers::sqrt2;
    // A peak with fewer than three points above half power is too coarse to
    // give its width: the crossings would be guesses between far points.
    if (std::count_if(measured.begin(), measured.end(), [level](const SweepPoint& p) { return p.amplitude > level; }) < 3)
        return kNaN;
    double lower = kNaN;
    for (auto it = peak; it != measured.begin(); --it)
        if ((it - 1)->amplitude <= level) {
            lower = CrossingFrequency(*(it - 1), *it, *(it + 1), level);
            break;
        }
    double upper = kNaN;
    for (auto it = peak; it + 1 != measured.end(); ++it)
        if ((it + 1)->amplitude <= level) {
            upper = CrossingFrequency(*it, *(it + 1), *(it - 1), level);
            break;
        }
    if (std::isnan(lower) || std::isnan(upper) || !(upper > lower))
        return kNaN;
    return peakFrequency / (upper - lower);
}

} // namespace resotron
