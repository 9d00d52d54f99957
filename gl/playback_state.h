#pragma once

// Side of the square viewport at the pane's lower-left corner, in pixels.
inline constexpr int kSceneViewportSize = 400;

// The fixed-function state that holds for a whole playback: viewport,
// perspective, depth test, smooth shading, lighting, colour material.
void ApplyPlaybackState();
