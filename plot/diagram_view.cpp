#include "plot/diagram_view.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "core/frequency_response.h"
#include "core/frequency_sweep.h"
#include "core/system_table.h"
#include "session/run_controller.h"
#include "session/sweep_runner.h"

namespace resotron {

namespace {

struct Texts {
    QString title;
    QString shortTitle;
    QString xName;
    QString yName;
};

ReadoutNames NamesOf(const SystemDescription& system, DiagramKind kind)
{
    const auto names = [](const QString& x, const QString& xUnit, const QString& y, const QString& yUnit) {
        return ReadoutNames{x, xUnit, {y, y, y, y}, yUnit};
    };
    if (system.diagrams.empty())
        return names(QStringLiteral("x"), DiagramView::tr("м"), QStringLiteral("v"), DiagramView::tr("м/с"));
    switch (kind) {
    case DiagramKind::Phase:
        return names(QStringLiteral("ω"), DiagramView::tr("рад/с"), QStringLiteral("arg K"), DiagramView::tr("рад"));
    case DiagramKind::Nyquist:
        return names(QStringLiteral("Re K"), DiagramView::tr("м"), QStringLiteral("Im K"), DiagramView::tr("м"));
    case DiagramKind::Amplitude: break;
    }
    return names(QStringLiteral("ω"), DiagramView::tr("рад/с"), QStringLiteral("A"), DiagramView::tr("м"));
}

// The load's motion at sample i as the complex amplitude K of the drive it
// would follow steadily: x = |K|·cos(ωt + arg K) makes x − i·v/ω = K·e^{iωt}.
// The velocity is the damper's integrated one, or the central difference.
std::complex<double> MomentaryResponse(const RunResult& run, int i, double w)
{
    const Series& load = run.load;
    const int last = load.Count() - 1;
    const auto at = [&load](int k) { return load[static_cast<std::size_t>(k)]; };
    double v = 0.0;
    if (run.loadVelocity.Count() == load.Count()) {
        v = run.loadVelocity[static_cast<std::size_t>(i)].second;
    } else {
        const int before = std::max(0, i - 1);
        const int after = std::min(last, i + 1);
        v = (at(after).second - at(before).second) / (at(after).first - at(before).first);
    }
    const double t = at(i).first;
    return std::complex<double>(at(i).second, -v / w) * std::polar(1.0, -w * t);
}

}  // namespace

DiagramView::DiagramView(RunController& controller, QWidget* parent)
    : PlotView(controller,
               Plot(PlotStyle::PhasePortrait, tr("Фазовый портрет"), tr("x, м"), tr("v, м/с")),
               parent)
{
    connect(&controller, &RunController::resultChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::diagramChanged, this, &DiagramView::OnDiagramChanged);
    connect(&controller, &RunController::systemChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::parametersChanged, this, &DiagramView::OnParametersChanged);
    connect(&controller, &RunController::frameChanged, this, &DiagramView::OnFrameChanged);
    connect(&controller.Sweep(), &SweepRunner::resultChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::hiddenValuesChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::measurementChanged, this, &DiagramView::Redraw);
    for (auto signal : {&RunController::runStarted, &RunController::runPaused, &RunController::runEnded})
        connect(&controller, signal, this, [this] {
            UpdateCurrentState();
            update();
        });
}

void DiagramView::UpdateCurrentState()
{
    Plot& plot = EditPlot();
    const RunResult* run = Controller().Result().get();
    const int frame = Controller().FrameIndex();
    if (!Controller().IsPlaying() || !ShowsCurves() || !run || frame < 0) {
        plot.SetCurrentState(std::nullopt);
        return;
    }
    if (plot.Style() == PlotStyle::PhasePortrait) {
        const Series& portrait = run->Diagram(Controller().Settings().diagram);
        if (portrait.Empty())
            plot.SetCurrentState(std::nullopt);
        else
            plot.SetCurrentState(portrait[static_cast<std::size_t>(std::min(frame, portrait.Count() - 1))]);
        return;
    }
    const double w = Controller().RunParameters().driveFrequency;
    if (run->load.Count() < 2 || !(w > 0.0) || !plot.Marker()) {
        plot.SetCurrentState(std::nullopt);
        return;
    }
    const std::complex<double> k = MomentaryResponse(*run, std::min(frame, run->load.Count() - 1), w);
    switch (Controller().Settings().diagram) {
    case DiagramKind::Amplitude: plot.SetCurrentState(SeriesPoint{w, std::abs(k)}); break;
    case DiagramKind::Phase: {
        // On the branch of the curve's own value there.
        const double theory = plot.Marker()->point.second;
        const double lag = std::isfinite(theory) ? theory + std::remainder(std::arg(k) - theory, 2.0 * std::numbers::pi)
                                                 : std::arg(k);
        plot.SetCurrentState(SeriesPoint{w, lag});
        break;
    }
    case DiagramKind::Nyquist: plot.SetCurrentState(SeriesPoint{k.real(), k.imag()}); break;
    }
}

// The amplitude response is the load's steady amplitude under the drive
// F₀·cos ωt entered, K = h/(ω₀² − ω² + 2iδω) with h = F₀/m: metres, not a
// ratio.
void DiagramView::SetTexts(const SystemDescription& system, DiagramKind kind)
{
    Texts t{tr("Фазовый портрет"), {}, tr("x, м"), tr("v, м/с")};
    if (!system.diagrams.empty()) {
        switch (kind) {
        case DiagramKind::Amplitude:
            t = {system.scene == SceneKind::Damper ? tr("АЧХ: установившаяся амплитуда груза A(ω)")
                                                   : tr("АЧХ: установившаяся амплитуда груза A(ω) = |K(iω)|"),
                 system.scene == SceneKind::Damper ? tr("АЧХ груза A(ω)") : tr("АЧХ A(ω) = |K(iω)|"), tr("ω, рад/с"),
                 tr("A, м")};
            break;
        case DiagramKind::Phase:
            t = {tr("ФЧХ: фаза груза относительно силы arg K(iω)"), tr("ФЧХ arg K(iω)"), tr("ω, рад/с"),
                 tr("arg K, рад")};
            break;
        case DiagramKind::Nyquist:
            t = {tr("АФЧХ: K(iω) на комплексной плоскости"), tr("АФЧХ K(iω)"), tr("Re K, м"), tr("Im K, м")};
            break;
        }
    }
    Plot& plot = EditPlot();
    plot.SetTitle(t.title, t.shortTitle);
    plot.SetXName(t.xName);
    plot.SetYName(t.yName);
    SetReadoutNames(NamesOf(system, kind));
}

// Only while they were taken for this run's parameters (the drive frequency
// aside), and where the sweep measures what the plot shows.
// Only while they were taken for the form's values (the drive frequency
// aside), and where the sweep measures what the plot shows.
namespace {
// An imported resonance curve on the characteristic it was measured as.
std::vector<OverlayPoint> CurveOverlay(const ImportedMeasurement* measurement, DiagramKind kind)
{
    std::vector<OverlayPoint> points;
    const MeasuredCurve* curve = measurement ? measurement->Curve() : nullptr;
    if (!curve || !(kind == DiagramKind::Amplitude || (kind == DiagramKind::Phase && !curve->phases.empty())))
        return points;
    const std::vector<double> phases = PhasesAsArgument(curve->phases);
    for (std::size_t i = 0; i < curve->frequencies.size(); ++i)
        if (kind == DiagramKind::Phase)
            points.push_back({curve->frequencies[i], phases[i]});
        else
            points.push_back({curve->frequencies[i], curve->amplitudes[i],
                              curve->uncertainties.empty() ? 0.0 : curve->uncertainties[i]});
    return points;
}
} // namespace

std::vector<MeasuredPoint> DiagramView::MeasuredPointsOf(SystemType system, DiagramKind kind) const
{
    std::vector<MeasuredPoint> points;
    const std::shared_ptr<const FrequencySweep>& sweep = Controller().Sweep().Result();
    const bool phase = kind == DiagramKind::Phase && system == SystemType::DrivenDamped;
    if (!sweep || !sweep->Describes(system, Controller().CurrentParameters()) ||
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
    const RunResult* run = TakeRun();
    m_markedFrequency = Controller().CurrentParameters().driveFrequency;
    const DiagramKind kind = Controller().Settings().diagram;
    const SystemDescription& system = Describe(Controller().Settings().system);
    const bool portrait = system.diagrams.empty();
    // A phase portrait is the run's motion; a characteristic is the theory of
    // the form's values, with or without a run.
    m_theory = portrait ? nullptr : Controller().Preview();
    const RunResult* source = portrait ? run : m_theory.get();
    const Series* series = source && source->system == system.type ? &source->Diagram(kind) : nullptr;
    // A variant's characteristic would show the resonance its hidden values
    // set: only what a sweep measured is drawn, joined in order.
    const bool hidesTheory = !portrait && Controller().HidesTheory();
    std::vector<MeasuredPoint> measured;
    if (hidesTheory) {
        m_measuredCurve.Clear();
        measured = MeasuredPointsOf(system.type, kind);
        for (const MeasuredPoint& p : measured)
            if (!p.growing)
                m_measuredCurve.Append(p.x, p.y);
        series = &m_measuredCurve;
    }
    if (!series || series->Count() < 2) {
        SetDrawn(false, -1);
        plot.Clear(Surface());
        UpdateCurrentState();
        return;
    }
    SetTexts(system, kind);
    const QColor colour = portrait ? Plot::kBlue : hidesTheory ? Plot::kMeasured : Plot::kBrown;
    if (hidesTheory) {
        plot.SetStyle(PlotStyle::Characteristic);
        plot.SetCapsPeak(false);
        plot.SetMarker(std::nullopt);
    } else if (portrait) {
        plot.SetStyle(PlotStyle::PhasePortrait);
        plot.SetCapsPeak(false);
        plot.SetMarker(std::nullopt);
    } else {
        const double w = m_markedFrequency;
        plot.SetStyle(kind == DiagramKind::Nyquist ? PlotStyle::ComplexPlane : PlotStyle::Characteristic);
        plot.SetCapsPeak(system.type == SystemType::Driven && kind == DiagramKind::Amplitude);
        plot.SetMarker(DriveMarker{CharacteristicAt(source->oscillator, kind, w)});
        // The phase over the amplitude response's frequencies: a heavy
        // damping turns it far beyond them.
        if (kind == DiagramKind::Phase && !source->amplitudeResponse.Empty() &&
            SpanCharacteristic(source->oscillator, kind, *series,
                               source->amplitudeResponse[source->amplitudeResponse.Count() - 1].first, m_spanned))
            series = &m_spanned;
        // The frequency axis reaches the dot.
        if (kind != DiagramKind::Nyquist && ContinueCharacteristic(source->oscillator, kind, *series, w, m_continued))
            series = &m_continued;
        measured = MeasuredPointsOf(system.type, kind);
    }
    plot.SetCurves({{series, colour}});

    const SystemType shown = system.type;
    // A pinned characteristic that stops short of the frequency axis's end
    // goes on to it.
    const double axisEnd = !portrait && kind != DiagramKind::Nyquist ? (*series)[series->Count() - 1].first : 0.0;
    std::size_t spans = 0;
    PinnedSeries pins = TakePins([&](const RunResult& pinned) -> const Series* {
        // A pinned run's characteristic is the theory of the same hidden values.
        if (pinned.system != shown || hidesTheory)
            return nullptr;
        const Series& own = pinned.Diagram(kind);
        if (axisEnd > 0.0 && spans < m_pinSpans.size() && !own.Empty() && own[own.Count() - 1].first < axisEnd &&
            SpanCharacteristic(pinned.oscillator, kind, own, axisEnd, m_pinSpans[spans]))
            return &m_pinSpans[spans++];
        return &own;
    });
    std::vector<OverlayPoint> imported =
        portrait || hidesTheory ? std::vector<OverlayPoint>{} : CurveOverlay(Controller().Measurement().get(), kind);
    std::vector<LegendItem> legend;
    if (hidesTheory)
        legend.push_back({colour, tr("измерено по точкам")});
    else if (!pins.curves.empty() || !measured.empty() || !imported.empty())
        legend.push_back({colour, portrait ? tr("текущий прогон") : tr("теория")});
    if (!measured.empty() && !hidesTheory)
        legend.push_back({Plot::kMeasured, tr("измерено"), LegendItem::Swatch::Dot});
    if (!imported.empty())
        legend.push_back({Plot::kOverlay, tr("измерение из файла"), LegendItem::Swatch::Square});
    legend.insert(legend.end(), pins.legend.begin(), pins.legend.end());
    plot.SetPinnedCurves(std::move(pins.curves));
    plot.SetMeasuredPoints(std::move(measured));
    plot.SetOverlay(std::move(imported));
    plot.SetLegend(std::move(legend));

    const int frame = Controller().FrameIndex();
    plot.Draw(Surface(), frame);
    SetDrawn(true, frame);
    UpdateCurrentState();
}

void DiagramView::OnFrameChanged(int frame)
{
    UpdateCurrentState();
    // Only a phase portrait grows with the playback; an earlier frame draws it whole.
    if (!ShowsPhasePortrait() || frame == DrawnFrame()) {
        if (GetPlot().CurrentState())
            update();
        return;
    }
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
    // The characteristic follows the form (which a playback locks); a phase
    // portrait only veils itself.
    if (!Controller().IsPlaying() && !ShowsPhasePortrait() &&
        (Controller().Preview() != m_theory || Controller().CurrentParameters().driveFrequency != m_markedFrequency))
        Redraw();
}

} // namespace resotron
