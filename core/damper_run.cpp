#include "damper_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model_state.h"

namespace {

double LoadPosition(double, const double* y) { return y[1]; }

double LoadVelocity(double t, const double* y)
{
    return (g_forceAmplitude * std::cos(g_driveFrequency * t) - g_friction * y[1] -
            (g_stiffness + g_damperStiffness) * y[0] + g_damperStiffness * y[2]) /
           g_mass;
}

double DamperPosition(double, const double* y) { return y[3]; }

// The damper's friction is a force on the damper mass, as in the amplitude
// response of the load.
double DamperVelocity(double, const double* y)
{
    return (g_damperStiffness * (y[0] - y[2]) - g_damperFriction * y[3]) / g_damperMass;
}

constexpr double kSampleSpacing = 0.01;

} // namespace

const RightHandSide kDamperEquations{LoadPosition, LoadVelocity, DamperPosition, DamperVelocity};

void ComputeDamperRun(double maxStep)
{
    // Samples lie more than kSampleSpacing apart; reserving untouched room
    // costs nothing and saves regrowing.
    const auto most = static_cast<std::size_t>(g_totalTime / kSampleSpacing) + 2;
    g_seriesLoad.Reserve(most);
    g_seriesNatural.Reserve(most);

    double y[4] = {g_initialPosition, g_initialVelocity, g_damperInitialPosition, g_damperInitialVelocity};
    g_seriesLoad.Append(0.0, y[0]);
    g_seriesNatural.Append(0.0, y[2]);

    // The entered state is taken as the state at 0.01.
    double tau = 0.01;
    double h = std::min(0.1, maxStep);
    double recorded = 0.0;
    if (!(tau <= g_totalTime))
        return;
    do {
        const double x1 = y[0];
        const double x2 = y[2];
        const double taken = MersonStep(kDamperEquations, y, h, tau);
        h = std::min(h, maxStep);
        if (recorded + kSampleSpacing < tau) {
            g_seriesLoad.Append(tau, x1);
            g_seriesNatural.Append(tau, x2);
            recorded = tau;
        }
        tau += taken;
    } while (tau <= g_totalTime);
}
