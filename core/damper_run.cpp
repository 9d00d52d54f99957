#include "core/damper_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/merson.h"

namespace resotron {

namespace {
constexpr double kSampleSpacing = 0.01;

// The motion's four values, then the drive's work and the friction's loss:
// integrals of the motion, so they never steer the step.
constexpr int kWithEnergy = merson::kSize + 2;

class EnergyEquations {
public:
    explicit EnergyEquations(const Parameters& p) : m_p(p), m_motion(p) {}

    void operator()(double t, const double* y, double* dydt)
    {
        m_motion(t, y, dydt);
        dydt[4] = m_motion.Drive() * y[1];
        dydt[5] = m_p.friction * y[1] * y[1] + m_p.damperFriction * y[3] * y[3];
    }

private:
    const Parameters& m_p;
    DamperEquations m_motion;
};
} // namespace

void ComputeDamperRun(const Parameters& p, double maxStep, double totalTime, RunResult& result)
{
    Series& load = result.load;
    Series& velocity = result.loadVelocity;
    Series& damper = result.damper;
    Series& damperVelocity = result.damperVelocity;
    Series& work = result.driveWork;
    Series& loss = result.dissipated;
    // Samples lie more than kSampleSpacing apart; reserving untouched room
    // costs nothing and saves regrowing.
    const auto most = static_cast<std::size_t>(totalTime / kSampleSpacing) + 2;
    load.Reserve(most);
    velocity.Reserve(most);
    for (Series* s : {&damper, &damperVelocity, &work, &loss})
        s->Reserve(most);

    EnergyEquations equations(p);
    double y[kWithEnergy] = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity,
                             0.0, 0.0};
    load.Append(0.0, y[0]);
    velocity.Append(0.0, y[1]);
    damper.Append(0.0, y[2]);
    damperVelocity.Append(0.0, y[3]);
    work.Append(0.0, 0.0);
    loss.Append(0.0, 0.0);

    // The entered state is taken as the state at 0.01.
    double tau = 0.01;
    double h = std::min(0.1, maxStep);
    double recorded = 0.0;
    if (!(tau <= totalTime))
        return;
    do {
        const double x1 = y[0];
        const double v1 = y[1];
        const double x2 = y[2];
        const double v2 = y[3];
        const double w = y[4];
        const double d = y[5];
        const double taken = MersonStep<kWithEnergy>(equations, y, h, tau);
        h = std::min(h, maxStep);
        if (recorded + kSampleSpacing < tau) {
            load.Append(tau, x1);
            velocity.Append(tau, v1);
            damper.Append(tau, x2);
            damperVelocity.Append(tau, v2);
            work.Append(tau, w);
            loss.Append(tau, d);
            recorded = tau;
        }
        tau += taken;
    } while (tau <= totalTime);
}

} // namespace resotron
