#pragma once

// Draws, as one batch of quadrilaterals, a tube of radius 1 wound at radius
// 2 around a vertical axis (offset by offsetX) through sweepDegrees and
// stretched to the given length; returns the height of the last corner.
// Real chooses the precision of the geometry (the single-mass scene works in
// float, the damper scene in double); GL always receives floats. The
// current normal afterwards is the tube's last one, as after an immediate
// batch, since the lines drawn next are lit with it.
template <typename Real>
Real DrawSpringTube(Real length, int sweepDegrees, Real offsetX);

extern template float DrawSpringTube<float>(float, int, float);
extern template double DrawSpringTube<double>(double, int, double);
