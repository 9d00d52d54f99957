#pragma once

#include "core/series.h"
#include "plot/plot_view.h"

namespace resotron {

struct SystemDescription;

// The pane beside the oscillogram: the phase portrait of a free oscillator's
// run, growing with the playback, or the chosen frequency characteristic of
// a driven one: the theory of the form's values, shown as soon as a system is
// chosen and following every change of them, with a dot at the drive
// frequency that the frequency axis always reaches. The points of a
// resonance curve taken for these values stand over the theory, and pinned
// runs show their characteristic faintly behind.
class DiagramView : public PlotView {
    Q_OBJECT
public:
    DiagramView(RunController& controller, QWidget* parent = nullptr);

protected:
    void RedrawSurface() override;
    bool ShowsRunMotion() const override { return ShowsPhasePortrait(); }

private:
    void OnFrameChanged(int frame);
    void OnDiagramChanged();
    void OnParametersChanged();
    void SetTexts(const SystemDescription& system, DiagramKind kind);
    bool ShowsPhasePortrait() const { return ShowsCurves() && GetPlot().Style() == PlotStyle::PhasePortrait; }
    std::vector<MeasuredPoint> MeasuredPointsOf(SystemType system, DiagramKind kind) const;

    // The drive frequency a characteristic marks.
    double m_markedFrequency = 0.0;
    // A characteristic continued up to the drive frequency.
    Series m_continued;
    // The form's theory the curve points into, kept while it does.
    std::shared_ptr<const RunResult> m_theory;
};

} // namespace resotron
