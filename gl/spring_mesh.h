#pragma once

#include <vector>

namespace resotron {

// A coil spring's shape: a round wire wound in a helix about the z axis,
// starting at the origin and running down (+z).
struct SpringShape {
    double coilRadius = 2;  // from the axis to the wire's centre line
    double wireRadius = 0.5;
    int turns = 6;
};

// The wire's surface as GL takes it: rings of vertices around the centre
// line, each ring square to the helix, joined by quadrilaterals. Kept by the
// caller from frame to frame so that its storage is reused.
struct SpringMesh {
    std::vector<float> vertices;  // x, y, z a vertex
    std::vector<float> normals;   // one a vertex
    std::vector<unsigned> quads;  // four vertex indices a quadrilateral
    int ringSize = 0;             // vertices a ring (the seam doubled)
    int ringCount = 0;
};

// Rebuilds the mesh for a spring of the given length (its axis from z = 0
// to z = length). However far it is stretched or squeezed, the coils keep
// their radius and the wire its round section: only the pitch changes.
void BuildSpringMesh(SpringMesh& mesh, const SpringShape& shape, double length);
// Draws it lit, in the current colour.
void DrawSpringMesh(const SpringMesh& mesh);

} // namespace resotron
