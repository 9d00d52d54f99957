#include "core/phasor_sequence.h"

#include <cmath>

namespace resotron {

namespace {

// a·b − p exactly, for p the rounded product (Dekker's split; no FMA).
double ProductError(double a, double b, double p)
{
    constexpr double kSplit = 134217729.0;  // 2²⁷ + 1
    const double as = kSplit * a;
    const double aHigh = as - (as - a);
    const double aLow = a - aHigh;
    const double bs = kSplit * b;
    const double bHigh = bs - (bs - b);
    const double bLow = b - bHigh;
    return ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

} // namespace

// The phase ω·t reaches 2·10⁴, where rounding it alone would cost 2·10⁻¹²;
// its rounding error, recovered exactly, turns the rounded angle's cosine and
// sine by first order.
PhasorSequence::Complex PhasorSequence::Evaluate(double sigma, double omega, double t)
{
    const double phase = omega * t;
    const double error = ProductError(omega, t, phase);
    const double c = std::cos(phase);
    const double s = std::sin(phase);
    const double e = std::exp(sigma * t);
    return {e * (c - error * s), e * (s + error * c)};
}

} // namespace resotron
