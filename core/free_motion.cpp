#include "free_motion.h"

#include <cmath>

FreeMotion::FreeMotion(double naturalFrequency, double dampingFactor, double x0, double v0)
    : m_delta(dampingFactor)
{
    const double w0Squared = naturalFrequency * naturalFrequency;
    const double deltaSquared = dampingFactor * dampingFactor;
    m_dampedFrequency = std::sqrt(w0Squared - deltaSquared);
    if (deltaSquared < w0Squared) {
        m_regime = Regime::UnderDamped;
        m_a = x0;
        m_b = (m_delta * x0 + v0) / m_dampedFrequency;
    } else if (deltaSquared > w0Squared) {
        m_regime = Regime::OverDamped;
        const double s = std::sqrt(deltaSquared - w0Squared);
        m_lambda1 = s - m_delta;
        m_lambda2 = -m_delta - s;
        m_a = (v0 - x0 * m_lambda2) / (m_lambda1 - m_lambda2);
        m_b = x0 - m_a;
    } else {
        m_regime = Regime::Critical;
        m_a = x0;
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

double FreeMotion::Velocity(double t) const
{
    switch (m_regime) {
    case Regime::UnderDamped: {
        const double e = std::exp(-m_delta * t);
        const double wd = m_dampedFrequency;
        return e * ((m_b * wd - m_a * m_delta) * std::cos(wd * t) - (m_a * wd + m_b * m_delta) * std::sin(wd * t));
    }
    case Regime::OverDamped:
        return m_a * m_lambda1 * std::exp(m_lambda1 * t) + m_b * m_lambda2 * std::exp(m_lambda2 * t);
    case Regime::Critical: {
        const double e = std::exp(-m_delta * t);
        return e * (m_b - m_delta * m_a) - m_delta * m_b * t * e;
    }
    }
    return 0.0;
}
