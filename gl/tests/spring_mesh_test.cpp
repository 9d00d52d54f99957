#include <cmath>
#include <gtest/gtest.h>

#include "gl/spring_mesh.h"

using namespace resotron;

namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }

Vec VertexOf(const SpringMesh& mesh, int ring, int side)
{
    const auto i = static_cast<std::size_t>(3 * (ring * mesh.ringSize + side));
    return {mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]};
}

Vec NormalOf(const SpringMesh& mesh, int ring, int side)
{
    const auto i = static_cast<std::size_t>(3 * (ring * mesh.ringSize + side));
    return {mesh.normals[i], mesh.normals[i + 1], mesh.normals[i + 2]};
}

// The centre of a ring: the mean of its vertices (the seam's copy left out).
Vec CentreOf(const SpringMesh& mesh, int ring)
{
    Vec sum{0, 0, 0};
    const int sides = mesh.ringSize - 1;
    for (int side = 0; side < sides; ++side) {
        const Vec v = VertexOf(mesh, ring, side);
        sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
    }
    return {sum.x / sides, sum.y / sides, sum.z / sides};
}

// Squeezed, at rest and stretched far beyond anything a scene shows: the
// wire stays round and square to its centre line, the coils keep their
// radius, and only the pitch follows the length.
TEST(SpringMesh, KeepsItsHelixWhateverItsLength)
{
    const SpringShape shape{2.2, 0.5, 6};
    SpringMesh mesh;
    for (const double length : {6.0, 18.0, 60.0, 400.0}) {
        SCOPED_TRACE(length);
        BuildSpringMesh(mesh, shape, length);
        ASSERT_GT(mesh.ringCount, 2 * shape.turns);
        ASSERT_EQ(mesh.vertices.size(), static_cast<std::size_t>(3 * mesh.ringCount * mesh.ringSize));
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
        EXPECT_NEAR(CentreOf(mesh, 0).z, 0, 1e-4);
        EXPECT_NEAR(CentreOf(mesh, mesh.ringCount - 1).z, length, 1e-4 * length);
        const double pitch = length / shape.turns;
        for (int ring = 0; ring < mesh.ringCount; ++ring) {
            const Vec centre = CentreOf(mesh, ring);
            EXPECT_NEAR(std::hypot(centre.x, centre.y), shape.coilRadius, 1e-4) << ring;
            // The neighbouring rings tell the centre line's direction (the
            // chord between them leans a little less than the tangent,
            // hence the tolerance).
            const bool inner = ring > 0 && ring + 1 < mesh.ringCount;
            const Vec tangent = inner ? CentreOf(mesh, ring + 1) - CentreOf(mesh, ring - 1) : Vec{0, 0, 1};
            for (int side = 0; side < mesh.ringSize; ++side) {
                const Vec spoke = VertexOf(mesh, ring, side) - centre;
                EXPECT_NEAR(Length(spoke), shape.wireRadius, 1e-4);
                if (inner)
                    EXPECT_LT(std::abs(Dot(spoke, tangent)) / (Length(spoke) * Length(tangent)), 0.02);
                const Vec normal = NormalOf(mesh, ring, side);
                EXPECT_NEAR(Dot(normal, spoke) / Length(spoke), 1, 1e-4);
            }
        }
        // One turn on, the same point of the coil, one pitch lower.
        const int ringsPerTurn = (mesh.ringCount - 1) / shape.turns;
        const Vec a = CentreOf(mesh, 1), b = CentreOf(mesh, 1 + ringsPerTurn);
        EXPECT_NEAR(b.z - a.z, pitch, 1e-4 * length);
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 0, 1e-4);
    }
}

TEST(SpringMesh, QuadsJoinNeighbouringRingsAndReuseTheirStorage)
{
    SpringMesh mesh;
    BuildSpringMesh(mesh, SpringShape{2, 0.4, 4}, 10);
    const std::size_t quads = mesh.quads.size();
    ASSERT_EQ(quads % 4, 0u);
    const auto vertices = static_cast<unsigned>(mesh.ringCount * mesh.ringSize);
    for (std::size_t q = 0; q < quads; q += 4) {
        for (std::size_t c = 0; c < 4; ++c)
            ASSERT_LT(mesh.quads[q + c], vertices);
        // Two corners on one ring, two on the next.
        EXPECT_EQ(mesh.quads[q + 3] - mesh.quads[q], static_cast<unsigned>(mesh.ringSize));
        EXPECT_EQ(mesh.quads[q + 2] - mesh.quads[q + 1], static_cast<unsigned>(mesh.ringSize));
    }
    const float* storage = mesh.vertices.data();
    BuildSpringMesh(mesh, SpringShape{2, 0.4, 4}, 30);
    EXPECT_EQ(mesh.quads.size(), quads);
    EXPECT_EQ(mesh.vertices.data(), storage);
}

} // namespace
