#include "core/damper_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/merson.h"
#include "core/oscillator.h"

namespace resotron {

namespace {
constexpr double kSampleSpacing = 0.01;

// The motion's equations, noting at each of a Merson step's five stages the
// drive's power F·v₁ and the friction's c·v₁² + c₂·v₂² there. The step
// combines its stages as (k₁ + 4k₄ + k₅)/2 with k = (h/3)·f, so the accepted
// step's work and loss are (h/6)·(g₁ + 4g₄ + g₅) of the same stages: what
// carrying them as two more values would give, at the cost of a few
// products, and without a say in the step.
class EnergyEquations {
public:
    explicit EnergyEquations(const Parameters& p) : m_p(p), m_motion(p) {}

    void operator()(double t, const double* y, double* dydt)
    {
        m_motion(t, y, dydt);
        m_power[m_stage] = m_motion.Drive() * y[1];
        m_loss[m_stage] = m_p.friction * y[1] * y[1] + m_p.damperFriction * y[3] * y[3];
        m_stage = m_stage + 1 == kStages ? 0 : m_stage + 1;
    }

    // The work and the loss over the step just accepted, of length h.
    double Work(double h) const { return h / 6.0 * (m_power[0] + 4.0 * m_power[3] + m_power[4]); }
    double Loss(double h) const { return h / 6.0 * (m_loss[0] + 4.0 * m_loss[3] + m_loss[4]); }

private:
    // Every attempt of a step evaluates f five times, in order.
    static constexpr int kStages = 5;
    const Parameters& m_p;
    DamperEquations m_motion;
    int m_stage = 0;
    double m_power[kStages] = {};
    double m_loss[kStages] = {};
};

// The longest step that resolves every part of the motion: a quarter of
// 1/|λ| for the fastest of the drive, the upper mode and each natural root
// λ. Merson's error bound is absolute: a swing much smaller than it, such as
// the load's answer to a fast drive, passes it at steps that do not resolve
// the swing at all (ω = 50 at steps of 0.05 made up a fifth of the energy
// over 400 s), and the fast root of heavy friction, ever stirred again by
// the steps' own errors, takes energy to no friction. Below a fixed turn a
// step the error of every part, whatever its size, falls with the fifth
// power of the turn. A root that has died away still counts: stiff
// friction keeps stirring it.
double ResolvingStep(const Parameters& p)
{
    constexpr double kTurn = 0.25;
    const Oscillator o = DescribeOscillator(p, SystemType::DynamicDamper);
    double fastest = std::max(p.driveFrequency, o.fastestOwnFrequency);
    for (const NaturalMode& mode : o.NaturalModes())
        fastest = std::max(fastest, std::hypot(mode.decay, mode.frequency));
    return fastest > 0.0 ? kTurn / fastest : std::numeric_limits<double>::infinity();
}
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

    maxStep = std::min(maxStep, ResolvingStep(p));
    EnergyEquations equations(p);
    double y[4] = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity};
    double driveWork = 0.0;
    double dissipated = 0.0;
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
        const double w = driveWork;
        const double d = dissipated;
        const double taken = MersonStep(equations, y, h, tau);
        driveWork += equations.Work(taken);
        dissipated += equations.Loss(taken);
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
