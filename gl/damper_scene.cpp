#include "damper_scene.h"

#include <GL/gl.h>
#include <cmath>

#include "box_primitives.h"
#include "scene_common.h"
#include "spring_tube.h"

void DrawDamperScene(const DamperFrame& frame, SceneCache& cache)
{
    BeginSceneFrame();
    LookAtScene();
    SetSceneLighting(10, 40, 30);

    glColor3d(0.2, 0.7, 0.7);
    const double zLoad = DrawSpringTube<double>(cache.tube, frame.x + 20, 1440, 5.0);

    // Axis x of the load.
    glColor3d(0, 0, 255);
    DrawLines(1, {0, 0, 10, 0, 0, 50,  0, 0, 50, 0.7f, 0, 45,  0, 0, 50, -0.7f, 0, 45});
    DrawRestLine(-10, 20, 20);
    DrawMarkPoint(0, 20);
    DrawLines(2, {-7, 0, 21, -6, 0, 21,  -6, 0, 21, -6, 0, 23,  -6, 0, 23, -7, 0, 23,  -7, 0, 23, -7, 0, 21});
    DrawLines(2, {-3, 0, 47, -1, 0, 51,  -1, 0, 47, -3, 0, 51});

    // Axis y of the damper.
    glColor3d(255, 0, 0);
    DrawLines(1, {15, 0, 10, 15, 0, 55,  15, 0, 55, 15.7f, 0, 50,  15, 0, 55, 14.3f, 0, 50});
    DrawRestLine(10, 20, 42);
    DrawMarkPoint(15, 42);
    DrawLines(2, {16, 0, 44, 17, 0, 44,  17, 0, 44, 17, 0, 46,  17, 0, 46, 16, 0, 46,  16, 0, 46, 16, 0, 44});
    DrawLines(2, {16, 0, 50, 17, 0, 53,  17, 0, 53, 18, 0, 50,  17, 0, 53, 17, 0, 55});

    glPushMatrix();
    glTranslated(6, -1, zLoad + 1);
    glColor3d(0, 0, 255);
    cache.shapes.SolidBox(20, 20, 5);
    glColor3d(0, 0, 1);
    cache.shapes.WireBox(20, 20, 5);
    glPopMatrix();

    glPushMatrix();
    glTranslated(6, -1, zLoad + 1);
    DrawForceArrow(15, frame.forceAmplitude * std::cos(frame.driveFrequency * frame.t));
    glPopMatrix();

    // y is measured in the same fixed frame as x, so the damper's spring
    // spans the difference: the block then sits at y below its rest line
    // whatever the load does.
    glPushMatrix();
    glTranslated(5, 2, zLoad);
        glColor3d(0.2, 0.7, 0.7);
    const double zDamper = DrawSpringTube<double>(cache.tube, (frame.y - frame.x) + 20, 1800, 0.0);

    glPushMatrix();
    glTranslated(1, 2, zDamper + 1);
    glColor3d(0.7, 0, 0);
    cache.shapes.SolidBox(10, 10, 5);
    glPopMatrix();
    glPopMatrix();
}
