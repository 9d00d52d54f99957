#include "core/damper_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace resotron {

namespace {

using Complex = std::complex<double>;

// The roots of the monic quartic s⁴ + c₃s³ + c₂s² + c₁s + c₀ by the
// Weierstrass (Durand–Kerner) iteration: four roots at once, no deflation.
std::array<Complex, 4> QuarticRoots(const std::array<double, 4>& c)
{
    const auto value = [&](Complex s) { return (((s + c[3]) * s + c[2]) * s + c[1]) * s + c[0]; };
    // Starting points off the real axis and not symmetric to it, scaled to
    // the roots' size (the fourth root of the constant term).
    const double scale = std::max(1.0, std::pow(std::fabs(c[0]), 0.25));
    std::array<Complex, 4> roots;
    Complex seed(0.4, 0.9);
    for (Complex& r : roots) {
        r = scale * seed;
        seed *= Complex(0.4, 0.9);
    }
    for (int iteration = 0; iteration < 500; ++iteration) {
        double largestMove = 0.0;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            Complex denominator = 1.0;
            for (std::size_t j = 0; j < roots.size(); ++j)
                if (j != i)
                    denominator *= roots[i] - roots[j];
            const Complex move = value(roots[i]) / denominator;
            roots[i] -= move;
            largestMove = std::max(largestMove, std::abs(move) / std::max(1.0, std::abs(roots[i])));
        }
        if (largestMove < 1e-15)
            break;
    }
    return roots;
}

} // namespace

namespace {

// The two equations of the steady motion, (−mω² + icω + k + k₂)·X − k₂·Y = F₀
// and −k₂·X + (−m₂ω² + ic₂ω + k₂)·Y = 0: the damper's friction c₂ is a force
// on its mass, as in the integration. The drawn response and the results
// panel's both solve these.
struct SteadyEquations {
    Complex damperSide;
    Complex determinant;
};

SteadyEquations SteadyEquationsAt(const Parameters& p, double w)
{
    const Complex loadSide(p.stiffness + p.damperStiffness - p.mass * w * w, p.friction * w);
    const Complex damperSide(p.damperStiffness - p.damperMass * w * w, p.damperFriction * w);
    return {damperSide, loadSide * damperSide - p.damperStiffness * p.damperStiffness};
}

// Smith's scaled division: the sweep calls it for every point, and it is
// cheaper than the library's general one. A zero divisor gives NaN.
Complex Divide(Complex a, Complex b)
{
    if (b == Complex(0.0, 0.0))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    if (std::fabs(b.real()) >= std::fabs(b.imag())) {
        const double r = b.imag() / b.real();
        const double den = b.real() + b.imag() * r;
        return {(a.real() + a.imag() * r) / den, (a.imag() - a.real() * r) / den};
    }
    const double r = b.real() / b.imag();
    const double den = b.real() * r + b.imag();
    return {(a.real() * r + a.imag()) / den, (a.imag() * r - a.real()) / den};
}

} // namespace

Complex DamperLoadResponseAt(const Parameters& p, double w)
{
    const SteadyEquations e = SteadyEquationsAt(p, w);
    return Divide(p.forceAmplitude * e.damperSide, e.determinant);
}

DamperSteadyState DamperSteadyStateAt(const Parameters& p, double w)
{
    // Both from the determinant: at the tuning frequency of a frictionless
    // damper the load stands still and the damper side vanishes, so the
    // damper's amplitude cannot come from the load's (0/0).
    const SteadyEquations e = SteadyEquationsAt(p, w);
    return {Divide(p.forceAmplitude * e.damperSide, e.determinant), Divide(p.forceAmplitude * p.damperStiffness, e.determinant)};
}

std::array<std::complex<double>, 4> DamperNaturalRoots(const Parameters& p)
{
    // (m s² + c s + k + k₂)(m₂ s² + c₂ s + k₂) − k₂² divided by m·m₂.
    const double m = p.mass, c = p.friction, k = p.stiffness;
    const double m2 = p.damperMass, c2 = p.damperFriction, k2 = p.damperStiffness;
    const double mm = m * m2;
    const std::array<double, 4> coefficients{
        k * k2 / mm,
        (c * k2 + c2 * (k + k2)) / mm,
        (m * k2 + c * c2 + m2 * (k + k2)) / mm,
        (m * c2 + m2 * c) / mm,
    };
    std::array<std::complex<double>, 4> roots = QuarticRoots(coefficients);
    // A real root comes back with a vanishing imaginary part of either sign;
    // made exactly real, it reads as a mode of its own, not half of a pair.
    for (std::complex<double>& root : roots)
        if (std::fabs(root.imag()) <= 1e-9 * std::abs(root))
            root.imag(0.0);
    return roots;
}

} // namespace resotron
