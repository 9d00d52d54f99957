#include "core/oscillation_fit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/least_squares.h"

namespace resotron {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A reading that has not changed for this many samples at the end is the
// sensor's dead band, not the oscillation's tail.
constexpr std::size_t kMinDeadBand = 8;
constexpr double kMinPeriods = 1.5;
// The spectrum's grid: enough points for any window a logger records,
// bounded so that a million samples cost a few milliseconds.
constexpr std::size_t kMaxSpectrumPoints = std::size_t{1} << 16;

enum Parameter { Amplitude, Decay, Frequency, Phase, Offset, Drift };

Message Refusal(const char* source, std::vector<MessageArgument> arguments = {})
{
    return {kFitTextContext, source, std::move(arguments)};
}

// The samples that have both a time and a reading.
struct Samples {
    std::vector<double> t;
    std::vector<double> x;
};

// Where the reading stops changing for good: the index after the last
// change, or the end where the tail is not flat for long.
std::size_t EndOfSignal(std::span<const double> x)
{
    const std::size_t n = x.size();
    if (n == 0)
        return 0;
    std::size_t k = n - 1;
    while (k > 0 && x[k - 1] == x[n - 1])
        --k;
    return n - k >= kMinDeadBand ? k : n;
}

// The largest distance from the rest position, which the later half of the
// record tells best: a pendulum held aside before its release pulls the
// median of the whole record away from it.
std::size_t LargestSwing(std::span<const double> x, std::size_t end)
{
    std::vector<double> sorted(x.begin() + static_cast<std::ptrdiff_t>(end / 2), x.begin() + static_cast<std::ptrdiff_t>(end));
    auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double median = *middle;
    std::size_t largest = 0;
    for (std::size_t i = 1; i < end; ++i)
        if (std::abs(x[i] - median) > std::abs(x[largest] - median))
            largest = i;
    return largest;
}

struct Start {
    double amplitude = 0.0;
    double decay = 0.0;
    double frequency = 0.0;
    double phase = 0.0;
    double offset = 0.0;
    double peakToMean = 0.0; // how far the spectrum's peak stands out
};

// ω from the peak of the periodogram of the window resampled onto an even
// grid (loggers' clocks jitter), refined by a parabola through the peak's
// bin and its neighbours.
void SpectralPeak(std::span<const double> tau, std::span<const double> x, double offset, Start& start)
{
    const std::size_t n = tau.size();
    std::size_t m = 64;
    while (m < n && m < kMaxSpectrumPoints)
        m *= 2;
    const double span = tau.back();
    const double h = span / static_cast<double>(m - 1);
    std::vector<double> grid(m);
    std::size_t i = 0;
    for (std::size_t j = 0; j < m; ++j) {
        const double at = static_cast<double>(j) * h;
        while (i + 2 < n && tau[i + 1] < at)
            ++i;
        const double w = std::clamp((at - tau[i]) / (tau[i + 1] - tau[i]), 0.0, 1.0);
        grid[j] = x[i] + w * (x[i + 1] - x[i]) - offset;
    }
    if (gsl_fft_real_radix2_transform(grid.data(), 1, m) != GSL_SUCCESS)
        return;
    // Half-complex order: Re_k at k, Im_k at m − k.
    const auto power = [&](std::size_t k) { return grid[k] * grid[k] + grid[m - k] * grid[m - k]; };
    std::size_t peak = 1;
    double total = 0.0;
    for (std::size_t k = 1; k < m / 2; ++k) {
        total += power(k);
        if (power(k) > power(peak))
            peak = k;
    }
    const double mean = total / static_cast<double>(m / 2 - 1);
    start.peakToMean = mean > 0.0 ? power(peak) / mean : 0.0;
    double shift = 0.0;
    if (peak > 1 && peak + 1 < m / 2) {
        const double a = std::sqrt(power(peak - 1));
        const double b = std::sqrt(power(peak));
        const double c = std::sqrt(power(peak + 1));
        const double curvature = a - 2.0 * b + c;
        if (curvature < 0.0)
            shift = std::clamp(0.5 * (a - c) / curvature, -0.5, 0.5);
    }
    start.frequency = kTwoPi * (static_cast<double>(peak) + shift) / (static_cast<double>(m) * h);
}

// δ from the logarithmic decrement of the largest swing in each period,
// while the swing stands above a quarter of the first.
double DecayFromPeaks(std::span<const double> tau, std::span<const double> x, double offset, double frequency)
{
    const double period = kTwoPi / frequency;
    std::vector<double> swings;
    for (std::size_t i = 0; i < tau.size(); ++i) {
        const auto chunk = static_cast<std::size_t>(tau[i] / period);
        if (chunk >= swings.size())
            swings.resize(chunk + 1, 0.0);
        swings[chunk] = std::max(swings[chunk], std::abs(x[i] - offset));
    }
    // The last period is cut short by the window's end.
    if (swings.size() > 2)
        swings.pop_back();
    double sumJ = 0.0, sumL = 0.0, sumJJ = 0.0, sumJL = 0.0;
    int count = 0;
    for (std::size_t j = 0; j < swings.size() && swings[j] > 0.25 * swings[0] && swings[j] > 0.0; ++j) {
        const double l = std::log(swings[j]);
        sumJ += static_cast<double>(j);
        sumL += l;
        sumJJ += static_cast<double>(j * j);
        sumJL += static_cast<double>(j) * l;
        ++count;
    }
    if (count < 2)
        return 0.0;
    const double slope = (count * sumJL - sumJ * sumL) / (count * sumJJ - sumJ * sumJ);
    return std::max(0.0, -slope / period);
}

// A and φ for the given ω and δ: linear least squares in the cosine and
// sine parts, e^(−δτ)·cos ωτ and e^(−δτ)·sin ωτ.
void AmplitudeAndPhase(std::span<const double> cosine, std::span<const double> sine, std::span<const double> x,
                       Start& start)
{
    double cc = 0.0, cs = 0.0, ss = 0.0, yc = 0.0, ys = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double c = cosine[i];
        const double s = sine[i];
        const double y = x[i] - start.offset;
        cc += c * c;
        cs += c * s;
        ss += s * s;
        yc += y * c;
        ys += y * s;
    }
    const double det = cc * ss - cs * cs;
    if (!(det > 0.0))
        return;
    const double a = (yc * ss - ys * cs) / det;
    const double b = (ys * cc - yc * cs) / det;
    start.amplitude = std::hypot(a, b);
    start.phase = std::atan2(-b, a);
}

