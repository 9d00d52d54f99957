#pragma once

#include "plot_view.h"

// The oscillogram pane: the load's displacement against time, with the
// natural and forced parts of a driven motion or the damper's displacement.
// It grows with the frames of a playback and starts again at an earlier one.
class OscillogramView : public PlotView {
    Q_OBJECT
public:
    OscillogramView(RunController& controller, ViewList* viewList, QWidget* parent = nullptr);

protected:
    void RedrawSurface() override;

private:
    void OnFrameChanged(int frame);
};
