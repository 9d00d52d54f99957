#pragma once

#include <vector>

// Normals and corners of a tube as GL receives them, one normal per corner.
// Kept by the caller from frame to frame so that their storage is reused.
struct SpringTubeArrays {
    std::vector<float> normals;
    std::vector<float> corners;
};

// Draws, as one batch of quadrilaterals, a tube of radius 1 wound at radius
// 2 around a vertical axis (offset by offsetX) through sweepDegrees and
// stretched to the given length; returns the height of the last corner.
// Real chooses the precision of the geometry (the single-mass scene works in
// float, the damper scene in double); GL always receives floats. The
// current normal afterwards is the tube's last one, as after an immediate
// batch, since the lines drawn next are lit with it. `arrays` is scratch.
template <typename Real>
Real DrawSpringTube(SpringTubeArrays& arrays, Real length, int sweepDegrees, Real offsetX);

extern template float DrawSpringTube<float>(SpringTubeArrays&, float, int, float);
extern template double DrawSpringTube<double>(SpringTubeArrays&, double, int, double);
