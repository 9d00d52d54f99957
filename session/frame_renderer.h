#pragma once

#include <QImage>

#include "core/parameters.h"
#include "core/run_result.h"

namespace resotron {

// Draws the frames of a playback on the playback worker's thread, into images
// it owns; the controller hands each image to the interface thread.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;

    // Interface thread, right before the worker starts: let go of whatever
    // the worker is to take over (a rendering context).
    virtual void PrepareHandOver() {}
    // Worker thread: take the resources over. False when drawing is
    // impossible; the playback then ends at once and renderFailed is emitted.
    virtual bool BeginPlayback() = 0;
    // Worker thread: one frame of the run.
    virtual QImage RenderFrame(const RunResult& result, const Parameters& parameters, int frame) = 0;
    // Worker thread: give back what BeginPlayback took (also after a failed
    // BeginPlayback).
    virtual void EndPlayback() = 0;
};

} // namespace resotron
