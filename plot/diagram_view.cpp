#include "diagram_view.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "frequency_response.h"
#include "frequency_sweep.h"
#include "run_controller.h"
#include "sweep_runner.h"
#include "system_table.h"

namespace {

struct Texts {
    const char16_t* title;
    const char16_t* xName;
    const char16_t* yName;
};

ReadoutNames NamesOf(const SystemDescription& system, DiagramKind kind)
{
    const auto names = [](const char16_t* x, const char16_t* xUnit, const char16_t* y, const char16_t* yUnit) {
        const QString yName = QString::fromUtf16(y);
        return ReadoutNames{QString::fromUtf16(x), QString::fromUtf16(xUnit), {yName, yName, yName, yName},
                            QString::fromUtf16(yUnit)};
    };
    if (system.diagrams.empty())
        return names(u"x", u"м", u"v", u"м/с");
    switch (kind) {
    case DiagramKind::Phase: return names(u"ω", u"рад/с", u"arg K", u"рад");
    case DiagramKind::Nyquist: return names(u"Re K", u"м", u"Im K", u"м");
    case DiagramKind::Amplitude: break;
    }
    return names(u"ω", u"рад/с", u"A", u"м");
}

}  // namespace

DiagramView::DiagramView(RunController& controller, ViewList* viewList, QWidget* parent)
    : PlotView(controller,
               Plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("x, м"),
                    QStringLiteral("v, м/с")),
               viewList, parent)
{
    connect(&controller, &RunController::resultChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::diagramChanged, this, &DiagramView::OnDiagramChanged);
    connect(&controller, &RunController::parametersChanged, this, &DiagramView::OnParametersChanged);
    connect(&controller, &RunController::frameChanged, this, &DiagramView::OnFrameChanged);
    connect(&controller.Sweep(), &SweepRunner::resultChanged, this, &DiagramView::Redraw);
}

// The amplitude response is the load's steady amplitude under the drive
// F₀·cos ωt entered, K = h/(ω₀² − ω² + 2iδω) with h = F₀/m: metres, not a
// ratio.
void DiagramView::SetTexts(const SystemDescription& system, DiagramKind kind)
{
    Texts t{u"Фазовый портрет", u"x, м", u"v, м/с"};
    if (!system.diagrams.empty()) {
        switch (kind) {
        case DiagramKind::Amplitude:
            t = {system.scene == SceneKind::Damper ? u"АЧХ: установившаяся амплитуда груза A(ω)"
                                                   : u"АЧХ: установившаяся амплитуда груза A(ω) = |K(iω)|",
                 u"ω, рад/с", u"A, м"};
            break;
        case DiagramKind::Phase:
            t = {u"ФЧХ: фаза груза относительно силы arg K(iω)", u"ω, рад/с", u"arg K, рад"};
            break;
        case DiagramKind::Nyquist: t = {u"АФЧХ: K(iω) на комплексной плоскости", u"Re K, м", u"Im K, м"}; break;
        }
    }
    Plot& plot = EditPlot();
    plot.SetTitle(QString::fromUtf16(t.title));
    plot.SetXName(QString::fromUtf16(t.xName));
    plot.SetYName(QString::fromUtf16(t.yName));
    SetReadoutNames(NamesOf(system, kind));
}

// Only while they were taken for this run's parameters (the drive frequency
// aside), and where the sweep measures what the plot shows.
std::vector<MeasuredPoint> DiagramView::MeasuredPointsOf(const RunResult& run, DiagramKind kind) const
{
    std::vector<MeasuredPoint> points;
    const std::shared_ptr<const FrequencySweep>& sweep = Controller().Sweep().Result();
    const bool phase = kind == DiagramKind::Phase && run.system == SystemType::DrivenDamped;
    if (!sweep || !sweep->Describes(run.system, Controller().RunParameters()) ||
        !(kind == DiagramKind::Amplitude || phase))
        return points;
    for (const SweepPoint& p : sweep->points) {
        if (p.state == SweepPointState::Measured)
            points.push_back({p.frequency, phase ? -p.phaseLag : p.amplitude, false});
        else if (p.state == SweepPointState::Growing && !phase)
            points.push_back({p.frequency, 0.0, true});
    }
    return points;
}

void DiagramView::RedrawSurface()
{
    Plot& plot = EditPlot();
    const RunResult* result = TakeRun();
    m_markedFrequency = Controller().CurrentParameters().driveFrequency;
    const DiagramKind kind = Controller().Settings().diagram;
    const Series* series = result ? &result->Diagram(kind) : nullptr;
    if (!series || series->Count() < 2) {
        SetDrawn(false, -1);
        plot.Clear(Surface());
        return;
    }
    const SystemDescription& system = Describe(result->system);
    SetTexts(system, kind);
    const bool portrait = system.diagrams.empty();
    const QColor colour = portrait ? Plot::kBlue : Plot::kBrown;
    std::vector<MeasuredPoint> measured;
    if (portrait) {
        plot.SetStyle(PlotStyle::PhasePortrait);
        plot.SetCapsPeak(false);
        plot.SetMarker(std::nullopt);
    } else {
        const double w = m_markedFrequency;
        plot.SetStyle(kind == DiagramKind::Nyquist ? PlotStyle::ComplexPlane : PlotStyle::Characteristic);
        plot.SetCapsPeak(result->system == SystemType::Driven && kind == DiagramKind::Amplitude);
        plot.SetMarker(DriveMarker{CharacteristicAt(result->oscillator, kind, w)});
        // The frequency axis reaches the dot.
        if (kind != DiagramKind::Nyquist && ContinueCharacteristic(result->oscillator, kind, *series, w, m_continued))
            series = &m_continued;
        measured = MeasuredPointsOf(*result, kind);
    }
    plot.SetCurves({{series, colour}});

    const SystemType shown = result->system;
    PinnedSeries pins = TakePins([shown, kind](const RunResult& run) {
        return run.system == shown ? &run.Diagram(kind) : nullptr;
    });
    std::vector<LegendItem> legend;
    if (!pins.curves.empty() || !measured.empty())
        legend.push_back({colour, portrait ? QStringLiteral("текущий прогон") : QStringLiteral("теория")});
    if (!measured.empty())
        legend.push_back({Plot::kMeasured, QStringLiteral("измерено"), LegendItem::Swatch::Dot});
    legend.insert(legend.end(), pins.legend.begin(), pins.legend.end());
    plot.SetPinnedCurves(std::move(pins.curves));
    plot.SetMeasuredPoints(std::move(measured));
    plot.SetLegend(std::move(legend));

    const int frame = Controller().FrameIndex();
    plot.Draw(Surface(), frame);
    SetDrawn(true, frame);
}

void DiagramView::OnFrameChanged(int frame)
{
    // Only a phase portrait grows with the playback; an earlier frame draws it whole.
    if (!ShowsPhasePortrait() || frame == DrawnFrame())
        return;
    EditPlot().DrawStep(Surface(), DrawnFrame(), frame);
    SetDrawn(true, frame);
    RequestRepaint();
}

void DiagramView::OnDiagramChanged()
{
    // Another characteristic has other axes: the zoom of the last one means nothing there.
    EditPlot().ResetZoom();
    Redraw();
}

void DiagramView::OnParametersChanged()
{
    if (!Controller().IsPlaying() && Controller().CurrentParameters().driveFrequency != m_markedFrequency)
        Redraw();
}
