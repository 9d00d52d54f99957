#include "gl/single_mass_scene.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QString>

#include "core/system_table.h"
#include "gl/scene_common.h"

namespace resotron {

namespace {

// Scene units. The spring's length at rest, and how far the load moves at
// the run's largest displacement: the spring then spans 7 … 29, room for its
// six turns of wire squeezed together.
constexpr double kRestLength = 18;
constexpr double kReach = 11;
constexpr double kLoadEdge = 10;
constexpr double kAxisX = 9;
constexpr double kArrowReach = 4;
constexpr double kArrowLength = 8;
constexpr SpringShape kSpring{2.2, 0.5, 6};

} // namespace

void DrawSingleMassScene(const SingleMassFrame& frame, QSizeF pane, SceneCache& cache, SceneOverlay& overlay)
{
    const double restCentre = kRestLength + kLoadEdge / 2;
    // Everything the picture ever holds, whatever the frame: the ceiling's
    // hatching, the arrow at its longest and the axis with its arrow tip.
    const SceneBox box{{-(kLoadEdge / 2 + kArrowReach + 1), -kLoadEdge / 2, -3.5},
                       {kAxisX + 2, kLoadEdge / 2, restCentre + kReach + kLoadEdge / 2 + 1}};
    overlay.camera = SceneCamera::Framing(box, pane, QSizeF(kLabelRoom, kFrameMargin));
    overlay.labels.clear();
    BeginSceneFrame(overlay.camera);
    // The motion is scaled to the ruler, whose end may lie a little beyond
    // the largest displacement.
    const RulerAxis axis{kAxisX, restCentre, kReach,
                         ChooseSceneRuler(frame.largestDisplacement, kReach, {kAxisX, 0, restCentre}, overlay),
                         QCoreApplication::translate("resotron::SceneView", "x, м"), QColor(40, 40, 40)};
    const double unitsPerMetre = axis.UnitsPerMetre();

    DrawCeiling(cache.shapes, 8, 5, overlay);
    const double top = kRestLength + frame.x * unitsPerMetre;
    glColor3d(0.85, 0.1, 0.1);
    DrawSpring(cache, kSpring, {0, 0, 0}, top);

    DrawSolids(true);
    glColor3d(0.15, 0.25, 0.95);
    glPushMatrix();
    glTranslated(0, 0, top + kLoadEdge / 2);
    cache.shapes.SolidCube(kLoadEdge);
    glPopMatrix();

    glColor3d(0.4, 0.4, 0.4);
    DrawRestLine(kLoadEdge / 2, kAxisX, restCentre, overlay);
    DrawRulerAxis(axis, overlay);
    DrawPositionMark(axis, kLoadEdge / 2, frame.x, overlay);

    if (Describe(frame.system).driven && frame.forceAmplitude != 0)
        DrawForceArrow({-kLoadEdge / 2, 0, top + kLoadEdge / 2}, kArrowReach,
                       ForceArrowLength(frame.forceAmplitude, frame.driveFrequency, frame.t, kArrowLength), overlay);
}

} // namespace resotron
