#include "gl/spring_mesh.h"

#include <GL/gl.h>
#include <cmath>

namespace resotron {

namespace {

constexpr int kSegmentsPerTurn = 24;
constexpr int kSidesPerRing = 10;

void Put(std::vector<float>& out, double x, double y, double z)
{
    out.push_back(static_cast<float>(x));
    out.push_back(static_cast<float>(y));
    out.push_back(static_cast<float>(z));
}

} // namespace

void BuildSpringMesh(SpringMesh& mesh, const SpringShape& shape, double length)
{
    const int segments = shape.turns * kSegmentsPerTurn;
    const int ringSize = kSidesPerRing + 1;
    const int ringCount = segments + 1;
    // The quads depend on the counts only; rebuilt when the shape changes.
    if (mesh.ringSize != ringSize || mesh.ringCount != ringCount) {
        mesh.ringSize = ringSize;
        mesh.ringCount = ringCount;
        mesh.quads.clear();
        for (int ring = 0; ring < segments; ++ring)
            for (int side = 0; side < kSidesPerRing; ++side) {
                const unsigned a = static_cast<unsigned>(ring * ringSize + side);
                const unsigned b = a + static_cast<unsigned>(ringSize);
                mesh.quads.insert(mesh.quads.end(), {a, a + 1, b + 1, b});
            }
    }

    mesh.vertices.clear();
    mesh.normals.clear();
    const double sweep = 2 * M_PI * shape.turns;
    // The centre line is (R cos θ, R sin θ, c θ) with c the rise per radian;
    // its tangent (−R sin θ, R cos θ, c) is square to the inward direction
    // (−cos θ, −sin θ, 0), and their cross product completes the frame.
    const double rise = length / sweep;
    const double tangentLength = std::hypot(shape.coilRadius, rise);
    for (int ring = 0; ring < ringCount; ++ring) {
        const double theta = sweep * ring / segments;
        const double c = std::cos(theta), s = std::sin(theta);
        const double centreX = shape.coilRadius * c, centreY = shape.coilRadius * s, centreZ = rise * theta;
        // b = t × n for the unit tangent t and the inward n = (−c, −s, 0).
        const double tx = -shape.coilRadius * s / tangentLength, ty = shape.coilRadius * c / tangentLength;
        const double tz = rise / tangentLength;
        const double bx = tz * s, by = -tz * c, bz = ty * c - tx * s;
        for (int side = 0; side < ringSize; ++side) {
            const double phi = 2 * M_PI * side / kSidesPerRing;
            const double u = std::cos(phi), v = std::sin(phi);
            const double nx = -c * u + bx * v, ny = -s * u + by * v, nz = bz * v;
            Put(mesh.normals, nx, ny, nz);
            Put(mesh.vertices, centreX + shape.wireRadius * nx, centreY + shape.wireRadius * ny,
                centreZ + shape.wireRadius * nz);
        }
    }
}

void DrawSpringMesh(const SpringMesh& mesh)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.vertices.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawElements(GL_QUADS, static_cast<GLsizei>(mesh.quads.size()), GL_UNSIGNED_INT, mesh.quads.data());
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

} // namespace resotron
