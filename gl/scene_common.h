#pragma once

#include <initializer_list>

#include "box_primitives.h"
#include "spring_tube.h"

// Pieces shared by both scenes.

// What the scenes keep from one frame to the next in one rendering context:
// the compiled boxes and the spring's scratch arrays.
struct SceneCache {
    ShapeListCache shapes;
    SpringTubeArrays tube;
};

// Clear to white, reset the model-view matrix.
void BeginSceneFrame();
// The camera both scenes look through.
void LookAtScene();
// Material and light 0 at the given position (a point light fixed in the scene).
void SetSceneLighting(float lightX, float lightY, float lightZ);
// Lines given as pairs of points, in the current colour and the given width.
void DrawLines(float width, std::initializer_list<float> xyzPairs);
// A dashed rest line from (x0, 0, z) to (x1, 0, z).
void DrawRestLine(float x0, float x1, float z);
// A black point of size 4 at (x, 0, z).
void DrawMarkPoint(float x, float z);
// The force arrow from the translated origin: `reach` to the left, then f along z.
void DrawForceArrow(double reach, double f);