// The model and its Jacobian, sharing e^(−δτ)·cos θ and e^(−δτ)·sin θ
// between the two calls GSL makes at the same point.
class DampedCosine {
public:
    DampedCosine(std::span<const double> tau, std::span<const double> x, bool drift)
        : tau_(tau), x_(x), drift_(drift), cosine_(tau.size()), sine_(tau.size())
    {}

    void Residuals(std::span<const double> p, std::span<double> f)
    {
        Evaluate(p);
        const double s = drift_ ? p[Drift] : 0.0;
        for (std::size_t i = 0; i < tau_.size(); ++i)
            f[i] = p[Amplitude] * cosine_[i] + p[Offset] + s * tau_[i] - x_[i];
    }

    void Jacobian(std::span<const double> p, std::size_t first, std::span<double> J)
    {
        Evaluate(p);
        const std::size_t m = p.size();
        const double a = p[Amplitude];
        const std::size_t count = J.size() / m;
        for (std::size_t i = first; i < first + count; ++i) {
            double* row = J.data() + (i - first) * m;
            const double t = tau_[i];
            row[Amplitude] = cosine_[i];
            row[Decay] = -t * a * cosine_[i];
            row[Frequency] = -t * a * sine_[i];
            row[Phase] = -a * sine_[i];
            row[Offset] = 1.0;
            if (drift_)
                row[Drift] = t;
        }
    }

    // JᵀJ (lower triangle) and Jᵀu without writing a row out: the pass
    // GSL asks for once an iteration, over every sample.
    void NormalEquations(std::span<const double> p, const double* u, double* normal, double* product)
    {
        Evaluate(p);
        if (drift_)
            Accumulate<6>(p, u, normal, product);
        else
            Accumulate<5>(p, u, normal, product);
    }

