/*
 * Advances four state values by one adaptive Runge–Kutta–Merson step, calling each component's
 * right-hand side f[i](t, point) at five stage points. h carries over between calls: on entry it
 * is the step to try, and on exit it is the step to try next. The return value is the step y
 * actually moved by.
 */
#include "merson.h"

#include <cmath>

namespace {

constexpr int kSize = 4;
constexpr double kRejectBound = 0.05;
// With an error of order h⁵, doubling h multiplies the estimate by about 32, so an estimate under
// this bound should stay under kRejectBound after doubling.
constexpr double kDoubleBound = kRejectBound / 32.0;
constexpr double kMinimumStep = 1e-6;

// k = (h/3)·f(t, point), every component evaluated on the same point.
void Stage(const RightHandSide& f, double t, const double* point, double third, double* k)
{
    for (int i = 0; i < kSize; ++i)
        k[i] = third * f[i](t, point);
}

} // namespace

double MersonStep(const RightHandSide& f, double* y, double& h, double t)
{
    bool mayDouble = true;
    double k1[kSize], k2[kSize], k3[kSize], k4[kSize], k5[kSize], p[kSize];
    for (;;) {
        const double third = h / 3.0;
        Stage(f, t, y, third, k1);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + k1[i];
        Stage(f, t + third, p, third, k2);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + (k1[i] + k2[i]) / 2.0;
        Stage(f, t + third, p, third, k3);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + 0.375 * k1[i] + 1.125 * k3[i];
        Stage(f, t + h / 2.0, p, third, k4);
        for (int i = 0; i < kSize; ++i)
            p[i] = y[i] + 1.5 * k1[i] - 4.5 * k3[i] + 6.0 * k4[i];
        Stage(f, t + h, p, third, k5);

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
        // A step that had to be halved never doubles on exit.
        mayDouble = false;
        // The negated comparison also stops when h is NaN.
        if (!(h > kMinimumStep))
            break;  // too short to halve again: take it as computed
        h /= 2.0;
    }

    // Saved before any doubling, so the caller learns the step that was taken, not the next one.
    const double taken = h;
    if (mayDouble)
        h = 2.0 * taken;
    for (int i = 0; i < kSize; ++i)
        y[i] += (k1[i] + 4.0 * k4[i] + k5[i]) / 2.0;
    return taken;
}
