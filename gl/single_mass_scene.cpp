#include "single_mass_scene.h"

#include <GL/gl.h>
#include <cmath>

#include "box_primitives.h"
#include "scene_common.h"
#include "spring_tube.h"
#include "system_table.h"

void DrawSingleMassScene(const SingleMassFrame& frame, SceneCache& cache)
{
    BeginSceneFrame();
    glColor3d(1, 0, 0);
    LookAtScene();

    // Keeps the axis from running off the top of the picture.
    const GLdouble clip[] = {0, 0, 1, 7.75};
    glClipPlane(GL_CLIP_PLANE0, clip);
    glEnable(GL_CLIP_PLANE0);

    SetSceneLighting(0, 10, 10);

    const float zEnd = DrawSpringTube<float>(cache.tube, static_cast<float>(frame.x + 20), 1800, 0.0f);

    glColor3d(1, 1, 1);
    DrawLines(1, {0, 0, -50, 0, 0, 50,  0, 0, 50, 0.7f, 0, 45,  0, 0, 50, -0.7f, 0, 45});
    DrawRestLine(-10, 10, 25);
    DrawMarkPoint(0, 25);
    // The zero mark, then the letter x.
    DrawLines(2, {-5, 0, 27, -4, 0, 27,  -4, 0, 27, -4, 0, 29,  -4, 0, 29, -5, 0, 29,  -5, 0, 29, -5, 0, 27});
    DrawLines(2, {-3, 0, 47, -1, 0, 51,  -1, 0, 47, -3, 0, 51});

    glPushMatrix();
    glTranslated(2, -1, zEnd + 3.7);
    glColor3d(0, 0, 255);
    cache.shapes.SolidCube(10);
    glColor3d(0, 0, 1);
    cache.shapes.WireCube(10);
    glPopMatrix();

    if (Describe(frame.system).driven) {
        glPushMatrix();
        glTranslated(2, -1, zEnd + 3.7);
        DrawForceArrow(10, frame.forceAmplitude * std::cos(frame.driveFrequency * frame.t));
        glPopMatrix();
    }
}