    void JacobianTimes(std::span<const double> p, std::span<const double> v, std::span<double> out)
    {
        Evaluate(p);
        const double a = p[Amplitude];
        const double s = drift_ ? v[Drift] : 0.0;
        for (std::size_t i = 0; i < tau_.size(); ++i) {
            const double t = tau_[i];
            out[i] = cosine_[i] * (v[Amplitude] - t * a * v[Decay]) - a * sine_[i] * (t * v[Frequency] + v[Phase]) +
                     v[Offset] + s * t;
        }
    }

    // e^(−δτ)·cos(ωτ + φ) and e^(−δτ)·sin(ωτ + φ) at every sample.
    void Evaluate(double decay, double frequency, double phase)
    {
        if (evaluated_ && decay == decay_ && frequency == frequency_ && phase == phase_)
            return;
        decay_ = decay;
        frequency_ = frequency;
        phase_ = phase;
        // e^(−δτ + i(ωτ + φ)) exactly at the start of every stretch of
        // kStretch samples, then turned on by the step's own factor while
        // the samples stay evenly spaced (a logger's clock): a complex
        // product in place of an exp and a sincos, the rounding of
        // kStretch products far below any measurement's.
        const std::size_t n = tau_.size();
        for (std::size_t first = 0; first < n; first += kStretch) {
            const std::size_t last = std::min(first + kStretch, n);
            double re, im;
            Exact(first, re, im);
            const double step = first + 1 < last ? tau_[first + 1] - tau_[first] : 0.0;
            double stepRe = 0.0, stepIm = 0.0;
            if (step > 0.0) {
                const double e = std::exp(-decay_ * step);
                ::sincos(frequency_ * step, &stepIm, &stepRe);
                stepRe *= e;
                stepIm *= e;
            }
            for (std::size_t i = first + 1; i < last; ++i) {
                const double gap = tau_[i] - tau_[i - 1];
                if (std::abs(gap - step) <= 1e-9 * step) {
                    const double nextRe = re * stepRe - im * stepIm;
                    im = re * stepIm + im * stepRe;
                    re = nextRe;
                } else {
                    Exact(i, re, im);
                }
                cosine_[i] = re;
                sine_[i] = im;
            }
        }
        evaluated_ = true;
    }

    void Exact(std::size_t i, double& re, double& im)
    {
        const double e = std::exp(-decay_ * tau_[i]);
        double s, c;
        ::sincos(frequency_ * tau_[i] + phase_, &s, &c);
        re = cosine_[i] = e * c;
        im = sine_[i] = e * s;
    }

    template <std::size_t M>
    void Accumulate(std::span<const double> p, const double* u, double* normal, double* product)
    {
        const double a = p[Amplitude];
        double sums[M * M] = {};
        double products[M] = {};
        for (std::size_t i = 0; i < tau_.size(); ++i) {
            const double t = tau_[i];
            double row[M];
            row[Amplitude] = cosine_[i];
            row[Decay] = -t * a * cosine_[i];
            row[Frequency] = -t * a * sine_[i];
            row[Phase] = -a * sine_[i];
            row[Offset] = 1.0;
            if constexpr (M > Drift)
                row[Drift] = t;
            const double ui = u ? u[i] : 0.0;
#pragma GCC unroll 6
            for (std::size_t j = 0; j < M; ++j) {
#pragma GCC unroll 6
                for (std::size_t k = 0; k <= j; ++k)
                    sums[j * M + k] += row[j] * row[k];
                products[j] += row[j] * ui;
            }
        }
        std::copy(sums, sums + M * M, normal);
        if (u)
            std::copy(products, products + M, product);
    }

    std::span<const double> Cosine() const { return cosine_; }
    std::span<const double> Sine() const { return sine_; }

private:
    void Evaluate(std::span<const double> p) { Evaluate(p[Decay], p[Frequency], p[Phase]); }

    static constexpr std::size_t kStretch = 64;

    std::span<const double> tau_;
    std::span<const double> x_;
    bool drift_;
    std::vector<double> cosine_;
    std::vector<double> sine_;
    bool evaluated_ = false;
    double decay_ = 0.0, frequency_ = 0.0, phase_ = 0.0;
};

