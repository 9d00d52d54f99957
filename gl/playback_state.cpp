#include "playback_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

void ApplyPlaybackState()
{
    // Anchored at the lower left whatever the pane's size, as the scenes
    // were composed for it.
    glViewport(0, 0, kSceneViewportSize, kSceneViewportSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.0, 5, 300);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
}
