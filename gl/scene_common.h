#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "gl/box_primitives.h"
#include "gl/displacement_ruler.h"
#include "gl/scene_camera.h"
#include "gl/spring_mesh.h"

class QImage;

namespace resotron {

// Pieces shared by both scenes.

// What the scenes keep from one frame to the next in one rendering context:
// the compiled boxes and the spring's mesh.
struct SceneCache {
    ShapeListCache shapes;
    SpringMesh spring;
};

// Text a scene puts beside a point of it; painted over the picture once it
// has been read back.
struct SceneLabel {
    ScenePoint at;
    QString text;
    // Which side of the point the text lies on: AlignLeft puts its left edge
    // just right of the point.
    Qt::Alignment alignment;
    QColor colour;
};

// What a frame adds over the GL picture: its camera and its labels; and the
// device pixels a logical pixel, which line widths and point sizes follow.
struct SceneOverlay {
    SceneCamera camera;
    std::vector<SceneLabel> labels;
    double pixelRatio = 1;
};

// The logical pixels the framing keeps free on each side of the scene's box:
// room for the rulers' labels and a margin.
inline constexpr double kLabelRoom = 48;
inline constexpr double kFrameMargin = 10;

// Clear to white, look through the camera, light the scene.
void BeginSceneFrame(const SceneCamera& camera);
// Solids are lit, lines and points are drawn in their flat colour.
void DrawSolids(bool lit);
// The ceiling the upper spring hangs from: a plate whose underside is z = 0,
// hatched on top.
void DrawCeiling(ShapeListCache& shapes, double halfWidth, double halfDepth, const SceneOverlay& overlay);
// A spring hanging from `top` down over `length`.
void DrawSpring(SceneCache& cache, const SpringShape& shape, const ScenePoint& top, double length);
// A dashed line from (x0, 0, z) to (x1, 0, z).
void DrawRestLine(double x0, double x1, double z, const SceneOverlay& overlay);

// A vertical axis with a ruler in metres beside it.
struct RulerAxis {
    double x = 0;              // the axis runs down at this x (y = 0)
    double zeroZ = 0;          // where a displacement of 0 is
    double reach = 1;          // scene units the axis runs on either side of zero
    RulerMarks marks;          // its end is at ±reach
    QString name;              // at the arrow's tip, with the unit
    QColor colour;
    double UnitsPerMetre() const { return marks.end > 0 ? reach / marks.end : 1; }
};
// The marks for a motion of ±largest metres over `reach` scene units either
// side of `zero`, spaced for the labels as the frame's camera shows them.
RulerMarks ChooseSceneRuler(double largest, double reach, const ScenePoint& zero, const SceneOverlay& overlay);
// Draws the axis (arrow downwards, positive displacement), its marks, and
// labels them in the overlay.
void DrawRulerAxis(const RulerAxis& axis, SceneOverlay& overlay);
// A short mark across the axis at the displacement shown.
void DrawPositionMark(const RulerAxis& axis, double fromX, double displacement, const SceneOverlay& overlay);

// The force arrow from `from` (on the load's left face): `reach` to the left,
// then `length` along z (positive down), with its head.
void DrawForceArrow(const ScenePoint& from, double reach, double length, const SceneOverlay& overlay);
// The arrow's length for the force at time t: full reach at the amplitude.
double ForceArrowLength(double forceAmplitude, double driveFrequency, double t, double fullLength);

// The frame's labels over the read-back picture (logical pixels).
void PaintSceneLabels(QImage& image, const SceneOverlay& overlay);

} // namespace resotron
