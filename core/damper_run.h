#pragma once

#include "merson.h"

// The load and the damper as y′ = f(t, y) over (x₁, v₁, x₂, v₂), with the
// parameters read from the model state.
extern const RightHandSide kDamperEquations;

// Integrates the dynamic damper from the model state up to g_totalTime and
// records (t, x₁) into g_seriesLoad and (t, x₂) into g_seriesNatural, samples
// more than 0.01 apart. The step handed from one Merson step to the next
// never exceeds maxStep. Both series must be empty; derived quantities stay.
void ComputeDamperRun(double maxStep);
