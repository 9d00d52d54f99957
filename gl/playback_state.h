#pragma once

namespace resotron {

// The fixed-function state that holds for a whole playback: depth test,
// smooth shading, lighting, colour material, multisampling. The viewport and
// the camera are the frame's.
void ApplyPlaybackState();

} // namespace resotron
