#include "core/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <queue>
#include <vector>

#include "core/damper_response.h"

namespace resotron {

namespace {

using Complex = Oscillator::Complex;

// The phase response runs on until the phase is within kPhaseTolerance of
// kPhaseEnd.
constexpr double kPhaseEnd = -3.14;
constexpr double kPhaseTolerance = 0.05;
// The undamped load's amplitude response leaves out amplitudes from this on.
constexpr double kUndampedCap = 300.0;

// Where the phase, falling from 0 towards −π, has come `within` of kPhaseEnd.
// Above ω₀ the phase is −π + atan(2δw / (w² − ω₀²)).
double PhaseEndFrequency(const Oscillator& oscillator, double within)
{
    const double w0 = oscillator.naturalFrequency;
    const double delta = oscillator.dampingFactor;
    const double t = std::tan(std::numbers::pi + kPhaseEnd + within);
    return (delta + std::sqrt(delta * delta + t * t * w0 * w0)) / t;
}

// A curve over frequency sampled where it bends: a few even points and the
// frequencies that must be there, then the interval whose midpoint lies
// farthest from its chord split again and again, until every midpoint lies
// within kBend of its chord (of the curve's height) or the budget is spent.
// An even step fine enough for a sharp peak would cost tens of thousands of
// points; this spends them where the eye sees them.
constexpr int kEvenPoints = 48;
constexpr double kBend = 5e-4;

template <class Value>
class AdaptiveCurve {
public:
    AdaptiveCurve(Value value, double from, double to) : m_value(value), m_from(from), m_to(to) {}

    // `height` is the size of the values the bends are measured against;
    // 0 takes the largest value found among the first points.
    void Sample(std::vector<double> musts, double height, int budget, Series& out)
    {
        std::vector<double> knots;
        for (int i = 0; i < kEvenPoints; ++i)
            knots.push_back(m_from + (m_to - m_from) * i / (kEvenPoints - 1));
        knots.back() = m_to;
        for (const double w : musts)
            if (w > m_from && w < m_to && std::isfinite(w))
                knots.push_back(w);
        std::sort(knots.begin(), knots.end());
        knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
        for (const double w : knots)
            m_points.push_back({w, m_value(w)});
        if (!(height > 0.0))
            for (const SeriesPoint& p : m_points)
                height = std::max(height, std::fabs(p.second));
        m_height = height > 0.0 && std::isfinite(height) ? height : 1.0;

        std::priority_queue<Interval> intervals;
        for (std::size_t i = 0; i + 1 < m_points.size(); ++i)
            intervals.push(Split(m_points[i], m_points[i + 1]));
        // The narrowest interval worth splitting, far above the rounding of w.
        const double narrowest = 1e-9 * (m_to - m_from);
        while (!intervals.empty() && static_cast<int>(m_points.size()) < budget) {
            const Interval worst = intervals.top();
            if (!(worst.bend > kBend))
                break;
            intervals.pop();
            m_points.push_back(worst.middle);
            if (worst.middle.first - worst.left.first > narrowest)
                intervals.push(Split(worst.left, worst.middle));
            if (worst.right.first - worst.middle.first > narrowest)
                intervals.push(Split(worst.middle, worst.right));
        }
        std::sort(m_points.begin(), m_points.end(),
                  [](const SeriesPoint& a, const SeriesPoint& b) { return a.first < b.first; });
        out.Reserve(m_points.size());
        for (const SeriesPoint& p : m_points)
            out.Append(p.first, p.second);
    }

private:
    struct Interval {
        SeriesPoint left;
        SeriesPoint middle;
        SeriesPoint right;
        double bend = 0.0;
        bool operator<(const Interval& other) const { return bend < other.bend; }
    };

    Interval Split(const SeriesPoint& left, const SeriesPoint& right)
    {
        const double w = 0.5 * (left.first + right.first);
        const SeriesPoint middle{w, m_value(w)};
        double bend = std::fabs(middle.second - 0.5 * (left.second + right.second)) / m_height;
        // A value that is not a number marks an interval to look into, not
        // one to leave.
        if (std::isnan(bend))
            bend = 1.0;
        return {left, middle, right, bend};
    }

