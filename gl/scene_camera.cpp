#include "gl/scene_camera.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace resotron {

namespace {

constexpr double kFieldOfViewDegrees = 20;
// From the front and a little above: a quarter of a unit down for every unit
// towards the scene, so the top faces of the boxes show.
constexpr ScenePoint kViewDirection{0, -1, 0.25};
// Up on the screen is up in the scene.
constexpr ScenePoint kUpHint{0, 0, -1};

ScenePoint operator+(ScenePoint a, ScenePoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
ScenePoint operator-(ScenePoint a, ScenePoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
ScenePoint operator*(double k, ScenePoint a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(ScenePoint a, ScenePoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
ScenePoint Cross(ScenePoint a, ScenePoint b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
ScenePoint Unit(ScenePoint a) { return (1 / std::sqrt(Dot(a, a))) * a; }

double Cotangent() { return 1 / std::tan(kFieldOfViewDegrees / 2 * M_PI / 180); }

// The share of the pane's half-width (or half-height) left once the inset
// is taken off both sides; a pane too small for its inset still gets a
// picture.
double Usable(double side, double inset) { return std::max(0.2, 1 - 2 * inset / std::max(side, 1.0)); }

} // namespace

SceneCamera::SceneCamera(const ScenePoint& target, double distance, QSizeF pane)
    : m_target(target), m_pane(pane.expandedTo(QSizeF(1, 1)))
{
    m_forward = Unit(kViewDirection);
    m_right = Unit(Cross(m_forward, kUpHint));
    m_up = Cross(m_right, m_forward);
    m_eye = target - distance * m_forward;
}

SceneCamera SceneCamera::Framing(const SceneBox& box, QSizeF pane, QSizeF inset)
{
    std::array<ScenePoint, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {(i & 1 ? box.high : box.low).x, (i & 2 ? box.high : box.low).y, (i & 4 ? box.high : box.low).z};
    const double radius = std::sqrt(Dot(box.high - box.low, box.high - box.low)) / 2;
    const double aspect = std::max(pane.width(), 1.0) / std::max(pane.height(), 1.0);
    const double usableX = Usable(pane.width(), inset.width());
    const double usableY = Usable(pane.height(), inset.height());
    const double cot = Cotangent();

    SceneCamera camera(0.5 * (box.low + box.high), radius + 1, pane);
    // Nearest distance for a target, then the target moved so the picture's
    // extremes lie as far from the centre on either side; perspective makes
    // the two depend on each other, and a few rounds settle them.
    for (int round = 0; round < 4; ++round) {
        double distance = radius + 1;
        for (const ScenePoint& corner : corners) {
            const ScenePoint q = corner - camera.m_target;
            const double depthBeyondTarget = Dot(q, camera.m_forward);
            distance = std::max(distance, cot * std::abs(Dot(q, camera.m_right)) / (aspect * usableX) - depthBeyondTarget);
            distance = std::max(distance, cot * std::abs(Dot(q, camera.m_up)) / usableY - depthBeyondTarget);
        }
        camera = SceneCamera(camera.m_target, distance, pane);
        double left = 1, right = -1, bottom = 1, top = -1;
        for (const ScenePoint& corner : corners) {
            const ScenePoint d = corner - camera.m_eye;
            const double depth = Dot(d, camera.m_forward);
            const double ndcX = cot / aspect * Dot(d, camera.m_right) / depth;
            const double ndcY = cot * Dot(d, camera.m_up) / depth;
            left = std::min(left, ndcX);
            right = std::max(right, ndcX);
            bottom = std::min(bottom, ndcY);
            top = std::max(top, ndcY);
        }
        const ScenePoint shift = (distance * aspect / cot * (left + right) / 2) * camera.m_right +
                                 (distance / cot * (bottom + top) / 2) * camera.m_up;
        camera = SceneCamera(camera.m_target + shift, distance, pane);
    }
    const double distance = std::sqrt(Dot(camera.m_target - camera.m_eye, camera.m_target - camera.m_eye));
    camera.m_near = std::max(0.5, distance - radius - 1);
    camera.m_far = distance + radius + 1;
    return camera;
}

void SceneCamera::Apply() const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewDegrees, m_pane.width() / m_pane.height(), m_near, m_far);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(m_eye.x, m_eye.y, m_eye.z, m_target.x, m_target.y, m_target.z, kUpHint.x, kUpHint.y, kUpHint.z);
}

QPointF SceneCamera::Project(const ScenePoint& p) const
{
    const ScenePoint d = p - m_eye;
    const double depth = Dot(d, m_forward);
    const double cot = Cotangent();
    const double ndcX = cot * m_pane.height() / m_pane.width() * Dot(d, m_right) / depth;
    const double ndcY = cot * Dot(d, m_up) / depth;
    return {(ndcX + 1) / 2 * m_pane.width(), (1 - ndcY) / 2 * m_pane.height()};
}

double SceneCamera::PixelsPerUnit(const ScenePoint& p) const
{
    return m_pane.height() / 2 * Cotangent() / Dot(p - m_eye, m_forward);
}

} // namespace resotron
