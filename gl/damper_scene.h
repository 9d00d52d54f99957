#pragma once

struct SceneCache;

// What one frame of the dynamic damper shows.
struct DamperFrame {
    double t = 0;   // time of the point
    double x = 0;   // load displacement
    double y = 0;   // damper displacement, in the same fixed frame as x
    double forceAmplitude = 0;
    double driveFrequency = 0;
};

// Draws the load on its spring, the damper on its own spring below it, both
// axes with their marks and the force arrow. Needs the playback's
// fixed-function state and a current context; does not present.
void DrawDamperScene(const DamperFrame& frame, SceneCache& cache);
