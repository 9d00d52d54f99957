#include "gl/playback_state.h"

#include <GL/gl.h>

#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif

namespace resotron {

void ApplyPlaybackState()
{
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    // Without effect on a framebuffer that has no samples.
    glEnable(GL_MULTISAMPLE);
}

} // namespace resotron
