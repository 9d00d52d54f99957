#include "core/motion_measurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace resotron {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A swing counts when its extreme stands this many times farther from the
// centre line than the centre line's distance from zero (the estimate's
// scale of error), and above rounding relative to the largest swing.
constexpr double kCentreMargin = 50.0;
constexpr double kRoundingFloor = 1e-9;

// The smallest extreme that counts as a swing.
double SwingThreshold(const Series& motion, double centre)
{
    double largest = 0.0;
    for (int i = 0; i < motion.Count(); ++i)
        largest = std::max(largest, std::fabs(motion[i].second - centre));
    return std::max(kCentreMargin * std::fabs(centre), kRoundingFloor * largest);
}

// Crossing times of the centre line, as long as every half-cycle between
// them swings past the threshold; the first weak half-cycle ends the list.
std::vector<double> Crossings(const Series& motion, double centre, double threshold)
{
    std::vector<double> crossings;
    double swing = 0.0;  // the largest |x − centre| since the last crossing
    for (int i = 0; i + 1 < motion.Count(); ++i) {
        const double d0 = motion[i].second - centre;
        const double d1 = motion[i + 1].second - centre;
        swing = std::max(swing, std::fabs(d0));
        if ((d0 < 0.0) == (d1 < 0.0))
            continue;
        if (!crossings.empty() && swing < threshold)
            break;
        const double t0 = motion[i].first;
        const double t1 = motion[i + 1].first;
        crossings.push_back(t0 + (t1 - t0) * d0 / (d0 - d1));
        swing = 0.0;
    }
    return crossings;
}

// The vertex height of the parabola through three samples around a maximum.
double ParabolaPeak(const SeriesPoint& before, const SeriesPoint& at, const SeriesPoint& after, double centre)
{
    const double h1 = at.first - before.first;
    const double h2 = after.first - at.first;
    const double s1 = (at.second - before.second) / h1;
    const double s2 = (after.second - at.second) / h2;
    const double curvature = (s2 - s1) / (h1 + h2);
    const double slope = s1 + curvature * h1;
    const double height = at.second - centre;
    return curvature < 0.0 ? height - slope * slope / (4.0 * curvature) : height;
}

// The median of the samples [begin, end).
double Median(const Series& motion, int begin, int end)
{
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(end - begin));
    for (int i = begin; i < end; ++i)
        values.push_back(motion[i].second);
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Solves the symmetric n×n system by elimination with partial pivoting;
// false when it is singular.
// Adds one sample to the normal equations of a least-squares fit on the
// first `n` functions of `basis`.
template <std::size_t N>
void AddSample(std::array<std::array<double, N + 1>, N>& rows, const std::array<double, N>& basis, std::size_t n,
               double value)
{
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c)
            rows[r][c] += basis[r] * basis[c];
        rows[r][n] += basis[r] * value;
    }
}

template <std::size_t N>
bool Solve(std::array<std::array<double, N + 1>, N>& rows, std::size_t n, std::array<double, N>& x)
{
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(rows[r][col]) > std::fabs(rows[pivot][col]))
                pivot = r;
        if (!(std::fabs(rows[pivot][col]) > 0.0))
            return false;
        std::swap(rows[col], rows[pivot]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double factor = rows[r][col] / rows[col][col];
            for (std::size_t c = col; c <= n; ++c)
                rows[r][c] -= factor * rows[col][c];
        }
    }
    for (std::size_t r = n; r-- > 0;) {
        double sum = rows[r][n];
        for (std::size_t c = r + 1; c < n; ++c)
            sum -= rows[r][c] * x[c];
        x[r] = sum / rows[r][r];
    }
    return true;
}

} // namespace

double CentreLine(const Series& motion)
{
    if (motion.Empty())
        return kNaN;
    // A first estimate from every sample; then the median of the whole
    // periods between its first crossing and its last one in the same
    // direction, free of the part-period at either end.
    const double estimate = Median(motion, 0, motion.Count());
    int first = -1, last = -1;
    bool firstRising = false;
    for (int i = 0; i + 1 < motion.Count(); ++i) {
        const bool below = motion[i].second < estimate;
        if (below == (motion[i + 1].second < estimate))
            continue;
        if (first < 0) {
            first = i + 1;
            firstRising = below;
        } else if (below == firstRising) {
            last = i + 1;
        }
    }
    return last > first && first >= 0 ? Median(motion, first, last) : estimate;
}

