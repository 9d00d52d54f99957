/*
 * Evaluates the closed-form free motion of a damped linear oscillator. The constructor picks the
 * regime from the oscillator's damped frequency and fits the regime's two constants to x0 and v0.
 * Position and Evaluate then compute the position and velocity at any time from those constants
 * alone.
 */
#include "core/free_motion.h"

#include <cmath>

namespace resotron {

FreeMotion::FreeMotion(const Oscillator& oscillator, double x0, double v0)
    : m_delta(oscillator.dampingFactor), m_dampedFrequency(oscillator.dampedFrequency)
{
    // A positive damped frequency means under-damped, NaN means over-damped, and anything else,
    // such as 0, means critical.
    if (m_dampedFrequency > 0.0) {
        m_regime = Regime::UnderDamped;
        m_a = x0;
        // From v(0) = −δA + νB = v0: for x0 = 1, v0 = 0, δ = 0.5 and ν = 1 this gives A = 1 and B
        // = 0.5.
        m_b = (m_delta * x0 + v0) / m_dampedFrequency;
    } else if (std::isnan(m_dampedFrequency)) {
        m_regime = Regime::OverDamped;
        // The two real modes, slower first.
        m_lambda1 = -oscillator.modes[0].decay;
        m_lambda2 = -oscillator.modes[1].decay;
        // Solves A + B = x0 and λ₁A + λ₂B = v0, and the division needs the two real modes to
        // differ.
        m_a = (v0 - x0 * m_lambda2) / (m_lambda1 - m_lambda2);
        m_b = x0 - m_a;
    } else {
        m_regime = Regime::Critical;
        m_a = x0;
        // From v(0) = B − δA = v0.
        m_b = m_delta * x0 + v0;
    }
}

double FreeMotion::Position(double t) const
{
    switch (m_regime) {
    case Regime::UnderDamped: {
        const double e = std::exp(-m_delta * t);
        return e * (m_a * std::cos(m_dampedFrequency * t) + m_b * std::sin(m_dampedFrequency * t));
    }
    case Regime::OverDamped:
        return m_a * std::exp(m_lambda1 * t) + m_b * std::exp(m_lambda2 * t);
    case Regime::Critical:
        return std::exp(-m_delta * t) * (m_a + m_b * t);
    }
    return 0.0;
}

void FreeMotion::Evaluate(double t, double& x, double& v) const
{
    switch (m_regime) {
    case Regime::UnderDamped: {
        const double e = std::exp(-m_delta * t);
        const double wd = m_dampedFrequency;
        const double c = std::cos(wd * t);
        const double s = std::sin(wd * t);
        x = e * (m_a * c + m_b * s);
        v = e * ((m_b * wd - m_a * m_delta) * c - (m_a * wd + m_b * m_delta) * s);
        return;
    }
    case Regime::OverDamped: {
        const double e1 = m_a * std::exp(m_lambda1 * t);
        const double e2 = m_b * std::exp(m_lambda2 * t);
        x = e1 + e2;
        v = e1 * m_lambda1 + e2 * m_lambda2;
        return;
    }
    case Regime::Critical: {
        const double e = std::exp(-m_delta * t);
        x = e * (m_a + m_b * t);
        // The derivative of e^{−δt}·(A + B·t) by the product rule.
        v = e * (m_b - m_delta * m_a) - m_delta * m_b * t * e;
        return;
    }
    }
}

} // namespace resotron
