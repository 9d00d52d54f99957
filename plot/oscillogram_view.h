#pragma once

#include <memory>

#include "plot.h"
#include "run_result.h"
#include "surface_view.h"

class RunController;

// The oscillogram pane: the load's displacement against time, with the
// natural and forced parts of a driven motion or the damper's displacement.
// It grows with the frames of a playback.
class OscillogramView : public SurfaceView {
    Q_OBJECT
public:
    OscillogramView(RunController& controller, ViewList* viewList, QWidget* parent = nullptr);

    const Plot& GetPlot() const { return m_plot; }

protected:
    void RedrawSurface() override;

private:
    void Redraw();
    void OnFrameChanged(int frame);

    RunController& m_controller;
    // The run the plot's curves point into, kept while they do.
    std::shared_ptr<const RunResult> m_shown;
    Plot m_plot;
    // The frame the surface shows; -1 when it shows no curve.
    int m_drawnFrame = -1;
};
