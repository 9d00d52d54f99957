#include "core/damper_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/merson.h"

namespace resotron {

namespace {
constexpr double kSampleSpacing = 0.01;
} // namespace

void ComputeDamperRun(const Parameters& p, double maxStep, double totalTime, RunResult& result)
{
    Series& load = result.load;
    Series& velocity = result.loadVelocity;
    Series& damper = result.damper;
    // Samples lie more than kSampleSpacing apart; reserving untouched room
    // costs nothing and saves regrowing.
    const auto most = static_cast<std::size_t>(totalTime / kSampleSpacing) + 2;
    load.Reserve(most);
    velocity.Reserve(most);
    damper.Reserve(most);

    DamperEquations equations(p);
    double y[4] = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity};
    load.Append(0.0, y[0]);
    velocity.Append(0.0, y[1]);
    damper.Append(0.0, y[2]);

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
        const double taken = MersonStep(equations, y, h, tau);
        h = std::min(h, maxStep);
        if (recorded + kSampleSpacing < tau) {
            load.Append(tau, x1);
            velocity.Append(tau, v1);
            damper.Append(tau, x2);
            recorded = tau;
        }
        tau += taken;
    } while (tau <= totalTime);
}

} // namespace resotron