double WrappedPhase(double phase)
{
    phase = std::remainder(phase, kTwoPi);
    return phase <= -std::numbers::pi ? phase + kTwoPi : phase;
}

} // namespace

namespace {

std::optional<FitWindow> WindowOfSamples(const Samples& samples)
{
    const std::size_t end = EndOfSignal(samples.x);
    if (end < 2)
        return std::nullopt;
    const std::size_t first = LargestSwing(samples.x, end);
    return FitWindow{samples.t[first], samples.t[std::max(first, end - 1)]};
}

} // namespace

double FittedValue(const OscillationFit& f, double t)
{
    const double tau = t - f.window.from;
    return f.amplitude.value * std::exp(-f.dampingFactor.value * tau) *
               std::cos(f.dampedFrequency.value * tau + f.phase.value) +
           f.offset.value + f.drift.value * tau;
}

std::optional<FitWindow> DefaultFitWindow(std::span<const double> t, std::span<const double> x)
{
    Samples samples;
    for (std::size_t i = 0; i < t.size() && i < x.size(); ++i)
        if (!std::isnan(t[i]) && !std::isnan(x[i])) {
            samples.t.push_back(t[i]);
            samples.x.push_back(x[i]);
        }
    return WindowOfSamples(samples);
}

OscillationFitResult FitOscillation(std::span<const double> t, std::span<const double> x,
                                    const OscillationFitOptions& options)
{
    OscillationFitResult result;
    if (t.size() != x.size()) {
        result.problem = Refusal(TRANSLATABLE("Fit", "У времени и отклонения разное число значений"));
        return result;
    }
    Samples all;
    all.t.reserve(t.size());
    all.x.reserve(x.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (std::isnan(t[i]) || std::isnan(x[i]))
            continue;
        if (!std::isfinite(t[i]) || !std::isfinite(x[i])) {
            result.problem = Refusal(TRANSLATABLE("Fit", "В записи есть бесконечные значения"));
            return result;
        }
        if (!all.t.empty() && !(t[i] > all.t.back())) {
            result.problem = Refusal(TRANSLATABLE("Fit", "Время в записи не возрастает"));
            return result;
        }
        all.t.push_back(t[i]);
        all.x.push_back(x[i]);
    }
    FitWindow window;
    if (const std::optional<FitWindow> automatic = WindowOfSamples(all))
        window = *automatic;
    else if (!all.t.empty())
        window = {all.t.front(), all.t.back()};
    window.from = options.from.value_or(window.from);
    window.to = options.to.value_or(window.to);

    // The samples are in time order: the window is one stretch of them.
    const auto begin = std::lower_bound(all.t.begin(), all.t.end(), window.from) - all.t.begin();
    const auto end = std::max(std::upper_bound(all.t.begin(), all.t.end(), window.to) - all.t.begin(), begin);
    std::vector<double> tau(all.t.begin() + begin, all.t.begin() + end);
    std::vector<double> y(all.x.begin() + begin, all.x.begin() + end);
    for (double& v : tau)
        v -= window.from;
    const bool drift = options.drift;
    if (tau.size() < static_cast<std::size_t>(kMinFitPoints)) {
        result.problem = Refusal(TRANSLATABLE("Fit", "Для подгонки мало точек: %1, нужно не меньше %2"),
                                 {{std::to_string(tau.size())}, {std::to_string(kMinFitPoints)}});
        return result;
    }
    // τ from the first sample taken, so that the phase is that instant's.
    const double shift = tau.front();
    window.from += shift;
    for (double& v : tau)
        v -= shift;
    window.to = window.from + tau.back();

    const Message noOscillation = Refusal(TRANSLATABLE("Fit", "В выбранном отрезке записи нет затухающих колебаний"));
    Start start;
    for (const double v : y)
        start.offset += v;
    start.offset /= static_cast<double>(y.size());
    SpectralPeak(tau, y, start.offset, start);
    // A period and a half at least, and a peak that noise alone would
    // not raise (the largest of a thousand bins of white noise stands some
    // seven times above their mean).
    if (!(start.frequency * tau.back() >= kMinPeriods * kTwoPi) || start.peakToMean < 20.0) {
        result.problem = noOscillation;
        return result;
    }
    start.decay = DecayFromPeaks(tau, y, start.offset, start.frequency);
    DampedCosine model(tau, y, drift);
    model.Evaluate(start.decay, start.frequency, 0.0);
    AmplitudeAndPhase(model.Cosine(), model.Sine(), y, start);

    LeastSquares problem;
    problem.points = tau.size();
    problem.parameters = drift ? 6 : 5;
    problem.residuals = [&](std::span<const double> p, std::span<double> f) { model.Residuals(p, f); };
    problem.jacobian = [&](std::span<const double> p, std::size_t first, std::span<double> J) {
        model.Jacobian(p, first, J);
    };
    problem.normalEquations = [&](std::span<const double> p, const double* u, double* normal, double* product) {
        model.NormalEquations(p, u, normal, product);
    };
    problem.jacobianTimes = [&](std::span<const double> p, std::span<const double> v, std::span<double> out) {
        model.JacobianTimes(p, v, out);
    };
    std::vector<double> initial{start.amplitude, start.decay, start.frequency, start.phase, start.offset};
    if (drift)
        initial.push_back(0.0);
    const std::optional<LeastSquaresSolution> solution = SolveLeastSquares(problem, initial);
    if (!solution) {
        result.problem = Refusal(TRANSLATABLE("Fit", "Подгонка не сошлась"));
        return result;
    }
    std::vector<double> p = solution->parameters;
    const std::size_t n = tau.size();
    const std::size_t m = p.size();
    const double variance = solution->chiSquare / static_cast<double>(n - m);
    std::vector<double> covariance = solution->covariance;
    for (double& c : covariance)
        c *= variance;
    const auto error = [&](int k) { return std::sqrt(covariance[static_cast<std::size_t>(k) * (m + 1)]); };

    // One sign for A and ω: the other signs are the same curve.
    if (p[Amplitude] < 0.0) {
        p[Amplitude] = -p[Amplitude];
        p[Phase] += std::numbers::pi;
    }
    if (p[Frequency] < 0.0) {
        p[Frequency] = -p[Frequency];
        p[Phase] = -p[Phase];
    }
    const double w = p[Frequency];
    const double d = p[Decay];
    if (!(w * tau.back() >= kMinPeriods * kTwoPi) || !(p[Amplitude] > 3.0 * error(Amplitude))) {
        result.problem = noOscillation;
        return result;
    }

    OscillationFit fit;
    fit.dampedFrequency = {w, error(Frequency)};
    fit.dampingFactor = {d, error(Decay)};
    fit.amplitude = {p[Amplitude], error(Amplitude)};
    fit.phase = {WrappedPhase(p[Phase]), error(Phase)};
    fit.offset = {p[Offset], error(Offset)};
    fit.drift = {drift ? p[Drift] : 0.0, drift ? error(Drift) : 0.0};
    // The derived values' errors from their gradients in (A, δ, ω, …).
    const double w0 = std::hypot(w, d);
    const auto derived = [&](double value, double byDecay, double byFrequency) {
        std::vector<double> gradient(m, 0.0);
        gradient[Decay] = byDecay;
        gradient[Frequency] = byFrequency;
        return FitValue{value, PropagatedError(covariance, gradient)};
    };
    fit.naturalFrequency = derived(w0, d / w0, w / w0);
    fit.qualityFactor = derived(w0 / (2.0 * d), 1.0 / (2.0 * w0) - w0 / (2.0 * d * d), w / (2.0 * d * w0));
    fit.logDecrement = derived(kTwoPi * d / w, kTwoPi / w, -kTwoPi * d / (w * w));

    std::vector<double> f(n);
    model.Residuals(solution->parameters, f);
    fit.residualTimes.resize(n);
    fit.residuals.resize(n);
    double squares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        fit.residualTimes[i] = window.from + tau[i];
        fit.residuals[i] = -f[i];
        squares += f[i] * f[i];
    }
    fit.rms = std::sqrt(squares / static_cast<double>(n));
    fit.points = static_cast<int>(n);
    fit.window = window;
    result.fit = std::move(fit);
    return result;
}

} // namespace resotron
