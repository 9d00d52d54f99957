#include "plot/oscillogram_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sampling_check.h"
#include "core/system_table.h"
#include "plot/shown_text.h"
#include "session/run_controller.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// The mean spacing of the samples: the closed forms' step, or the steps the
// damper's integration took.
double SampleStep(const Series& load)
{
    const int n = load.Count();
    return (load[static_cast<std::size_t>(n - 1)].first - load[0].first) / (n - 1);
}

// Markers a student can still tell apart on a pane.
constexpr std::size_t kMostOverlayPoints = 120;

// A record's samples in the model's time and position: the model starts at
// the window's first instant from the fitted state, about the fitted rest.
std::vector<OverlayPoint> RecordOverlay(const MeasuredRecord& record, double runEnd)
{
    const OscillationFit& fit = record.fit;
    const double end = std::min(fit.window.to, fit.window.from + runEnd);
    std::vector<std::size_t> inside;
    for (std::size_t i = 0; i < record.times.size() && i < record.values.size(); ++i)
        if (record.times[i] >= fit.window.from && record.times[i] <= end && std::isfinite(record.values[i]))
            inside.push_back(i);
    const std::size_t stride = std::max<std::size_t>(1, (inside.size() + kMostOverlayPoints - 1) / kMostOverlayPoints);
    std::vector<OverlayPoint> points;
    for (std::size_t k = 0; k < inside.size(); k += stride) {
        const double tau = record.times[inside[k]] - fit.window.from;
        points.push_back({tau, record.values[inside[k]] - fit.offset.value - fit.drift.value * tau});
    }
    return points;
}

}  // namespace

OscillogramView::OscillogramView(RunController& controller, QWidget* parent)
    : PlotView(controller,
               Plot(PlotStyle::Oscillogram, tr("Зависимость координаты груза от времени"), tr("t, с"), tr("x, м")),
               parent)
{
    connect(&controller, &RunController::resultChanged, this, &OscillogramView::Redraw);
    connect(&controller, &RunController::hiddenValuesChanged, this, &OscillogramView::Redraw);
    connect(&controller, &RunController::frameChanged, this, &OscillogramView::OnFrameChanged);
    connect(&controller, &RunController::measurementChanged, this, &OscillogramView::Redraw);
    // Each tick a new window: its curves, scales and marks all move on.
    connect(&controller, &RunController::liveAdvanced, this, &OscillogramView::Redraw);
}

namespace {

// The largest |x| of every curve drawn.
double LargestSwing(const RunResult& window)
{
    double largest = 0.0;
    for (const Series* s : {&window.load, &window.natural, &window.forced, &window.damper})
        for (int i = 0; i < s->Count(); ++i)
            if (std::isfinite((*s)[static_cast<std::size_t>(i)].second))
                largest = std::max(largest, std::abs((*s)[static_cast<std::size_t>(i)].second));
    return largest;
}

}  // namespace

void OscillogramView::SetUpExperiment(const RunResult* shown)
{
    Plot& plot = EditPlot();
    const LiveRun* run = Controller().Live();
    if (!shown || !run) {
        plot.SetFixedXWindow(std::nullopt);
        plot.SetSpan(std::nullopt);
        plot.SetTimeMarks({});
        plot.SetNote({});
        m_heldFor = nullptr;
        return;
    }
    // The axis spans the window's width from the first tick on: [0, W] while
    // the history is shorter, then [t − W, t]; paused, the whole history.
    const RunResult& window = *shown;
    const Series& load = window.load;
    const double first = load[0].first;
    const double last = load[static_cast<std::size_t>(load.Count() - 1)].first;
    const double width = Controller().Settings().totalTime;
    const double end = std::max(last, width);
    plot.SetFixedXWindow(std::pair{std::min(first, end - width), end});
    // Held (see HeldRange) rather than the window's own extent, which moves
    // at every tick as swings enter and leave it; symmetric, since every
    // system swings about its rest at x = 0 and the time axis then stays in
    // the middle where the eye expects it.
    if (m_heldFor != run) {
        m_heldFor = run;
        m_swing.Reset();
    }
    const double swing = m_swing.Update(LargestSwing(window), last);
    if (swing > 0.0)
        plot.SetSpan(ZoomRange{first, first, -swing, swing});
    else
        plot.SetSpan(std::nullopt);

    std::vector<TimeMark> marks;
    const std::string sign = InterfaceDecimalSign().toStdString();
    // A change takes effect at the motion's instant, up to a step after the
    // newest sample: its line stands at that sample.
    for (const LiveChangeMark& mark : run->Changes())
        if (mark.time >= first - 1e-9)
            marks.push_back({std::min(mark.time, last), QString::fromStdString(mark.Text(sign))});
    plot.SetTimeMarks(std::move(marks));

    QString note;
    if (run->CurrentSettling().outcome == Settling::Outcome::Never)
        note = tr("Без трения колебания не установятся");
    else if (run->Settled())
        note = tr("Установилось за %1 с").arg(ShownText(run->SettlingDuration()));
    else
        note = tr("Устанавливается…");
    plot.SetNote(note);
}

void OscillogramView::SetShowsDriveForce(bool shows)
{
    if (shows == m_showsDriveForce)
        return;
    m_showsDriveForce = shows;
    Redraw();
}

