#pragma once

#include <QSizeF>

namespace resotron {

struct SceneCache;
struct SceneOverlay;

// What one frame of the dynamic damper shows.
struct DamperFrame {
    double t = 0;   // time of the point
    double x = 0;   // load displacement, metres
    double y = 0;   // damper displacement, in the same fixed frame as x
    double largestDisplacement = 1; // of either mass over the run: the motion is scaled to it
    double forceAmplitude = 0;
    double driveFrequency = 0;
};

// Draws the ceiling, the load on its spring, the damper on its own spring
// below it, both axes with their rulers and the force arrow, framed for a
// pane of that logical size; the overlay receives the camera and the labels.
// Needs the playback's fixed-function state and a current context; does not
// present.
void DrawDamperScene(const DamperFrame& frame, QSizeF pane, SceneCache& cache, SceneOverlay& overlay);

} // namespace resotron
