#pragma once

#include "core/phasor_sequence.h"

#include "core/oscillator.h"

namespace resotron {

// Free motion of a linear oscillator x″ + 2δx′ + ω₀²x = 0 from a given
// position and velocity at t = 0, in the regime the oscillator's damped
// frequency tells; δ = 0 is the under-damped case of a conservative
// oscillator.
class FreeMotion {
public:
    enum class Regime { UnderDamped, OverDamped, Critical };

    FreeMotion(const Oscillator& oscillator, double x0, double v0);

    Regime regime() const { return m_regime; }
    // √(ω₀² − δ²) under-damped, 0 critical, NaN over-damped.
    double dampedFrequency() const { return m_dampedFrequency; }

    double Position(double t) const;
    // Position and velocity at t, sharing the transcendental calls.
    void Evaluate(double t, double& x, double& v) const;

    // The constants of the regime's closed form: e^{−δt}·(A·cos νt + B·sin νt),
    // A·e^{λ₁t} + B·e^{λ₂t} or e^{−δt}·(A + B·t); for whoever evaluates it
    // at times of its own.
    double a() const { return m_a; }
    double b() const { return m_b; }
    double delta() const { return m_delta; }
    double lambda1() const { return m_lambda1; }
    double lambda2() const { return m_lambda2; }

private:
    friend class FreeMotionSequence;

    Regime m_regime;
    double m_delta;
    double m_dampedFrequency;
    // Under-damped and critical: A, B. Over-damped: C₁, C₂.
    double m_a = 0.0;
    double m_b = 0.0;
    // Over-damped exponents.
    double m_lambda1 = 0.0;
    double m_lambda2 = 0.0;
};

// The motion at increasing sample times, through phasor recurrences instead
// of transcendental calls at every sample.
class FreeMotionSequence {
public:
    explicit FreeMotionSequence(const FreeMotion& motion);

    // Moves to t, `step` after the time of the previous call.
    void Advance(double t, double step);
    double Position() const;
    double Velocity() const;

private:
    using Regime = FreeMotion::Regime;

    const FreeMotion m_motion;  // a copy, so that the loop keeps it in registers
    double m_t = 0.0;
    // Under-damped: e^{-δt}·(cos, sin)(ω_d·t). Critical: e^{-δt}.
    // Over-damped: e^{λ₁t}, with the second for e^{λ₂t}.
    PhasorSequence m_first;
    PhasorSequence m_second;
};

// Inline: called once or twice per sample.
inline FreeMotionSequence::FreeMotionSequence(const FreeMotion& motion)
    : m_motion(motion),
      m_first(motion.m_regime == Regime::OverDamped ? motion.m_lambda1 : -motion.m_delta,
              motion.m_regime == Regime::UnderDamped ? motion.m_dampedFrequency : 0.0),
      m_second(motion.m_lambda2, 0.0)
{
}

inline void FreeMotionSequence::Advance(double t, double step)
{
    m_t = t;
    m_first.Advance(t, step);
    if (m_motion.m_regime == Regime::OverDamped)
        m_second.Advance(t, step);
}

inline double FreeMotionSequence::Position() const
{
    const FreeMotion& m = m_motion;
    switch (m.m_regime) {
    case Regime::UnderDamped:
        return m.m_a * m_first.Re() + m.m_b * m_first.Im();
    case Regime::OverDamped:
        return m.m_a * m_first.Re() + m.m_b * m_second.Re();
    case Regime::Critical:
        return m_first.Re() * (m.m_a + m.m_b * m_t);
    }
    return 0.0;
}

inline double FreeMotionSequence::Velocity() const
{
    const FreeMotion& m = m_motion;
    switch (m.m_regime) {
    case Regime::UnderDamped: {
        const double wd = m.m_dampedFrequency;
        return (m.m_b * wd - m.m_a * m.m_delta) * m_first.Re() - (m.m_a * wd + m.m_b * m.m_delta) * m_first.Im();
    }
    case Regime::OverDamped:
        return m.m_a * m_first.Re() * m.m_lambda1 + m.m_b * m_second.Re() * m.m_lambda2;
    case Regime::Critical: {
        const double e = m_first.Re();
        return e * (m.m_b - m.m_delta * m.m_a) - m.m_delta * m.m_b * m_t * e;
    }
    }
    return 0.0;
}

} // namespace resotron