const Series* OscillogramView::DriveForce(const RunResult& run, const Parameters& p)
{
    // Without stiffness there is no static displacement to scale the force by.
    if (!(p.stiffness > 0.0))
        return nullptr;
    if (m_driveForceRun == &run && m_driveForceParameters == p && m_driveForce.Count() == run.load.Count())
        return &m_driveForce;
    m_driveForce.Clear();
    m_driveForce.Reserve(static_cast<std::size_t>(run.load.Count()));
    const double amplitude = p.forceAmplitude / p.stiffness;
    for (int i = 0; i < run.load.Count(); ++i) {
        const double t = run.load[static_cast<std::size_t>(i)].first;
        m_driveForce.Append(t, amplitude * std::cos(p.driveFrequency * t));
    }
    m_driveForceRun = &run;
    m_driveForceParameters = p;
    return &m_driveForce;
}

void OscillogramView::RedrawSurface()
{
    Plot& plot = EditPlot();
    const RunResult* result = TakeRun();
    if (!result || result->load.Count() < 2) {
        m_driveForceRun = nullptr;
        SetUpExperiment(nullptr);
        SetDrawn(false, -1);
        plot.Clear(Surface());
        return;
    }
    const SystemDescription& system = Describe(result->system);
    const Parameters& parameters = Controller().RunParameters();
    const QString x = QStringLiteral("x");
    ReadoutNames names{QStringLiteral("t"), tr("с"), {x, x, x, QStringLiteral("F/k")}, tr("м")};
    std::vector<PlotCurve> curves;
    std::vector<LegendItem> legend;
    if (system.scene == SceneKind::Damper) {
        plot.SetTitle(tr("Осциллограммы движения груза и демпфера"), tr("Осциллограммы груза и демпфера"));
        plot.SetYName(tr("x, y, м"));
        names.y[1] = QStringLiteral("y");
        curves = {{&result->load, Plot::kBlue}, {&result->damper, Plot::kRed}};
        legend = {{Plot::kBlue, tr("Колебания груза")}, {Plot::kRed, tr("Колебания демпфера")}};
    } else if (system.driven && Controller().HidesTheory()) {
        // The parts are the closed form's, of a variant's hidden values: the
        // forced one's swing is the amplitude the student is to measure.
        plot.SetTitle(tr("Осциллограмма движения груза"));
        plot.SetYName(tr("x, м"));
        curves = {{&result->load, Plot::kBlue}};
    } else if (system.driven) {
        plot.SetTitle(tr("Осциллограмма движения груза, собственные и вынужденные колебания"),
                      tr("Осциллограмма движения груза"));
        plot.SetYName(tr("x, м"));
        curves = {{&result->load, Plot::kBlue}, {&result->natural, Plot::kRed}, {&result->forced, Plot::kGreen}};
        legend = {{Plot::kRed, tr("Собственные колебания")},
                  {Plot::kGreen, tr("Вынужденные колебания")},
                  {Plot::kBlue, tr("Результирующие колебания")}};
    } else {
        plot.SetTitle(tr("Осциллограмма движения груза"));
        plot.SetYName(tr("x, м"));
        curves = {{&result->load, Plot::kBlue}};
        if (system.Fills(MotionSeries::Natural))
            curves.push_back({&result->natural, Plot::kRed});
    }
    plot.SetXName(tr("t, с"));
    const bool experiment = Controller().ShowsExperiment();
    SetUpExperiment(experiment ? result : nullptr);
    // F/k would give a hidden stiffness away by its swing. An experiment's
    // generator keeps its phase across a change of ω, which cos ωt does not.
    if (system.driven && m_showsDriveForce && !Controller().HidesTheory() && !experiment) {
        if (const Series* force = DriveForce(*result, parameters)) {
            names.y[curves.size()] = QStringLiteral("F/k");
            curves.push_back({force, Plot::kMagenta});
            legend.push_back({Plot::kMagenta, QStringLiteral("F(t)/k")});
        }
    }
    SetReadoutNames(names);

    const SystemType shown = result->system;
    PinnedSeries pins = TakePins([shown](const RunResult& run) { return run.system == shown ? &run.load : nullptr; });
    std::vector<OverlayPoint> overlay;
    if (const auto& measurement = Controller().Measurement())
        if (const MeasuredRecord* record = measurement->Record()) {
            const Series& load = result->load;
            overlay = RecordOverlay(*record, load[static_cast<std::size_t>(load.Count() - 1)].first);
        }
    // A lone load curve needs no legend until pins or a measurement stand
    // beside it.
    if (legend.empty() && (!pins.curves.empty() || !overlay.empty()))
        legend.push_back({Plot::kBlue, tr("Колебания груза")});
    if (!overlay.empty())
        legend.push_back({Plot::kOverlay, tr("Измерение"), LegendItem::Swatch::Square});
    plot.SetOverlay(std::move(overlay));
    legend.insert(legend.end(), pins.legend.begin(), pins.legend.end());
    plot.SetCurves(curves);
    plot.SetPinnedCurves(std::move(pins.curves));
    plot.SetLegend(std::move(legend));
    plot.SetWarning(QString::fromStdString(
        SamplingWarning(CheckSampling(result->system, parameters, SampleStep(result->load)), TranslatedText)));

    const int frame = Controller().FrameIndex();
    plot.Draw(Surface(), frame);
    SetDrawn(true, frame);
}

void OscillogramView::OnFrameChanged(int frame)
{
    if (frame == DrawnFrame())
        return;
    if (!ShowsCurves()) {
        RedrawSurface();
    } else {
        // An earlier frame is drawn whole; later ones add their segments.
        EditPlot().DrawStep(Surface(), DrawnFrame(), frame);
        SetDrawn(true, frame);
    }
    RequestRepaint();
}

} // namespace resotron
