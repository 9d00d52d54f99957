#pragma once

#include <array>

#include "core/series.h"
#include "plot/energy_curves.h"
#include "plot/held_range.h"
#include "plot/plot_view.h"
#include "plot/power_curves.h"
#include "session/pinned_runs.h"

namespace resotron {

struct SystemDescription;

// The pane beside the oscillogram: the phase portrait of a free oscillator's
// run, growing with the playback, or the chosen frequency characteristic of
// a driven one: the theory of the form's values, shown as soon as a system is
// chosen and following every change of them, with a dot at the drive
// frequency that the frequency axis always reaches. The points of a
// resonance curve taken for these values stand over the theory, and pinned
// runs show their characteristic faintly behind. During a playback a dot
// marks the state of the frame shown on the phase portrait, and on a
// characteristic a ring marks the load's amplitude and phase of the moment,
// which settles onto the drive frequency's dot as the transient dies away.
// The points the student took by hand in experiments stand over the
// amplitude and phase responses, hollow, until the system changes. An
// experiment's phase portrait is its window's trail, fading with age.
// Any system can show instead the energy of its run against time, growing
// with the playback, and a driven one the drive's mean power against ω with
// its half-power band.
class DiagramView : public PlotView {
    Q_OBJECT
public:
    DiagramView(RunController& controller, QWidget* parent = nullptr);

protected:
    void RedrawSurface() override;
    bool ShowsRunMotion() const override { return ShowsGrowingCurves(); }

private:
    void OnFrameChanged(int frame);
    void OnDiagramChanged();
    void OnParametersChanged();
    void SetTexts(const SystemDescription& system, DiagramKind kind);
    // A phase portrait or the energy: the run's motion, growing with its frames.
    bool ShowsGrowingCurves() const
    {
        return ShowsCurves() &&
               (GetPlot().Style() == PlotStyle::PhasePortrait || GetPlot().Style() == PlotStyle::Oscillogram);
    }
    void DrawEnergy(const RunResult* run, const SystemDescription& system);
    void DrawPower(const SystemDescription& system);
    // An empty pane, or the curves set up to the frame shown.
    void ShowNothing();
    void DrawAtTheFrame();
    std::vector<MeasuredPoint> MeasuredPointsOf(SystemType system, DiagramKind kind) const;
    std::vector<HandPoint> HandPointsOf(DiagramKind kind, const Oscillator* oscillator) const;
    // The state of the frame shown while a playback runs or waits, none
    // otherwise: see Plot::SetCurrentState.
    void UpdateCurrentState();

    // The drive frequency a characteristic marks.
    double m_markedFrequency = 0.0;
    // A characteristic continued up to the drive frequency.
    Series m_continued;
    // The phase over the amplitude response's frequencies.
    Series m_spanned;
    // Pinned characteristics continued to the end of the frequency axis.
    std::array<Series, PinnedRuns::kMostPins> m_pinSpans;
    // A variant's characteristic: the sweep's points joined, the theory hidden.
    Series m_measuredCurve;
    // The form's theory the curve points into, kept while it does.
    std::shared_ptr<const RunResult> m_theory;
    // The energy of the run shown, computed once a run.
    EnergyCurves m_energy;
    std::shared_ptr<const RunResult> m_energyOf;
    PowerCurves m_power;
    // An experiment's portrait: the ranges of x and v held between ticks,
    // and the experiment they belong to.
    HeldRange m_heldX;
    HeldRange m_heldV;
    const void* m_heldFor = nullptr;
    void HoldPortraitRange(const Series& portrait);
};

} // namespace resotron
