#pragma once

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/run_result.h"
#include "plot/plot.h"
#include "plot/readout.h"
#include "plot/retained_surface.h"

namespace resotron {

class RunController;

// A pane that shows one plot of the run and lets the student read it: a
// crosshair with the values of the nearest point of each curve while the
// mouse hovers, the wheel zooming about the cursor, a drag with the left
// button panning, a double click showing the whole data again. The zoom
// stays through resizes and frames, and ends with the run.
class PlotView : public RetainedSurface {
    Q_OBJECT
public:
    PlotView(RunController& controller, const Plot& plot, QWidget* parent = nullptr);

    const Plot& GetPlot() const { return m_plot; }
    // The picture the pane shows, onto any painter (SVG, PDF, a printer) as
    // on a surface of the pane's size.
    void PaintPicture(QPainter& painter);

    // What the crosshair shows with the cursor at `pixel`: none outside the
    // plot frame or without curves.
    std::optional<Readout> ReadoutAt(QPoint pixel) const;
    // The read-out on the screen now.
    const std::optional<Readout>& ShownReadout() const { return m_readout; }

    // `factor` times closer about the point under `pixel` (below 1: farther).
    void ZoomAbout(QPoint pixel, double factor);
    // The picture follows a drag by `delta` pixels.
    void PanBy(QPoint delta);
    void SetZoom(const ZoomRange& window);
    void ResetZoom();

protected:
    Plot& EditPlot() { return m_plot; }
    RunController& Controller() const { return m_controller; }
    // Takes the run to show; another run than the one shown drops the zoom,
    // unless `keepOverExperiment` and both are windows of one experiment.
    const RunResult* TakeRun(bool keepOverExperiment = false);
    // The pinned runs' series that `pick` takes of each (a pin it gives none
    // of is left out), each in its place's colour, with a legend item naming
    // what sets the pin apart from the run shown. The pins' runs are kept
    // while the plot points into them.
    struct PinnedSeries {
        std::vector<PinnedCurve> curves;
        std::vector<LegendItem> legend;
    };
    PinnedSeries TakePins(const std::function<const Series*(const RunResult&)>& pick);
    // Whether the surface shows curves, and at which frame the growing ones.
    void SetDrawn(bool showsCurves, int frame);
    bool ShowsCurves() const { return m_showsCurves; }
    int DrawnFrame() const { return m_drawnFrame; }
    void SetReadoutNames(const ReadoutNames& names) { m_names = names; }
    // The whole picture anew, and on the screen.
    void Redraw();
    // Whether the picture is the run's motion, veiled once the form has moved
    // on; a characteristic follows the form instead.
    virtual bool ShowsRunMotion() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateReadout(QPoint pixel);
    // Shows `window`, moved so that the world point `world` lies under
    // `pixel` once the frame has made room for the window's labels.
    void ShowWindowKeeping(ZoomRange window, QPoint pixel, QPointF world);

    RunController& m_controller;
    // The run the plot's curves point into, kept while they do.
    std::shared_ptr<const RunResult> m_shown;
    // The experiment whose window is shown; 0 for a run.
    int m_shownExperiment = 0;
    std::vector<std::shared_ptr<const RunResult>> m_shownPins;
    Plot m_plot;
    bool m_showsCurves = false;
    int m_drawnFrame = -1;
    ReadoutNames m_names;
    std::optional<Readout> m_readout;
    // Where the last drag event was, while the left button pans.
    std::optional<QPoint> m_dragFrom;
};

} // namespace resotron
