#include "plot/diagram_view.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "core/frequency_response.h"
#include "core/frequency_sweep.h"
#include "core/system_table.h"
#include "plot/shown_text.h"
#include "session/recorded_points.h"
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

ReadoutNames NamesOf(DiagramKind kind)
{
    const auto names = [](const QString& x, const QString& xUnit, const QString& y, const QString& yUnit) {
        return ReadoutNames{x, xUnit, {y, y, y, y}, yUnit};
    };
    switch (kind) {
    case DiagramKind::PhasePortrait:
        return names(QStringLiteral("x"), DiagramView::tr("м"), QStringLiteral("v"), DiagramView::tr("м/с"));
    case DiagramKind::Phase:
        return names(QStringLiteral("ω"), DiagramView::tr("рад/с"), QStringLiteral("arg K"), DiagramView::tr("рад"));
    case DiagramKind::Nyquist:
        return names(QStringLiteral("Re K"), DiagramView::tr("м"), QStringLiteral("Im K"), DiagramView::tr("м"));
    case DiagramKind::Power:
        return {QStringLiteral("ω"),
                DiagramView::tr("рад/с"),
                {QStringLiteral("P")},
                DiagramView::tr("Вт")};
    case DiagramKind::Energy: // named curve by curve where they are chosen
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

// Enough steps for the eye to read an age, few enough to keep each visible.
constexpr int kTrailBands = 6;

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
    connect(&controller.Recorded(), &RecordedPoints::changed, this, &DiagramView::Redraw);
    // An experiment's phase portrait is a new window each tick; a
    // characteristic stays, and only its ring moves with the frame.
    connect(&controller, &RunController::liveAdvanced, this, [this] {
        if (GetPlot().Style() == PlotStyle::PhasePortrait || !ShowsCurves())
            Redraw();
    });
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
    default: plot.SetCurrentState(std::nullopt); break;
    }
}

// The amplitude response is the load's steady amplitude under the drive
// F₀·cos ωt entered, K = h/(ω₀² − ω² + 2iδω) with h = F₀/m: metres, not a
// ratio.
void DiagramView::SetTexts(const SystemDescription& system, DiagramKind kind)
{
    Texts t{tr("Фазовый портрет"), {}, tr("x, м"), tr("v, м/с")};
    {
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
        case DiagramKind::Power:
            t = {tr("Средняя мощность силы в установившемся режиме P(ω)"), tr("Мощность P(ω)"), tr("ω, рад/с"),
                 tr("P, Вт")};
            break;
        case DiagramKind::Energy:
            t = {tr("Энергия колебаний и работа сил"), tr("Энергия и работа сил"), tr("t, с"), tr("E, Дж")};
            break;
        case DiagramKind::PhasePortrait: break;
        }
    }
    Plot& plot = EditPlot();
    plot.SetTitle(t.title, t.shortTitle);
    plot.SetXName(t.xName);
    plot.SetYName(t.yName);
    SetReadoutNames(NamesOf(kind));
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

// The points taken by hand on the amplitude or phase response: φ is the
// lag behind the drive, so the plot's arg K is −φ, put on the curve's own
// branch where one is drawn.
std::vector<HandPoint> DiagramView::HandPointsOf(DiagramKind kind, const Oscillator* oscillator) const
{
    std::vector<HandPoint> points;
    if (kind != DiagramKind::Amplitude && kind != DiagramKind::Phase)
        return points;
    for (const LivePoint& p : Controller().Recorded().All()) {
        double y = p.amplitude;
        if (kind == DiagramKind::Phase) {
            y = -p.phaseLag;
            const double curve = oscillator ? CharacteristicAt(*oscillator, kind, p.frequency).second
                                            : std::numeric_limits<double>::quiet_NaN();
            if (std::isfinite(curve))
                y = curve + std::remainder(y - curve, 2.0 * std::numbers::pi);
        }
        points.push_back({p.frequency, y, p.settled});
    }
    return points;
}

