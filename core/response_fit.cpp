/*
 * Fits the single-mass resonance curve A(ω) = S/√((ω₀² − ω²)² + (2δω)²) to measured amplitudes by
 * weighted least squares, optionally with phases φ = atan2(2δω, ω₀² − ω²) as further residuals.
 * FitResponse screens and sorts the points, refusing bad input with translatable messages. It then
 * solves on the amplitudes from StartFromPeak's estimate; with phases it solves again from that
 * result, weighting the phases by their scatter about the first fit. The residual lambda reads the
 * captured phaseWeight, which switches the phase rows on and off between calls. The result gives
 * ω₀, δ, S and Q = ω₀/(2δ) with errors, and the amplitude rms.
 */
#include "core/response_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/least_squares.h"
#include "core/oscillator.h"

namespace resotron {

namespace {

// Indices of S, ω₀ and δ in the parameter vector and in each Jacobian row.
enum Parameter { Scale, Natural, Decay };

Message Refusal(const char* source, std::vector<MessageArgument> arguments = {})
{
    return {kFitTextContext, source, std::move(arguments)};
}

// Where the curve crosses `level` between points i and i + 1.
double Crossing(std::span<const double> w, std::span<const double> a, std::size_t i, double level)
{
    // Linear interpolation: a[i] = 1, a[i+1] = 0.5 and level 0.707 give t ≈ 0.586 of the way from
    // w[i] to w[i+1].
    const double t = (level - a[i]) / (a[i + 1] - a[i]);
    return w[i] + t * (w[i + 1] - w[i]);
}

struct Point {
    double w, a, sigma, phase;
};

// ω₀, δ and h from the peak and the width at 1/√2 of its height, the
// half-power width 2δ of a sharp resonance.
std::vector<double> StartFromPeak(const std::vector<Point>& points)
{
    std::vector<double> w, a;
    for (const Point& p : points) {
        w.push_back(p.w);
        a.push_back(p.a);
    }
    const std::size_t peak = static_cast<std::size_t>(std::max_element(a.begin(), a.end()) - a.begin());
    const double level = a[peak] / std::numbers::sqrt2;
    std::optional<double> left, right;
    // Walks left from the peak to the first point at or below the level; the crossing lies between
    // it and its right neighbour.
    for (std::size_t i = peak; i-- > 0;)
        if (a[i] <= level) {
            left = Crossing(w, a, i, level);
            break;
        }
    for (std::size_t i = peak; i + 1 < a.size(); ++i)
        if (a[i + 1] <= level) {
            right = Crossing(w, a, i, level);
            break;
        }
    // Both sides give the full width; one side gives twice its half-width; neither gives 0, which
    // is replaced below by a fifth of the peak frequency.
    double width = left && right ? *right - *left : left ? 2.0 * (w[peak] - *left) : right ? 2.0 * (*right - w[peak]) : 0.0;
    if (!(width > 0.0))
        width = 0.2 * w[peak];
    const double decay = 0.5 * width;
    // The amplitude peaks at √(ω₀² − 2δ²), so ω₀ is solved from the peak's frequency, and S makes
    // the curve pass through the peak point. For example, a peak at ω = 10 with width 1 gives δ =
    // 0.5, ω₀ = √100.5 and S = a·√(0.25 + 100).
    const double natural = std::sqrt(w[peak] * w[peak] + 2.0 * decay * decay);
    const double u = natural * natural - w[peak] * w[peak];
    const double scale = a[peak] * std::sqrt(u * u + 4.0 * decay * decay * w[peak] * w[peak]);
    return {scale, natural, decay};
}

// std::remainder wraps the difference into [−π, π], so phases a full turn apart count as equal.
double WrappedDifference(double a, double b) { return std::remainder(a - b, 2.0 * std::numbers::pi); }

} // namespace

ResponseFitResult FitResponse(const ResponseData& data)
{
    ResponseFitResult result;
    const std::size_t n = data.frequencies.size();
    const bool weighted = !data.uncertainties.empty();
    const bool withPhase = !data.phases.empty();
    if (data.amplitudes.size() != n || (weighted && data.uncertainties.size() != n) ||
        (withPhase && data.phases.size() != n)) {
        result.problem = Refusal(TRANSLATABLE("Fit", "У столбцов АЧХ разное число значений"));
        return result;
    }
    std::vector<Point> points;
    for (std::size_t i = 0; i < n; ++i) {
        const Point p{data.frequencies[i], data.amplitudes[i], weighted ? data.uncertainties[i] : 1.0,
                      withPhase ? data.phases[i] : 0.0};
        // A blank cell leaves its point out.
        if (std::isnan(p.w) || std::isnan(p.a) || std::isnan(p.sigma) || std::isnan(p.phase))
            continue;
        // A NaN in any column has already dropped the point, so only infinite or out-of-range
        // values reach these refusals.
        if (!std::isfinite(p.w) || !std::isfinite(p.a) || !std::isfinite(p.phase) || !(p.w > 0.0) || !(p.a >= 0.0)) {
            result.problem = Refusal(TRANSLATABLE("Fit", "Частоты АЧХ должны быть положительными, амплитуды — не меньше нуля"));
            return result;
        }
        if (!(p.sigma > 0.0) || !std::isfinite(p.sigma)) {
            result.problem = Refusal(TRANSLATABLE("Fit", "Погрешности амплитуды должны быть положительными"));
            return result;
        }
        points.push_back(p);
    }
    if (points.size() < static_cast<std::size_t>(kMinResponsePoints)) {
        result.problem = Refusal(TRANSLATABLE("Fit", "Для подгонки мало точек: %1, нужно не меньше %2"),
                                 {{std::to_string(points.size())}, {std::to_string(kMinResponsePoints)}});
        return result;
    }
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.w < b.w; });
    // Phases that are all ≤ 0 are taken as arguments and negated into lags, the sign atan2(2δω, u)
    // has for δ, ω > 0.
    if (withPhase && std::all_of(points.begin(), points.end(), [](const Point& p) { return p.phase <= 0.0; }))
        for (Point& p : points)
            p.phase = -p.phase;
    if (std::all_of(points.begin(), points.end(), [](const Point& p) { return p.a == 0.0; })) {
        result.problem = Refusal(TRANSLATABLE("Fit", "Подгонка не сошлась"));
        return result;
    }

    const std::size_t m = points.size();
    // The phases' weight: their scatter about the amplitude-only fit, so
    // that radians and the amplitude's unit count alike.
    double phaseWeight = 0.0;
    // phaseWeight is captured by reference; while it is 0 only the first m residuals are written,
    // so one lambda serves both problems.
    const auto residuals = [&](std::span<const double> p, std::span<double> f) {
        for (std::size_t i = 0; i < m; ++i) {
            const double w = points[i].w;
            const double u = p[Natural] * p[Natural] - w * w;
            const double v = 2.0 * p[Decay] * w;
            f[i] = p[Scale] / std::sqrt(u * u + v * v) - points[i].a;
            if (phaseWeight > 0.0)
                f[m + i] = WrappedDifference(std::atan2(v, u), points[i].phase);
        }
    };
    // Rows 0 … m − 1 are the amplitudes', m … 2m − 1 the phases'.
    const auto jacobian = [&](std::span<const double> p, std::size_t first, std::span<double> J) {
        // Fills the rows from first on, count of them with three columns each; row % m maps a
        // phase row back to its point.
        const std::size_t count = J.size() / 3;
        for (std::size_t row = first; row < first + count; ++row) {
            const std::size_t i = row % m;
            const double w = points[i].w;
            const double u = p[Natural] * p[Natural] - w * w;
            const double v = 2.0 * p[Decay] * w;
            const double D = u * u + v * v;
            const double root = std::sqrt(D);
            double* out = J.data() + 3 * (row - first);
            if (row < m) {
                // ∂A/∂ω₀ = −S·D^{−3/2}·u·2ω₀ and ∂A/∂δ = −S·D^{−3/2}·v·2ω, with v = 2δω.
                out[Scale] = 1.0 / root;
                out[Natural] = -2.0 * p[Scale] * p[Natural] * u / (D * root);
                out[Decay] = -4.0 * p[Scale] * p[Decay] * w * w / (D * root);
            } else {
                // For φ = atan2(v, u), ∂φ/∂u = −v/D and ∂φ/∂v = u/D; the chain rule adds 2ω₀ and
                // 2ω.
                out[Scale] = 0.0;
                out[Natural] = -v / D * 2.0 * p[Natural];
                out[Decay] = u / D * 2.0 * w;
            }
        }
    };
    std::vector<double> weights;
    for (const Point& p : points)
        weights.push_back(1.0 / (p.sigma * p.sigma));

    LeastSquares problem;
    problem.points = m;
    problem.parameters = 3;
    problem.residuals = residuals;
    problem.jacobian = jacobian;
    problem.weights = weights;
    std::optional<LeastSquaresSolution> solution = SolveLeastSquares(problem, StartFromPeak(points));
    // Reduced χ² of the amplitude fit, which sets the amplitudes' scale in the joint fit when no σ
    // are given.
    double amplitudeVariance = solution ? solution->chiSquare / static_cast<double>(m - 3) : 0.0;
    if (solution && withPhase) {
        std::vector<double> f(m);
        phaseWeight = 0.0;
        residuals(solution->parameters, f);
        double phaseSquares = 0.0;
        for (std::size_t i = 0; i < m; ++i) {
            const double u = solution->parameters[Natural] * solution->parameters[Natural] - points[i].w * points[i].w;
            const double d = WrappedDifference(std::atan2(2.0 * solution->parameters[Decay] * points[i].w, u), points[i].phase);
            phaseSquares += d * d;
        }
        // A floor keeps a perfect phase from outweighing everything.
        const double phaseVariance = std::max(phaseSquares / static_cast<double>(m), 1e-12);
        // Given σ are absolute; without them the amplitudes' own scatter
        // sets their scale.
        const double amplitudeScale = weighted ? 1.0 : std::max(amplitudeVariance, 1e-300);
        // Each kind of row is weighted by the inverse of its own variance: phases by their mean
        // square about the first fit, amplitudes by the given σ² or by χ²_red.
        phaseWeight = 1.0 / phaseVariance;
        for (double& w : weights)
            w /= amplitudeScale;
        weights.resize(2 * m, phaseWeight);
        problem.points = 2 * m;
        problem.weights = weights;
        solution = SolveLeastSquares(problem, solution->parameters);
    }
    // A failed solve, or ω₀ or δ that is zero or NaN, counts as not converged.
    if (!solution || !(solution->parameters[Natural] != 0.0) || !(solution->parameters[Decay] != 0.0)) {
        result.problem = Refusal(TRANSLATABLE("Fit", "Подгонка не сошлась"));
        return result;
    }
    std::vector<double> p = solution->parameters;
    std::vector<double> covariance = solution->covariance;
    // Given σ are absolute; otherwise the scatter about the fit sets the
    // errors (the phases' weight came from their scatter already).
    if (!weighted) {
        // With phases included there are 2m rows, and the degrees of freedom count all of them.
        const double variance = solution->chiSquare / static_cast<double>(problem.points - 3);
        for (double& c : covariance)
            c *= variance;
    }
    // The curve is even in ω₀ and δ.
    const double w0 = std::abs(p[Natural]);
    const double d = std::abs(p[Decay]);
    // The 3 × 3 covariance is stored by rows, so its diagonal entry k sits at k·3 + k = 4k.
    const auto error = [&](int k) { return std::sqrt(covariance[static_cast<std::size_t>(k) * 4]); };
    ResponseFit fit;
    fit.naturalFrequency = {w0, error(Natural)};
    fit.dampingFactor = {d, error(Decay)};
    fit.scale = {p[Scale], error(Scale)};
    // Gradient of Q = |ω₀|/(2|δ|): sign(ω₀)/(2|δ|), then −sign(δ)·|ω₀|/(2δ²), and nothing for S.
    const std::vector<double> gradient{0.0, std::copysign(1.0 / (2.0 * d), p[Natural]),
                                       -std::copysign(w0 / (2.0 * d * d), p[Decay])};
    fit.qualityFactor = {w0 / (2.0 * d), PropagatedError(covariance, gradient)};
    // With phaseWeight back at 0 only the amplitude residuals are computed, so rms is their
    // unweighted root mean square.
    phaseWeight = 0.0;
    std::vector<double> f(m);
    residuals(p, f);
    double squares = 0.0;
    for (const double r : f)
        squares += r * r;
    fit.rms = std::sqrt(squares / static_cast<double>(m));
    fit.points = static_cast<int>(m);
    result.fit = fit;
    return result;
}

double FittedAmplitude(const ResponseFit& fit, double w)
{
    return SingleMassOscillator(fit.naturalFrequency.value, fit.dampingFactor.value, fit.scale.value).Magnitude(w);
}

std::vector<double> PhasesAsArgument(std::span<const double> phases)
{
    // Any positive phase marks the list as lags, and every entry is negated. For example, {0.1,
    // 1.2} becomes {−0.1, −1.2}, while {−0.1, −1.2} is returned unchanged.
    const bool lags = std::any_of(phases.begin(), phases.end(), [](double p) { return p > 0.0; });
    std::vector<double> argument(phases.begin(), phases.end());
    if (lags)
        for (double& p : argument)
            p = -p;
    return argument;
}

} // namespace resotron
