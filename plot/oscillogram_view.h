#pragma once

#include "core/parameters.h"
#include "plot/held_range.h"
#include "plot/plot_view.h"

namespace resotron {

class LiveRun;

// The oscillogram pane: the load's displacement against time, with the
// natural and forced parts of a driven motion or the damper's displacement,
// and on request the drive force F(t)/k of a driven system. Pinned runs show
// their load faintly behind. It grows with the frames of a playback and
// starts again at an earlier one. A sampling step too coarse for the run's
// fastest oscillation is named in red under the title.
//
// An experiment's window scrolls: the time axis is always the window's width,
// the knobs turned within it are marked, and the note under the title says
// whether the motion has settled since the last change.
class OscillogramView : public PlotView {
    Q_OBJECT
public:
    OscillogramView(RunController& controller, QWidget* parent = nullptr);

    // Off when the pane is made.
    void SetShowsDriveForce(bool shows);
    bool ShowsDriveForce() const { return m_showsDriveForce; }

protected:
    void RedrawSurface() override;

private:
    void OnFrameChanged(int frame);
    // Scales, marks and note of an experiment's window; null for a run.
    void SetUpExperiment(const RunResult* window);

    // The drive force over the run's samples: F₀·cos(ωt)/k, in the units of x.
    const Series* DriveForce(const RunResult& run, const Parameters& p);

    bool m_showsDriveForce = false;
    Series m_driveForce;
    // What m_driveForce was computed for.
    const RunResult* m_driveForceRun = nullptr;
    Parameters m_driveForceParameters;
    // The experiment's vertical range, and the experiment it belongs to.
    HeldRange m_swing;
    const LiveRun* m_heldFor = nullptr;
};

} // namespace resotron