    Value m_value;
    double m_from;
    double m_to;
    double m_height = 1.0;
    std::vector<SeriesPoint> m_points;
};

template <class Value>
void SampleCurve(Value value, double from, double to, std::vector<double> musts, double height, int budget,
                 Series& out)
{
    AdaptiveCurve<Value>(value, from, to).Sample(std::move(musts), height, budget, out);
}

// The frequency in [low, high] where `value` is largest (or smallest with
// `lowest`): a scan, then a golden-section search about its best point.
template <class Value>
double Extremum(Value value, double low, double high, bool lowest)
{
    const auto better = [lowest](double a, double b) { return lowest ? a < b : a > b; };
    constexpr int kScan = 64;
    const double step = (high - low) / kScan;
    double best = low;
    double bestValue = value(low);
    for (int i = 1; i <= kScan; ++i) {
        const double w = low + step * i;
        const double v = value(w);
        if (better(v, bestValue)) {
            best = w;
            bestValue = v;
        }
    }
    double a = std::max(low, best - step);
    double b = std::min(high, best + step);
    const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double vc = value(c);
    double vd = value(d);
    for (int i = 0; i < 80 && b - a > 1e-14 * b; ++i) {
        if (better(vc, vd)) {
            b = d;
            d = c;
            vd = vc;
            c = b - ratio * (b - a);
            vc = value(c);
        } else {
            a = c;
            c = d;
            vc = vd;
            d = a + ratio * (b - a);
            vd = value(d);
        }
    }
    const double found = 0.5 * (a + b);
    return better(value(found), bestValue) || value(found) == bestValue ? found : best;
}

// The frequencies a single mass's characteristic must show: the peak of its
// amplitude, ω₀ (a quarter turn of the phase) and the half-power points.
std::vector<double> SingleMassFeatures(const Oscillator& oscillator)
{
    const double w0 = oscillator.naturalFrequency;
    const double delta = oscillator.dampingFactor;
    std::vector<double> musts{w0, oscillator.resonanceFrequency};
    // ω₁,₂² = ω₀² − 2δ² ∓ 2δ√(ω₀² − δ²).
    const double middle = w0 * w0 - 2.0 * delta * delta;
    const double half = 2.0 * delta * std::sqrt(std::max(0.0, w0 * w0 - delta * delta));
    for (const double squared : {middle - half, middle + half})
        if (squared > 0.0)
            musts.push_back(std::sqrt(squared));
    return musts;
}

} // namespace

void ComputeUndampedAmplitudeResponse(const Oscillator& oscillator, Series& out)
{
    const double w0 = oscillator.naturalFrequency;
    const double end = 3.0 * w0;
    if (!(end > 0.0))
        return;
    const double h = oscillator.forcePerMass;
    const auto amplitude = [&oscillator](double w) { return oscillator.Magnitude(w); };
    // The two frequencies where h/|ω₀² − ω²| reaches the cap, each moved
    // away from ω₀ until its amplitude is below it after rounding: the
    // curve runs right up to the cap on either side.
    const auto capAt = [&](double squared, double away) {
        if (!(squared > 0.0))
            return squared == 0.0 ? 0.0 : -1.0;
        double w = std::sqrt(squared);
        for (int i = 0; i < 64 && !(amplitude(w) < kUndampedCap); ++i)
            w = std::nextafter(w, away);
        return amplitude(w) < kUndampedCap ? w : -1.0;
    };
    const double below = capAt(w0 * w0 - h / kUndampedCap, 0.0);
    const double above = capAt(w0 * w0 + h / kUndampedCap, end);
    // The cap's height is what the bends are measured against.
    Series left;
    if (below > 0.0)
        SampleCurve(amplitude, 0.0, below, {}, kUndampedCap, kCharacteristicBudget / 2, left);
    else if (below == 0.0 && amplitude(0.0) < kUndampedCap)
        left.Append(0.0, amplitude(0.0));
    Series right;
    if (above > 0.0 && above < end)
        SampleCurve(amplitude, above, end, {}, kUndampedCap, kCharacteristicBudget / 2, right);
    out.Reserve(static_cast<std::size_t>(left.Count() + right.Count()));
    for (const Series* part : {&left, &right})
        for (int i = 0; i < part->Count(); ++i)
            out.Append((*part)[i].first, (*part)[i].second);
}

void ComputeAmplitudeResponse(const Oscillator& oscillator, Series& out)
{
    const double end = 3.0 * oscillator.naturalFrequency;
    if (!(end > 0.0))
        return;
    SampleCurve([&oscillator](double w) { return oscillator.Magnitude(w); }, 0.0, end, SingleMassFeatures(oscillator),
                0.0, kCharacteristicBudget, out);
}

void ComputePhaseResponse(const Oscillator& oscillator, Series& out)
{
    // Over the amplitude response's frequencies at least, and on to where
    // the phase has nearly turned to −π (far out for a heavy damping).
    const double w0 = oscillator.naturalFrequency;
    const double end = std::max(3.0 * w0, PhaseEndFrequency(oscillator, 0.5 * kPhaseTolerance));
    if (!(end > 0.0) || !std::isfinite(end))
        return;
    std::vector<double> musts = SingleMassFeatures(oscillator);
    // A heavy damping turns the phase far beyond 3·ω₀: the point there keeps
    // the amplitude response's range among the points.
    musts.push_back(3.0 * w0);
    SampleCurve([&oscillator](double w) { return oscillator.Phase(w); }, 0.0, end, std::move(musts),
                std::numbers::pi, kCharacteristicBudget, out);
}

void ComputeNyquist(const Oscillator& oscillator, Series& out)
{
    // The curve ends where |K| is small against both 0.1 and the static
    // gain, so a system of low gain still draws its whole curve.
    const double bound = std::min(0.1, oscillator.Magnitude(0.0) / 30.0);
    // |K| > bound while the denominator's norm stays below (h/bound)²; with
    // a margin far above the rounding, that cheap test settles every
    // frequency but those next to the end, where the modulus decides.
    const double ratio = oscillator.forcePerMass / bound;
    const double surelyAbove = ratio * ratio * (1.0 - 1e-9);
    double top = 0.0;
    for (;;) {
        top += 0.01;
        if (oscillator.DenominatorNorm(top) < surelyAbove)
            continue;
        const Complex k = oscillator.TransferFunction(top);
        if (!(std::hypot(k.re, k.im) > bound))
            break;
    }

    const double step = top * 0.001;
    double w = 0.0;
    do {
        const Complex k = oscillator.TransferFunction(w);
        out.Append(k.re, k.im);
        w += step;
    } while (w < top);
    out.Append(0.0, 0.0);
}

namespace {

// The frequencies the damper's load response must show: its anti-resonance
// and its peaks.
std::vector<double> DamperFeatures(const Oscillator& damper)
{
    const auto amplitude = [&damper](double w) { return std::abs(DamperLoadResponseAt(damper.parameters, w)); };
    std::vector<double> features;
    const double nu = damper.tuningFrequency;
    // The anti-resonance: the load stands (nearly) still near the damper's
    // own frequency.
    features.push_back(Extremum(amplitude, 0.9 * nu, 1.1 * nu, true));
    // A peak of the load near each oscillating mode, within a few widths of
    // it (its decay rate) and never across the anti-resonance.
    for (const NaturalMode& mode : damper.NaturalModes()) {
        if (!(mode.frequency > 0.0))
            continue;
        const double reach = std::max(4.0 * mode.decay, 0.02 * mode.frequency);
        double low = std::max(0.0, mode.frequency - reach);
        double high = mode.frequency + reach;
        if (mode.frequency < features.front())
            high = std::min(high, features.front());
        else
            low = std::max(low, features.front());
        if (high > low)
            features.push_back(Extremum(amplitude, low, high, false));
    }
    return features;
}

} // namespace

void ComputeDamperAmplitudeResponse(const Oscillator& damper, Series& out)
{
    const double end = 10.0 * damper.tuningFrequency;  // ten times the damper's own frequency
    if (!(end > 0.0))
        return;
    SampleCurve([&damper](double w) { return std::abs(DamperLoadResponseAt(damper.parameters, w)); }, 0.0, end,
                DamperFeatures(damper), 0.0, kCharacteristicBudget, out);
}

std::vector<double> AmplitudeFeatures(const Oscillator& oscillator)
{
    return oscillator.system == SystemType::DynamicDamper ? DamperFeatures(oscillator) : SingleMassFeatures(oscillator);
}

void ComputeLoadAmplitudeOver(const Oscillator& oscillator, double from, double to, Series& out)
{
    if (!(to > from))
        return;
    SampleCurve(
        [&oscillator](double w) {
            const double amplitude = std::abs(oscillator.LoadResponse(w));
            return std::isfinite(amplitude) ? std::min(amplitude, kUndampedCap) : kUndampedCap;
        },
        from, to, AmplitudeFeatures(oscillator), 0.0, kCharacteristicBudget, out);
}

SeriesPoint CharacteristicAt(const Oscillator& oscillator, DiagramKind kind, double w)
{
    if (oscillator.system == SystemType::DynamicDamper)
        return {w, std::abs(DamperLoadResponseAt(oscillator.parameters, w))};
    switch (kind) {
    case DiagramKind::Phase: return {w, oscillator.Phase(w)};
    case DiagramKind::Nyquist: {
        const Complex k = oscillator.TransferFunction(w);
        return {k.re, k.im};
    }
    case DiagramKind::Amplitude: break;
    }
    return {w, oscillator.Magnitude(w)};
}
bool ContinueCharacteristic(const Oscillator& oscillator, DiagramKind kind, const Series& series, double w,
                            Series& out)
{
    const int n = series.Count();
    const double last = series[static_cast<std::size_t>(n - 1)].first;
    if (!(w > last) || !std::isfinite(w))
        return false;
    // On a little past the dot, which then sits on the line, not at its end.
    const double end = 1.03 * w;
    const double spacing = std::max(last - series[static_cast<std::size_t>(n - 2)].first,
                                    (end - last) / kMostContinuedPoints);
    out.Clear();
    out.Reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>((end - last) / spacing) + 3);
    for (int i = 0; i < n; ++i)
        out.Append(series[static_cast<std::size_t>(i)].first, series[static_cast<std::size_t>(i)].second);
    const auto append = [&](double x) {
        const SeriesPoint p = CharacteristicAt(oscillator, kind, x);
        out.Append(p.first, p.second);
    };
    bool passedTheDot = false;
    for (int i = 1; last + i * spacing < end; ++i) {
        const double x = last + i * spacing;
        // The drive frequency itself is one of the points.
        if (!passedTheDot && x >= w) {
            append(w);
            passedTheDot = true;
        }
        append(x);
    }
    if (!passedTheDot)
        append(w);
    append(end);
    return true;
}

bool SpanCharacteristic(const Oscillator& oscillator, DiagramKind kind, const Series& series, double end, Series& out)
{
    const int n = series.Count();
    if (n < 2 || !std::isfinite(end) || !(end > series[0].first))
        return false;
    const double last = series[static_cast<std::size_t>(n - 1)].first;
    if (last == end)
        return false;
    out.Clear();
    out.Reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n && series[static_cast<std::size_t>(i)].first < end; ++i)
        out.Append(series[static_cast<std::size_t>(i)].first, series[static_cast<std::size_t>(i)].second);
    if (last > end) {
        // Cut short. The conservative load's curve has a gap around its
        // resonance, where no point may be added.
        if (oscillator.system != SystemType::Driven) {
            const SeriesPoint p = CharacteristicAt(oscillator, kind, end);
            out.Append(p.first, p.second);
        }
        return true;
    }
    Series more;
    SampleCurve([&](double w) { return CharacteristicAt(oscillator, kind, w).second; }, last, end, {}, 0.0,
                kCharacteristicBudget, more);
    for (int i = 1; i < more.Count(); ++i)
        out.Append(more[static_cast<std::size_t>(i)].first, more[static_cast<std::size_t>(i)].second);
    return true;
}

} // namespace resotron
