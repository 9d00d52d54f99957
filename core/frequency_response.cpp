#include "frequency_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "model_state.h"

namespace {

struct Complex {
    double re;
    double im;
};

// K(iw) = h / (ω₀² − w² + 2iδw) of the driven single-mass systems.
Complex TransferFunction(double w)
{
    const double h = g_forcePerMass;
    const double w0 = g_naturalFrequency;
    const double delta = g_dampingFactor;
    const double detuning = w0 * w0 - w * w;
    const double d = detuning * detuning + 4.0 * delta * delta * w * w;
    return {h * detuning / d, -2.0 * h * delta * w / d};
}

double Magnitude(double w)
{
    const double w0 = g_naturalFrequency;
    const double delta = g_dampingFactor;
    const double detuning = w0 * w0 - w * w;
    return g_forcePerMass / std::sqrt(detuning * detuning + 4.0 * delta * delta * w * w);
}

double Phase(double w)
{
    const Complex k = TransferFunction(w);
    return std::atan2(k.im, k.re);
}

// The sweep ends at the first phase within this distance of kPhaseEnd.
constexpr double kPhaseEnd = -3.14;
constexpr double kPhaseTolerance = 0.05;

// Where the phase, falling from 0 towards −π, reaches kPhaseEnd + kPhaseTolerance.
// Above ω₀ the phase is −π + atan(2δw / (w² − ω₀²)).
double PhaseEndFrequency()
{
    const double w0 = g_naturalFrequency;
    const double delta = g_dampingFactor;
    const double t = std::tan(std::numbers::pi + kPhaseEnd + kPhaseTolerance);
    return (delta + std::sqrt(delta * delta + t * t * w0 * w0)) / t;
}

// Smith's scaled division; a zero or non-finite divisor gives NaN.
Complex Divide(Complex a, Complex b)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(b.re) || !std::isfinite(b.im) || (b.re == 0.0 && b.im == 0.0))
        return {nan, nan};
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        const double r = b.im / b.re;
        const double den = b.re + b.im * r;
        return {(a.re + a.im * r) / den, (a.im - a.re * r) / den};
    }
    const double r = b.re / b.im;
    const double den = b.re * r + b.im;
    return {(a.re * r + a.im) / den, (a.im * r - a.re) / den};
}

Complex Multiply(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

} // namespace

void ComputeType3AmplitudeResponse()
{
    const double w0 = g_naturalFrequency;
    const double end = 3.0 * w0;
    if (end <= 0.0)
        return;
    const double step = 0.03 * w0;
    double w = 0.0;
    do {
        const double amplitude = g_forcePerMass / std::fabs(w0 * w0 - w * w);
        if (amplitude < 300.0)
            g_seriesDiagram.Append(w, amplitude);
        w += step;
    } while (w < end);
}

void ComputeType4AmplitudeResponse()
{
    const double w0 = g_naturalFrequency;
    const double end = 3.0 * w0;
    if (end <= 0.0)
        return;
    const double step = 0.02 * w0;
    double w = 0.0;
    do {
        g_seriesAmplitudeResponse.Append(w, Magnitude(w));
        w += step;
    } while (w < end);
}

void ComputeType4PhaseResponse()
{
    // A slowly turning phase keeps the step coarse, a fast one makes it fine.
    double u = 0.1;
    do {
        u = u * (2.0 / 3.0);
    } while (std::fabs(Phase(u)) > 0.1);
    double step = 0.2 * u;

    // A strongly over-damped load turns slowly near −π while its step is
    // fine: widen the step so that the end is still reached within the cap,
    // with a few points to spare for rounding.
    const double end = PhaseEndFrequency();
    if (end / step + 2.0 > kMaxPhasePoints)
        step = end / (kMaxPhasePoints - 10);
    g_seriesPhaseResponse.Reserve(static_cast<std::size_t>(end / step) + 3);

    double w = 0.0;
    double phase = 0.0;
    do {
        phase = Phase(w);
        g_seriesPhaseResponse.Append(w, phase);
        w += step;
    } while (std::fabs(phase - kPhaseEnd) > kPhaseTolerance && g_seriesPhaseResponse.Count() < kMaxPhasePoints);
}

void ComputeType4Nyquist()
{
    // The curve ends where |K| is small against both 0.1 and the static
    // gain, so a system of low gain still draws its whole curve.
    const double bound = std::min(0.1, Magnitude(0.0) / 30.0);
    double top = 0.0;
    Complex k{};
    do {
        top += 0.01;
        k = TransferFunction(top);
    } while (std::hypot(k.re, k.im) > bound);

    const double step = top * 0.001;
    double w = 0.0;
    do {
        k = TransferFunction(w);
        g_seriesNyquist.Append(k.re, k.im);
        w += step;
    } while (w < top);
    g_seriesNyquist.Append(0.0, 0.0);
}

void ComputeDamperAmplitudeResponse()
{
    const double m = g_mass, k = g_stiffness, c = g_friction, f0 = g_forceAmplitude;
    const double m2 = g_damperMass, k2 = g_damperStiffness, c2 = g_damperFriction;
    const double nu = std::sqrt(k2 / m2);  // the damper's own frequency
    const double end = 10.0 * nu;
    if (end <= 0.0)
        return;
    const double step = 0.02 * nu;
    double w = 0.0;
    do {
        const Complex p{k + k2 - m * w * w, c * w};
        const Complex q{k2 - m2 * w * w, c2 * w};
        const Complex n{f0 * (k2 - m2 * w * w), f0 * c2 * w};
        Complex divisor = Multiply(p, q);
        divisor.re -= k2 * k2;
        const Complex x = Divide(n, divisor);
        g_seriesDiagram.Append(w, std::hypot(x.re, x.im));
        w += step;
    } while (w < end);
}
