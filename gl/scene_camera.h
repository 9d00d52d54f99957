#pragma once

#include <QPointF>
#include <QSizeF>

namespace resotron {

// A point or direction in scene coordinates: x to the right, y towards the
// viewer, z downwards (the direction a positive displacement moves a load).
struct ScenePoint {
    double x = 0, y = 0, z = 0;
};

// An axis-aligned box of scene coordinates.
struct SceneBox {
    ScenePoint low, high;
};

// The perspective camera of a frame, and where it puts a scene point in the
// pane. GL gets the same camera through Apply, so what Project says is
// where GL draws.
class SceneCamera {
public:
    SceneCamera() : SceneCamera({}, 10, QSizeF(1, 1)) {}
    // Looks at the box from the front and a little above, from as near as
    // leaves every corner inside the pane with `inset` logical pixels to
    // spare on each side, the box's picture centred in the pane.
    static SceneCamera Framing(const SceneBox& box, QSizeF pane, QSizeF inset);

    // Projection and model-view matrices into GL (the viewport is the pane's).
    void Apply() const;
    // Where the point lands, in logical pixels from the pane's top left.
    QPointF Project(const ScenePoint& p) const;
    // Pixels a scene unit at the point spans on the screen, vertically.
    double PixelsPerUnit(const ScenePoint& p) const;

private:
    SceneCamera(const ScenePoint& target, double distance, QSizeF pane);

    ScenePoint m_eye, m_target;
    // The camera's right, up and viewing directions, of unit length.
    ScenePoint m_right, m_up, m_forward;
    double m_near = 1, m_far = 100;
    QSizeF m_pane;
};

} // namespace resotron
