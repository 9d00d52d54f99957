#pragma once

// Free motion of a linear oscillator x″ + 2δx′ + ω₀²x = 0 from a given
// position and velocity at t = 0. The regime follows from comparing the
// doubles δ·δ and ω₀·ω₀; δ = 0 is the under-damped case of a conservative
// oscillator.
class FreeMotion {
public:
    enum class Regime { UnderDamped, OverDamped, Critical };

    FreeMotion(double naturalFrequency, double dampingFactor, double x0, double v0);

    Regime regime() const { return m_regime; }
    // √(ω₀² − δ²); meaningful in the under-damped regime only.
    double dampedFrequency() const { return m_dampedFrequency; }

    double Position(double t) const;
    // Position and velocity at t, sharing the transcendental calls.
    void Evaluate(double t, double& x, double& v) const;

private:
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