// The window's trail grows and shrinks as the swing does; the frame holds
// still as the oscillogram's does (see HeldRange), about the rest at the
// origin.
void DiagramView::HoldPortraitRange(const Series& portrait)
{
    if (m_heldFor != Controller().Live()) {
        m_heldFor = Controller().Live();
        m_heldX.Reset();
        m_heldV.Reset();
    }
    double x = 0.0, v = 0.0;
    for (int i = 0; i < portrait.Count(); ++i) {
        const SeriesPoint& p = portrait[static_cast<std::size_t>(i)];
        if (std::isfinite(p.first) && std::isfinite(p.second)) {
            x = std::max(x, std::abs(p.first));
            v = std::max(v, std::abs(p.second));
        }
    }
    const Series& load = Controller().Result()->load;
    const double now = load.Empty() ? 0.0 : load[static_cast<std::size_t>(load.Count() - 1)].first;
    const double hx = m_heldX.Update(x, now);
    const double hv = m_heldV.Update(v, now);
    if (hx > 0.0 && hv > 0.0)
        EditPlot().SetSpan(ZoomRange{-hx, hx, -hv, hv});
    else
        EditPlot().SetSpan(std::nullopt);
}

void DiagramView::RedrawSurface()
{
    Plot& plot = EditPlot();
    // A characteristic zoomed on its peak stays so while the knob turns;
    // the trail of the phase portrait too.
    const RunResult* run = TakeRun(true);
    m_markedFrequency = Controller().CurrentParameters().driveFrequency;
    const DiagramKind kind = Controller().Settings().diagram;
    const SystemDescription& system = Describe(Controller().Settings().system);
    plot.SetBand(std::nullopt);
    plot.SetNote({});
    if (kind == DiagramKind::Energy && system.Offers(kind)) {
        m_theory = nullptr;
        DrawEnergy(run, system);
        return;
    }
    if (kind == DiagramKind::Power && system.Offers(kind)) {
        m_theory = Controller().Preview();
        DrawPower(system);
        return;
    }
    const bool portrait = !IsCharacteristic(kind);
    // A phase portrait is the run's motion; a characteristic is the theory of
    // the form's values, with or without a run.
    m_theory = portrait ? nullptr : Controller().Preview();
    const RunResult* source = portrait ? run : m_theory.get();
    const Series* series = source && source->system == system.type ? &source->Diagram(kind) : nullptr;
    // A variant's characteristic would show the resonance its hidden values
    // set: only what a sweep measured is drawn, joined in order.
    const bool hidesTheory = !portrait && Controller().HidesTheory();
    std::vector<MeasuredPoint> measured;
    // The student's own measurement, drawn in a variant as well.
    std::vector<HandPoint> hand =
        portrait ? std::vector<HandPoint>{}
                 : HandPointsOf(kind, hidesTheory || !m_theory ? nullptr : &m_theory->oscillator);
    if (hidesTheory) {
        m_measuredCurve.Clear();
        measured = MeasuredPointsOf(system.type, kind);
        for (const MeasuredPoint& p : measured)
            if (!p.growing)
                m_measuredCurve.Append(p.x, p.y);
        series = &m_measuredCurve;
    }
    // A variant without a sweep still shows the points taken by hand alone.
    const bool handAlone = hidesTheory && !hand.empty();
    if (!series || (series->Count() < 2 && !handAlone)) {
        ShowNothing();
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
    const double axisEnd =
        !portrait && kind != DiagramKind::Nyquist && !series->Empty() ? (*series)[series->Count() - 1].first : 0.0;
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
    if (hidesTheory) {
        if (!series->Empty())
            legend.push_back({colour, tr("измерено по точкам")});
    }
    else if (!pins.curves.empty() || !measured.empty() || !imported.empty() || !hand.empty())
        legend.push_back({colour, portrait ? tr("текущий прогон") : tr("теория")});
    if (!measured.empty() && !hidesTheory)
        legend.push_back({Plot::kMeasured, tr("измерено"), LegendItem::Swatch::Dot});
    if (std::any_of(hand.begin(), hand.end(), [](const HandPoint& p) { return p.settled; }))
        legend.push_back({Plot::kHand, tr("Мои измерения"), LegendItem::Swatch::Ring});
    if (std::any_of(hand.begin(), hand.end(), [](const HandPoint& p) { return !p.settled; }))
        legend.push_back({Plot::kHandEarly, tr("Мои измерения до установления"), LegendItem::Swatch::DashedRing});
    if (!imported.empty())
        legend.push_back({Plot::kOverlay, tr("измерение из файла"), LegendItem::Swatch::Square});
    legend.insert(legend.end(), pins.legend.begin(), pins.legend.end());
    plot.SetPinnedCurves(std::move(pins.curves));
    plot.SetMeasuredPoints(std::move(measured));
    plot.SetOverlay(std::move(imported));
    plot.SetHandPoints(std::move(hand));
    plot.SetFadingBands(portrait && Controller().ShowsExperiment() ? kTrailBands : 1);
    if (portrait && Controller().ShowsExperiment())
        HoldPortraitRange(*series);
    else
        plot.SetSpan(std::nullopt);
    plot.SetLegend(std::move(legend));

    DrawAtTheFrame();
}

void DiagramView::DrawEnergy(const RunResult* run, const SystemDescription& system)
{
    Plot& plot = EditPlot();
    if (!run || run->system != system.type || run->load.Count() < 2) {
        m_energyOf = nullptr;
        ShowNothing();
        return;
    }
    if (m_energyOf.get() != run) {
        FillEnergyCurves(*run, m_energy);
        m_energyOf = Controller().Result();
    }
    SetTexts(system, DiagramKind::Energy);
    ReadoutNames names{QStringLiteral("t"), tr("с"), {}, tr("Дж")};
    std::vector<PlotCurve> curves{{&m_energy.total, Qt::black}, {&m_energy.kinetic, Plot::kBlue},
                                  {&m_energy.potential, Plot::kGreen}};
    std::vector<LegendItem> legend{{Qt::black, QStringLiteral("E = T + U")},
                                   {Plot::kBlue, tr("кинетическая T")},
                                   {Plot::kGreen, tr("потенциальная U")}};
    names.y = {QStringLiteral("E"), QStringLiteral("T"), QStringLiteral("U")};
    if (m_energy.driven) {
        names.y[curves.size()] = QStringLiteral("W");
        curves.push_back({&m_energy.driveWork, Plot::kMagenta});
        legend.push_back({Plot::kMagenta, tr("работа силы W")});
    }
    if (m_energy.damped) {
        names.y[curves.size()] = QStringLiteral("D");
        curves.push_back({&m_energy.dissipated, Plot::kRed});
        legend.push_back({Plot::kRed, tr("потери D")});
    }
    SetReadoutNames(names);
    plot.SetStyle(PlotStyle::Oscillogram);
    plot.SetCapsPeak(false);
    plot.SetMarker(std::nullopt);
    plot.SetMeasuredPoints({});
    plot.SetPinnedCurves({});
    plot.SetCurves(curves);
    plot.SetLegend(std::move(legend));
    // What a student checks the motion by: the work in less the loss is the
    // energy gained, to the rounding of the computation.
    plot.SetNote(tr("Баланс: |E − E₀ − (W − D)| ≤ %1 Дж").arg(ShownText(m_energy.largestResidual)));
    DrawAtTheFrame();
}

void DiagramView::DrawPower(const SystemDescription& system)
{
    Plot& plot = EditPlot();
    const RunResult* source = m_theory.get();
    if (!source || source->system != system.type) {
        ShowNothing();
        return;
    }
    const Oscillator& oscillator = source->oscillator;
    const double w = m_markedFrequency;
    FillPowerCurves(oscillator, w, m_power);
    if (m_power.drive.Count() < 2) {
        ShowNothing();
        return;
    }
    SetTexts(system, DiagramKind::Power);
    const PowerResponse& response = m_power.response;
    const bool damper = system.scene == SceneKind::Damper;
    std::vector<PlotCurve> curves{{&m_power.drive, Plot::kBrown}};
    std::vector<LegendItem> legend;
    if (damper) {
        // The drive's last, over the frictions' shares: where one friction
        // takes it all, their curves meet.
        curves = {{&m_power.loadFriction, Plot::kBlue}, {&m_power.damperFriction, Plot::kRed},
                  {&m_power.drive, Plot::kBrown}};
        legend = {{Plot::kBrown, tr("сила отдаёт P")},
                  {Plot::kBlue, tr("трение груза P₁")},
                  {Plot::kRed, tr("трение демпфера P₂")}};
        SetReadoutNames({QStringLiteral("ω"), tr("рад/с"),
                         {QStringLiteral("P₁"), QStringLiteral("P₂"), QStringLiteral("P")}, tr("Вт")});
    }
    plot.SetStyle(PlotStyle::Characteristic);
    plot.SetCapsPeak(false);
    plot.SetMarker(DriveMarker{SeriesPoint{w, MeanPowerAt(oscillator, w).drive}});
    plot.SetMeasuredPoints({});
    plot.SetPinnedCurves({});
    plot.SetCurves(curves);
    plot.SetLegend(std::move(legend));
    QString note;
    switch (response.kind) {
    case PowerKind::None: note = tr("Без силы мощность не подводится"); break;
    case PowerKind::UnboundedAtResonance:
        note = tr("Без трения сила в среднем не отдаёт мощности, кроме резонанса ω = ω₀, где амплитуда растёт без предела");
        break;
    case PowerKind::Finite:
        if (std::isfinite(response.width)) {
            plot.SetBand(HalfPowerBand{response.lowerHalfPower, response.upperHalfPower, response.peakPower / 2.0,
                                       QStringLiteral("Δω")});
            if (damper) {
                // Two masses, two peaks: the band is the highest one's.
                note = tr("Δω = %1 рад/с у пика ω = %2 рад/с, ω/Δω = %3")
                           .arg(ShownText(response.width), ShownText(response.peakFrequency),
                                ShownText(response.peakFrequency / response.width));
            } else {
                note = tr("Δω = %1 рад/с, Q = ω₀/Δω = %2").arg(ShownText(response.width), ShownText(response.widthQuality));
                if (std::isfinite(response.dampingQuality))
                    note += tr(", ω₀/(2δ) = %1").arg(ShownText(response.dampingQuality));
            }
        }
        break;
    }
    plot.SetNote(note);
    DrawAtTheFrame();
}

void DiagramView::ShowNothing()
{
    SetDrawn(false, -1);
    EditPlot().Clear(Surface());
    UpdateCurrentState();
}

void DiagramView::DrawAtTheFrame()
{
    const int frame = Controller().FrameIndex();
    EditPlot().Draw(Surface(), frame);
    SetDrawn(true, frame);
    UpdateCurrentState();
}

void DiagramView::OnFrameChanged(int frame)
{
    UpdateCurrentState();
    // Only the motion grows with the playback; an earlier frame draws it whole.
    if (!ShowsGrowingCurves() || frame == DrawnFrame()) {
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
    // The characteristic follows the form (which a playback locks, but an
    // experiment leaves its live values to turn); a phase portrait only
    // veils itself.
    if ((!Controller().IsPlaying() || Controller().IsLive()) && !ShowsGrowingCurves() &&
        (Controller().Preview() != m_theory || Controller().CurrentParameters().driveFrequency != m_markedFrequency))
        Redraw();
}

} // namespace resotron
