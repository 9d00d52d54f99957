#pragma once

#include "system_type.h"

struct SceneCache;

// What one frame of the single-mass systems shows.
struct SingleMassFrame {
    double t = 0;               // time of the point
    double x = 0;               // load displacement
    SystemType system = SystemType::Free; // a driven one carries the external force
    double forceAmplitude = 0;
    double driveFrequency = 0;
};

// Draws the spring, the load, the axis with its marks and, for the driven
// systems, the force arrow; leaves clip plane 0 enabled. Needs the playback's
// fixed-function state and a current context; does not present.
void DrawSingleMassScene(const SingleMassFrame& frame, SceneCache& cache);
