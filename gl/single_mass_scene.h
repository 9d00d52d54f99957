#pragma once

#include <QSizeF>

#include "core/system_type.h"

namespace resotron {

struct SceneCache;
struct SceneOverlay;

// What one frame of the single-mass systems shows.
struct SingleMassFrame {
    double t = 0;               // time of the point
    double x = 0;               // load displacement, metres
    double largestDisplacement = 1; // of the whole run: the motion is scaled to it
    SystemType system = SystemType::Free; // a driven one carries the external force
    double forceAmplitude = 0;
    double driveFrequency = 0;
};

// Draws the ceiling, the spring, the load, the axis with its ruler and, for
// the driven systems, the force arrow, framed for a pane of that logical
// size; the overlay receives the camera and the labels. Needs the playback's
// fixed-function state and a current context; does not present.
void DrawSingleMassScene(const SingleMassFrame& frame, QSizeF pane, SceneCache& cache, SceneOverlay& overlay);

} // namespace resotron
