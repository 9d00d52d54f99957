/*
 * Handles a plot pane's input and hands the drawing itself to Plot. Subclasses take their run with
 * TakeRun and their pins with TakePins, then say what is drawn with SetDrawn. Redraw has them
 * paint the whole picture anew through RedrawSurface. Each paint copies that retained picture and
 * then draws, over it, the plot's current state, the stale veil and the crosshair. The wheel, a
 * drag and a double click change the zoom window and end in a full redraw, while plain mouse
 * movement only updates the read-out and asks for a repaint.
 */
#include "plot/plot_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "core/parameter_difference.h"
#include "session/pinned_runs.h"
#include "session/run_controller.h"
#include "session/stale_run.h"

namespace resotron {

namespace {

// One notch of the wheel.
constexpr double kWheelZoom = 1.25;
// How far the window may shrink or grow against the whole data.
constexpr double kDeepestZoom = 1e5;
// The window may be at most four times the full data's width, or as little as 1/100000 of it; the
// ratio is full width over window width.
constexpr double kFarthestZoom = 0.25;

}  // namespace

PlotView::PlotView(RunController& controller, const Plot& plot, QWidget* parent)
    : RetainedSurface(parent), m_controller(controller), m_plot(plot)
{
    // Lets hover moves reach mouseMoveEvent with no button held.
    setMouseTracking(true);
    // Pins are drawn into the retained picture, so a pin change needs a full redraw. A parameter
    // change only repaints, because the veil is painted over the picture in paintEvent.
    connect(&controller.Pins(), &PinnedRuns::changed, this, &PlotView::Redraw);
    // Whether the run shown still describes the form changes with the form.
    connect(&controller, &RunController::parametersChanged, this, qOverload<>(&QWidget::update));
}

PlotView::PinnedSeries PlotView::TakePins(const std::function<const Series*(const RunResult&)>& pick)
{
    PinnedSeries pins;
    // Refilled on each call; holding the pins' runs keeps the returned series pointers valid while
    // the plot uses them.
    m_shownPins.clear();
    const std::vector<PinnedRun>& all = m_controller.Pins().All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PinnedRun& pin = all[i];
        const Series* series = pin.run ? pick(*pin.run) : nullptr;
        if (!series || series->Empty())
            continue;
        // The colour follows the pin's place in the whole list, so a skipped pin leaves its colour
        // unused rather than shifting the others.
        const QColor colour = Plot::PinColour(static_cast<int>(i));
        m_shownPins.push_back(pin.run);
        pins.curves.push_back({series, colour});
        QString text = QString::fromStdString(
            DescribeDifference(pin.run->system, pin.parameters, m_controller.RunParameters()));
        if (text.isEmpty())
            text = tr("те же параметры");
        pins.legend.push_back({colour, text, LegendItem::Swatch::ThinLine});
    }
    return pins;
}

const RunResult* PlotView::TakeRun(bool keepOverExperiment)
{
    const int experiment = m_controller.ShowsExperiment() ? m_controller.ExperimentNumber() : 0;
    // True only when both the old and new results are windows of one nonzero experiment; for a
    // plain run the number is 0.
    const bool sameExperiment = keepOverExperiment && experiment != 0 && experiment == m_shownExperiment;
    // Results are compared by pointer, so only a different result object drops the zoom.
    if (m_controller.Result() != m_shown && !sameExperiment)
        m_plot.ResetZoom();
    m_shown = m_controller.Result();
    m_shownExperiment = experiment;
    return m_shown.get();
}

void PlotView::SetDrawn(bool showsCurves, int frame)
{
    m_showsCurves = showsCurves;
    m_drawnFrame = frame;
    // The curves under a resting cursor may have grown or moved.
    if (m_readout)
        m_readout = ReadoutAt(m_readout->cursor);
}

void PlotView::PaintPicture(QPainter& painter)
{
    if (!m_showsCurves) {
        // With no curves the painter, screen or export, gets a blank white pane.
        painter.fillRect(rect(), Qt::white);
        return;
    }
    m_plot.Paint(painter, size(), m_drawnFrame);
}

void PlotView::Redraw()
{
    RedrawSurface();
    RequestRepaint();
}

void PlotView::changeEvent(QEvent* event)
{
    // The titles, axis names and legends are set anew at each drawing.
    if (event->type() == QEvent::LanguageChange)
        Redraw();
    RetainedSurface::changeEvent(event);
}

