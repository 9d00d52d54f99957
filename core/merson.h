#pragma once

#include <array>

// One component of a right-hand side y′ = f(t, y) over four state values.
using Derivative = double (*)(double t, const double* y);
using RightHandSide = std::array<Derivative, 4>;

// One adaptive Runge–Kutta–Merson step of y′ = f(t, y) from t. h is the step
// to try on entry and the step to try next on exit: halved (down to 1e-6) while
// an error estimate exceeds 0.05, doubled when every estimate stayed below
// 0.05/32 on the first try. y holds the solution at t + (returned step) on exit.
double MersonStep(const RightHandSide& f, double* y, double& h, double t);
