#include "gl/damper_scene.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QString>

#include "gl/scene_common.h"

namespace resotron {

namespace {

// Scene units. Either mass moves kReach at the run's largest displacement,
// so the load's spring spans 9 … 23 and the damper's, which takes up the
// difference of the two, 4 … 32: still room for its turns squeezed together.
constexpr double kLoadRestLength = 16;
constexpr double kDamperRestLength = 18;
constexpr double kReach = 7;
constexpr double kPlateWidth = 20, kPlateDepth = 16, kPlateHeight = 4;
constexpr double kBlockEdge = 10, kBlockHeight = 6;
constexpr double kLoadAxisX = 13;
constexpr double kDamperAxisX = 21;
constexpr double kArrowReach = 4;
constexpr double kArrowLength = 8;
constexpr SpringShape kLoadSpring{2.5, 0.45, 6};
constexpr SpringShape kDamperSpring{2, 0.4, 4};

void SetSpringColour() { glColor3d(0.2, 0.7, 0.7); }

} // namespace

void DrawDamperScene(const DamperFrame& frame, QSizeF pane, SceneCache& cache, SceneOverlay& overlay)
{
    const double plateRestCentre = kLoadRestLength + kPlateHeight / 2;
    const double blockRestTop = kLoadRestLength + kPlateHeight + kDamperRestLength;
    const double blockRestCentre = blockRestTop + kBlockHeight / 2;
    const SceneBox box{{-(kPlateWidth / 2 + kArrowReach + 1), -kPlateDepth / 2, -3.5},
                       {kDamperAxisX + 2, kPlateDepth / 2, blockRestCentre + kReach + kBlockHeight / 2 + 1}};
    overlay.camera = SceneCamera::Framing(box, pane, QSizeF(kLabelRoom, kFrameMargin));
    overlay.labels.clear();
    BeginSceneFrame(overlay.camera);
    // One scale for both masses, and so one ruler, spaced where the lower
    // axis, further from the eye, shows it smaller; the motion is scaled to
    // the ruler, whose end may lie a little beyond the largest displacement.
    const RulerMarks marks =
        ChooseSceneRuler(frame.largestDisplacement, kReach, {kDamperAxisX, 0, blockRestCentre}, overlay);
    const RulerAxis loadAxis{kLoadAxisX, plateRestCentre, kReach, marks, QCoreApplication::translate("resotron::SceneView", "x, м"), QColor(0, 0, 140)};
    const RulerAxis damperAxis{kDamperAxisX, blockRestCentre, kReach, marks, QCoreApplication::translate("resotron::SceneView", "y, м"),
                               QColor(140, 0, 0)};
    const double unitsPerMetre = loadAxis.UnitsPerMetre();

    DrawCeiling(cache.shapes, 8, 5, overlay);
    const double plateTop = kLoadRestLength + frame.x * unitsPerMetre;
    SetSpringColour();
    DrawSpring(cache, kLoadSpring, {0, 0, 0}, plateTop);

    DrawSolids(true);
    glColor3d(0.15, 0.25, 0.95);
    glPushMatrix();
    glTranslated(0, 0, plateTop + kPlateHeight / 2);
    cache.shapes.SolidBox(kPlateWidth, kPlateDepth, kPlateHeight);
    glPopMatrix();

    // y is measured in the same fixed frame as x, so the damper's spring
    // spans the difference: the block then sits at y below its rest line
    // whatever the load does.
    const double blockTop = blockRestTop + frame.y * unitsPerMetre;
    SetSpringColour();
    DrawSpring(cache, kDamperSpring, {0, 0, plateTop + kPlateHeight}, blockTop - plateTop - kPlateHeight);

    DrawSolids(true);
    glColor3d(0.8, 0.1, 0.1);
    glPushMatrix();
    glTranslated(0, 0, blockTop + kBlockHeight / 2);
    cache.shapes.SolidBox(kBlockEdge, kBlockEdge, kBlockHeight);
    glPopMatrix();

    glColor3d(0.4, 0.4, 0.6);
    DrawRestLine(kPlateWidth / 2, kLoadAxisX, plateRestCentre, overlay);
    DrawRulerAxis(loadAxis, overlay);
    DrawPositionMark(loadAxis, kPlateWidth / 2, frame.x, overlay);

    glColor3d(0.6, 0.4, 0.4);
    DrawRestLine(kBlockEdge / 2, kDamperAxisX, blockRestCentre, overlay);
    DrawRulerAxis(damperAxis, overlay);
    DrawPositionMark(damperAxis, kBlockEdge / 2, frame.y, overlay);

    if (frame.forceAmplitude != 0)
        DrawForceArrow({-kPlateWidth / 2, 0, plateTop + kPlateHeight / 2}, kArrowReach,
                       ForceArrowLength(frame.forceAmplitude, frame.driveFrequency, frame.t, kArrowLength), overlay);
}

} // namespace resotron
