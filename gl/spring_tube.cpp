/*
 * Draws a helical tube as one client-array batch of quadrilaterals. The trigonometry for the 10°
 * theta grid and the 20° phi grid is tabulated once. Each quad's four corners and one flat normal
 * are appended to the caller's scratch arrays, which GL receives in a single call. The
 * cross-section is a circle of radius 1 about radius 2 in the radial–vertical plane, lifted k per
 * degree of sweep.
 */
#include "spring_tube.h"

#include <GL/gl.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kPhiStep = 20;
constexpr int kPhiEnd = 360;
constexpr int kThetaStep = 10;
// A quad spans 20° of theta but a new one starts every 10°, so neighbouring quads along the sweep
// overlap by half.
constexpr int kQuadSpan = 20;

template <typename Real>
struct Vec3 {
    Real x, y, z;
};

template <typename Real>
Vec3<Real> Sub(const Vec3<Real>& a, const Vec3<Real>& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

template <typename Real>
Vec3<Real> Cross(const Vec3<Real>& a, const Vec3<Real>& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename Real>
void Put(std::vector<float>& out, Real x, Real y, Real z)
{
    out.push_back(static_cast<float>(x));
    out.push_back(static_cast<float>(y));
    out.push_back(static_cast<float>(z));
}

} // namespace

template <typename Real>
Real DrawSpringTube(SpringTubeArrays& arrays, Real length, int sweepDegrees, Real offsetX)
{
    // π is taken as 3.142 on purpose: the drawn helix is defined with it.
    const Real toRadians = Real(3.142) / Real(180);
    // k is the rise per degree of sweep, so sweepDegrees must not be zero. For length 36 over
    // 360°, k is 0.1, and the corners at theta 120° sit at z 12 before the phi lift.
    const Real k = length / Real(sweepDegrees);

    // Every corner uses angles on a 10° grid; tabulating the trigonometry
    // gives the very same values as evaluating it per corner.
    const int thetaCount = (sweepDegrees + kQuadSpan) / kThetaStep + 1;
    const int phiCount = (kPhiEnd + kQuadSpan) / kPhiStep + 1;
    std::vector<Real> cosTheta(thetaCount), sinTheta(thetaCount), rho(phiCount), sinPhi(phiCount);
    for (int i = 0; i < thetaCount; ++i) {
        const Real a = Real(i * kThetaStep) * toRadians;
        cosTheta[i] = std::cos(a);
        sinTheta[i] = std::sin(a);
    }
    for (int i = 0; i < phiCount; ++i) {
        const Real a = Real(i * kPhiStep) * toRadians;
        // rho is the corner's distance from the axis: the winding radius 2 plus the section's
        // cosine.
        rho[i] = Real(2) + std::cos(a);
        sinPhi[i] = std::sin(a);
    }

    const int thetaSpan = kQuadSpan / kThetaStep;
    arrays.normals.clear();
    arrays.corners.clear();
    Real zEnd = 0;
    for (int p = 0; p * kPhiStep <= kPhiEnd; ++p) {
        for (int t = 0; t * kThetaStep <= sweepDegrees; ++t) {
            const Real z = k * Real(t * kThetaStep);
            const Real z0 = z + sinPhi[p];
            const Real z1 = z + sinPhi[p + 1];
            const Vec3<Real> p0{rho[p] * cosTheta[t] + offsetX, rho[p] * sinTheta[t], z0};
            const Vec3<Real> p1{rho[p] * cosTheta[t + thetaSpan] + offsetX, rho[p] * sinTheta[t + thetaSpan], z0};
            const Vec3<Real> p2{rho[p + 1] * cosTheta[t + thetaSpan] + offsetX, rho[p + 1] * sinTheta[t + thetaSpan], z1};
            const Vec3<Real> p3{rho[p + 1] * cosTheta[t] + offsetX, rho[p + 1] * sinTheta[t], z1};

            // Each quad gets one flat normal, made from two of its edges. A degenerate quad keeps
            // len 1 and so gets a zero normal rather than a division by zero.
            const Vec3<Real> n = Cross(Sub(p0, p1), Sub(p1, p2));
            Real len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            if (len == 0)
                len = 1;
            for (int c = 0; c < 4; ++c)
                Put(arrays.normals, n.x / len, n.y / len, n.z / len);
            for (const Vec3<Real>* v : {&p0, &p1, &p2, &p3})
                Put(arrays.corners, v->x, v->y, v->z);
            zEnd = p3.z;
        }
    }
    // Arrays rather than a call per corner: the same data in the same order,
    // for a fraction of the driver's cost.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, arrays.corners.data());
    glNormalPointer(GL_FLOAT, 0, arrays.normals.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(arrays.corners.size() / 3));
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    const std::size_t last = arrays.normals.size() - 3;
    glNormal3f(arrays.normals[last], arrays.normals[last + 1], arrays.normals[last + 2]);
    return zEnd;
}

// These instantiate the two precisions the header declares extern.
template float DrawSpringTube<float>(SpringTubeArrays&, float, int, float);
template double DrawSpringTube<double>(SpringTubeArrays&, double, int, double);
