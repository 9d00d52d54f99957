#pragma once

#include "plot_view.h"

struct SystemDescription;

// The pane beside the oscillogram: the phase portrait of a free oscillator,
// growing with the playback, or the chosen frequency characteristic of a
// driven one, drawn whole with a mark at the drive frequency.
class DiagramView : public PlotView {
    Q_OBJECT
public:
    DiagramView(RunController& controller, ViewList* viewList, QWidget* parent = nullptr);

protected:
    void RedrawSurface() override;

private:
    void OnFrameChanged(int frame);
    void OnDiagramChanged();
    void OnParametersChanged();
    void SetTexts(const SystemDescription& system, DiagramKind kind);
    bool ShowsPhasePortrait() const { return ShowsCurves() && GetPlot().Style() == PlotStyle::PhasePortrait; }

    // The drive frequency a characteristic marks.
    double m_markedFrequency = 0.0;
};
