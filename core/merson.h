#pragma once

#include <cmath>

namespace resotron {

namespace merson {
inline constexpr int kSize = 4;
inline constexpr double kRejectBound = 0.05;
inline constexpr double kDoubleBound = kRejectBound / 32.0;
inline constexpr double kMinimumStep = 1e-6;
} // namespace merson

// One adaptive Runge–Kutta–Merson step of y′ = f(t, y) over four state values
// from t; f(t, y, dydt) writes the four derivatives (and may keep what it
// needs again within the step). h is the step to try on
// entry and the step to try next on exit: halved (down to 1e-6) while an
// error estimate exceeds 0.05, doubled when every estimate stayed below
// 0.05/32 on the first try. y holds the solution at t + (returned step) on exit.
template <class RightHandSide>
double MersonStep(RightHandSide&& f, double* y, double& h, double t)
{
    using namespace merson;
    // k = (h/3)·f(t, point).
    const auto stage = [&f](double at, const double* point, double third, double* k) {
        double d[kSize];
        f(at, point, d);
        for (int i = 0; i < kSize; ++i)
            k[i] = third * d[i];
    };

    bool mayDouble = true;
    double k1[kSize], k2[kSize], k3[kSize], k4[kSize], k5[kSize], p[kSize];
    for (;;) {
        const double third = h / 3.0;
        stage(t, y, third, k1);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + k1[i];
        stage(t + third, p, third, k2);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + (k1[i] + k2[i]) / 2.0;
        stage(t + third, p, third, k3);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + 0.375 * k1[i] + 1.125 * k3[i];
        stage(t + h / 2.0, p, third, k4);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + 1.5 * k1[i] - 4.5 * k3[i] + 6.0 * k4[i];
        stage(t + h, p, third, k5);

        bool rejected = false;
        for (int i = 0; i < kSize; ++i) {
            // Five times the classical Merson estimate.
            const double e = std::fabs(k1[i] - 4.5 * k3[i] + 4.0 * k4[i] - 0.5 * k5[i]);
            if (e > kRejectBound) {
                rejected = true;
                break;
            }
            if (e >= kDoubleBound)
                mayDouble = false;
        }
        if (!rejected)
            break;
        mayDouble = false;
        if (!(h > kMinimumStep))
            break;  // too short to halve again: take it as computed
        h /= 2.0;
    }

    const double taken = h;
    if (mayDouble)
        h = 2.0 * taken;
    for (int i = 0; i < kSize; ++i)
        y[i] += (k1[i] + 4.0 * k4[i] + k5[i]) / 2.0;
    return taken;
}

} // namespace resotron