std::optional<Readout> PlotView::ReadoutAt(QPoint pixel) const
{
    if (!m_showsCurves || !m_plot.Frame().contains(pixel))
        return std::nullopt;
    Readout readout{pixel, {}};
    for (const NearestPoint& p : m_plot.NearestPoints(pixel, m_drawnFrame))
        readout.lines.push_back({p, m_plot.ToPixel(p.value.first, p.value.second), m_plot.CurveColour(p.curve),
                                 ReadoutText(m_names, p)});
    return readout;
}

void PlotView::ZoomAbout(QPoint pixel, double factor)
{
    if (!m_showsCurves)
        return;
    const QPointF about = m_plot.ToWorld(pixel);
    const ZoomRange window = ZoomedAbout(m_plot.ShownWindow(), about.x(), about.y(), factor);
    const ZoomRange full = m_plot.FullWindow();
    const double ratio = (full.xMax - full.xMin) / (window.xMax - window.xMin);
    // With a full width of 10, a window of 0.0001 gives a ratio of 1e5 and passes, while 0.00005
    // gives 2e5 and is ignored. The negated test also rejects a NaN ratio.
    if (!(ratio <= kDeepestZoom && ratio >= kFarthestZoom))
        return;
    ShowWindowKeeping(window, pixel, about);
}

void PlotView::PanBy(QPoint delta)
{
    if (!m_showsCurves)
        return;
    // The pixel delta becomes a world delta as the difference of two mapped points. The window
    // moves the opposite way so the picture follows the cursor, and the world point under the
    // frame centre is to land at centre + delta.
    const QPointF moved = m_plot.ToWorld(delta) - m_plot.ToWorld(QPoint(0, 0));
    const QPoint centre = m_plot.Frame().center();
    ShowWindowKeeping(Panned(m_plot.ShownWindow(), -moved.x(), -moved.y()), centre + delta,
                      m_plot.ToWorld(centre));
}

void PlotView::ShowWindowKeeping(ZoomRange window, QPoint pixel, QPointF world)
{
    // The labels' room depends on the window, and the window on the room: a
    // few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        m_plot.SetZoom(window);
        m_plot.Prepare(Surface().deviceIndependentSize().toSize());
        const QPointF now = m_plot.ToWorld(pixel);
        if (now == world)
            break;
        window = Panned(window, world.x() - now.x(), world.y() - now.y());
    }
    SetZoom(window);
}

void PlotView::SetZoom(const ZoomRange& window)
{
    m_plot.SetZoom(window);
    Redraw();
}

void PlotView::ResetZoom()
{
    m_plot.ResetZoom();
    Redraw();
}

void PlotView::paintEvent(QPaintEvent* event)
{
    // The base copies the retained picture first; everything after it is painted afresh on each
    // paint event.
    RetainedSurface::paintEvent(event);
    if (!m_showsCurves)
        return;
    // Over the retained picture, which neither the playback's state, the
    // veil nor the hover touches.
    QPainter painter(this);
    m_plot.DrawCurrentState(painter);
    if (ShowsRunMotion()) {
        const QString stale = StaleRunNote(m_controller);
        if (!stale.isEmpty())
            PaintStaleVeil(painter, rect(), m_plot.Frame().isEmpty() ? QRectF(rect()) : QRectF(m_plot.Frame()), stale);
    }
    if (m_readout)
        DrawReadout(painter, *m_readout, m_plot.Frame(), rect());
}

void PlotView::UpdateReadout(QPoint pixel)
{
    m_readout = ReadoutAt(pixel);
    update();
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = event->position().toPoint();
    // Pans only while a left press is recorded and the button is still held. m_dragFrom moves on
    // with each event, so each delta is the step since the last one.
    if (m_dragFrom && (event->buttons() & Qt::LeftButton)) {
        PanBy(pixel - *m_dragFrom);
        m_dragFrom = pixel;
    }
    UpdateReadout(pixel);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position().toPoint();
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom.reset();
}

void PlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ResetZoom();
}

void PlotView::wheelEvent(QWheelEvent* event)
{
    // angleDelta is in eighths of a degree and 120 is one notch: two notches zoom by 1.25² =
    // 1.5625, negative ones zoom out, and a purely horizontal scroll does nothing.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0)
        ZoomAbout(event->position().toPoint(), std::pow(kWheelZoom, notches));
    // Accepted even without a zoom, so the wheel never scrolls a parent.
    event->accept();
}

void PlotView::leaveEvent(QEvent* event)
{
    RetainedSurface::leaveEvent(event);
    // The crosshair is hidden once the cursor leaves the pane.
    m_readout.reset();
    update();
}

} // namespace resotron