double MeasurePeriod(const Series& motion)
{
    const double centre = CentreLine(motion);
    const std::vector<double> crossings = Crossings(motion, centre, SwingThreshold(motion, centre));
    if (crossings.size() < 3)
        return kNaN;
    return 2.0 * (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
}

double MeasureLogDecrement(const Series& motion)
{
    const double centre = CentreLine(motion);
    const double threshold = SwingThreshold(motion, centre);
    std::vector<double> peaks;
    for (int i = 1; i + 1 < motion.Count(); ++i) {
        const double x = motion[i].second;
        if (!(x > motion[i - 1].second && x >= motion[i + 1].second && x - centre > 0.0))
            continue;
        const double peak = ParabolaPeak(motion[i - 1], motion[i], motion[i + 1], centre);
        if (peak < threshold)
            break;
        peaks.push_back(peak);
    }
    if (peaks.size() < 2)
        return kNaN;
    return std::log(peaks.front() / peaks.back()) / static_cast<double>(peaks.size() - 1);
}

double LagInRange(double lag)
{
    constexpr double kTurn = 2.0 * std::numbers::pi;
    return lag - kTurn * std::floor((lag + std::numbers::pi / 2.0) / kTurn);
}

std::optional<SinusoidFit> FitSinusoid(const Series& motion, double w, double from, double to,
                                       std::span<const NaturalMode> modes)
{
    // Normal equations of the basis sin ωt, cos ωt and each mode's
    // e^{−decay·(t − from)}·cos, ·sin; measured from `from` so that a slow
    // decay over a long run neither overflows nor underflows.
    constexpr std::size_t kMostModes = 2;
    constexpr std::size_t kMost = 2 + 2 * kMostModes;
    if (modes.size() > kMostModes)
        return std::nullopt;
    std::size_t n = 2;
    for (const NaturalMode& mode : modes)
        n += mode.frequency != 0.0 ? 2 : 1;
    std::array<std::array<double, kMost + 1>, kMost> rows{};
    std::array<double, kMost> basis{};
    int used = 0;
    for (int i = 0; i < motion.Count(); ++i) {
        const double t = motion[i].first;
        if (t < from || t > to)
            continue;
        basis[0] = std::sin(w * t);
        basis[1] = std::cos(w * t);
        std::size_t k = 2;
        for (const NaturalMode& mode : modes) {
            const double envelope = std::exp(-mode.decay * (t - from));
            basis[k++] = envelope * std::cos(mode.frequency * t);
            if (mode.frequency != 0.0)
                basis[k++] = envelope * std::sin(mode.frequency * t);
        }
        AddSample(rows, basis, n, motion[i].second);
        ++used;
    }
    std::array<double, kMost> coefficients{};
    const auto normal = rows;
    if (used < static_cast<int>(2 * n) || !Solve(rows, n, coefficients))
        return std::nullopt;
    const double a = coefficients[0];
    const double b = coefficients[1];
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;

    // What the fit leaves over, and the largest sample it adds up.
    double residuals = 0.0;
    double largest = 0.0;
    for (int i = 0; i < motion.Count(); ++i) {
        const double t = motion[i].first;
        if (t < from || t > to)
            continue;
        double fitted = a * std::sin(w * t) + b * std::cos(w * t);
        std::size_t k = 2;
        for (const NaturalMode& mode : modes) {
            const double envelope = std::exp(-mode.decay * (t - from));
            fitted += coefficients[k++] * envelope * std::cos(mode.frequency * t);
            if (mode.frequency != 0.0)
                fitted += coefficients[k++] * envelope * std::sin(mode.frequency * t);
        }
        residuals += (motion[i].second - fitted) * (motion[i].second - fitted);
        largest = std::max(largest, std::fabs(motion[i].second));
    }
    // The covariance of a and b: the residuals' variance times the first
    // two columns of the inverse of the normal matrix.
    std::array<std::array<double, kMost>, 2> inverse{};
    for (std::size_t c = 0; c < 2; ++c) {
        auto unit = normal;
        for (std::size_t r = 0; r < n; ++r)
            unit[r][n] = r == c ? 1.0 : 0.0;
        if (!Solve(unit, n, inverse[c]))
            return std::nullopt;
    }
    const double variance = residuals / static_cast<double>(used - static_cast<int>(n));
    const double amplitude = std::hypot(a, b);
    const double a2 = amplitude * amplitude;
    const double lagVariance =
        variance * (b * b * inverse[0][0] - 2.0 * a * b * inverse[0][1] + a * a * inverse[1][1]) / (a2 * a2);
    const double rounding =
        static_cast<double>(used) * std::numeric_limits<double>::epsilon() * largest / amplitude;
    const double resolution = std::max(2.0 * std::sqrt(std::max(0.0, lagVariance)), rounding);
    // A·cos(ωt − φ) = A·cos φ·cos ωt + A·sin φ·sin ωt.
    return SinusoidFit{amplitude, LagInRange(std::atan2(a, b)), resolution};
}

std::optional<SinusoidFit> FitSinusoid(const Series& motion, double w, double from, double to, double ownFrequency)
{
    if (ownFrequency == 0.0)
        return FitSinusoid(motion, w, from, to, std::span<const NaturalMode>{});
    const NaturalMode own{0.0, ownFrequency};
    return FitSinusoid(motion, w, from, to, std::span<const NaturalMode>(&own, 1));
}

double MeasureGrowthRate(const Series& motion, double w)
{
    constexpr std::size_t kTerms = 4;
    std::array<std::array<double, kTerms + 1>, kTerms> rows{};
    int used = 0;
    for (int i = 0; i < motion.Count(); ++i) {
        const double t = motion[i].first;
        const double c = std::cos(w * t);
        const double s = std::sin(w * t);
        const std::array<double, kTerms> basis{c, t * c, s, t * s};
        AddSample(rows, basis, kTerms, motion[i].second);
        ++used;
    }
    std::array<double, kTerms> coefficients{};
    if (used < static_cast<int>(2 * kTerms) || !Solve(rows, kTerms, coefficients))
        return kNaN;
    return std::hypot(coefficients[1], coefficients[3]);
}

} // namespace resotron
