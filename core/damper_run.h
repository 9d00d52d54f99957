#pragma once

#include <cmath>
#include <limits>

#include "core/parameters.h"
#include "core/run_result.h"

namespace resotron {

// The load and the damper as y′ = f(t, y) over (x₁, v₁, x₂, v₂), for one
// run: it keeps the drive force of the last time it was evaluated at, since
// two stages of every Merson step share their time. The drive is
// F₀·cos(θ₀ + ω·(t − t₀)): a generator turned to ω at t₀ with its phase θ₀
// then; the whole run's drive F₀·cos ωt is the one from t₀ = θ₀ = 0.
class DamperEquations {
public:
    explicit DamperEquations(const Parameters& p, double driveStart = 0.0, double drivePhase = 0.0)
        : m_p(p), m_driveStart(driveStart), m_drivePhase(drivePhase)
    {
    }

    void operator()(double t, const double* y, double* dydt)
    {
        if (t != m_driveTime) {
            m_driveTime = t;
            m_drive = m_p.forceAmplitude * std::cos(m_drivePhase + m_p.driveFrequency * (t - m_driveStart));
        }
        dydt[0] = y[1];
        dydt[1] = (m_drive - m_p.friction * y[1] - (m_p.stiffness + m_p.damperStiffness) * y[0] +
                   m_p.damperStiffness * y[2]) /
                  m_p.mass;
        dydt[2] = y[3];
        // The damper's friction is a force on the damper mass, as in the
        // amplitude response of the load.
        dydt[3] = (m_p.damperStiffness * (y[0] - y[2]) - m_p.damperFriction * y[3]) / m_p.damperMass;
    }
    // The drive force at the time of the last evaluation.
    double Drive() const { return m_drive; }

private:
    const Parameters& m_p;
    double m_driveStart;
    double m_drivePhase;
    double m_driveTime = std::numeric_limits<double>::quiet_NaN();  // none yet
    double m_drive = 0.0;
};

// Integrates the dynamic damper from the entered state up to totalTime and
// records (t, x₁) into result.load, (t, v₁) into result.loadVelocity, (t, x₂)
// into result.damper and (t, v₂) into result.damperVelocity, samples more
// than 0.01 apart; alongside, on the same steps and stages, the drive's work
// ∫F·v₁ dt into result.driveWork and the loss ∫(c·v₁² + c₂·v₂²) dt into
// result.dissipated. The step handed from one Merson step to the next never
// exceeds maxStep, nor a quarter of 1/|λ| for the fastest of the drive, the
// upper mode and every natural root λ; the motion is the same as without the
// two integrals. The series must be empty.
void ComputeDamperRun(const Parameters& p, double maxStep, double totalTime, RunResult& result);

} // namespace resotron
