#pragma once

#include <memory>

#include "plot.h"
#include "run_result.h"
#include "surface_view.h"

class RunController;
struct SystemDescription;

// The pane beside the oscillogram: the phase portrait of a free oscillator,
// growing with the playback, or the chosen frequency characteristic of a
// driven one, drawn whole with a mark at the drive frequency.
class DiagramView : public SurfaceView {
    Q_OBJECT
public:
    DiagramView(RunController& controller, ViewList* viewList, QWidget* parent = nullptr);

    const Plot& GetPlot() const { return m_plot; }

protected:
    void RedrawSurface() override;

private:
    void Redraw();
    void OnFrameChanged(int frame);
    void OnParametersChanged();
    void SetTexts(const SystemDescription& system, DiagramKind kind);

    RunController& m_controller;
    // The run the plot's curves point into, kept while they do.
    std::shared_ptr<const RunResult> m_shown;
    Plot m_plot;
    // What the surface shows: the frame of a phase portrait, -1 for none or
    // for a characteristic, and the drive frequency a characteristic marks.
    int m_drawnFrame = -1;
    double m_markedFrequency = 0.0;
};
