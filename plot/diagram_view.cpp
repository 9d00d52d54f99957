#include "diagram_view.h"

#include "compute_run.h"
#include "run_controller.h"
#include "system_table.h"

namespace {

ReadoutNames NamesOf(const SystemDescription& system, DiagramKind kind)
{
    const auto names = [](const char16_t* x, const char16_t* xUnit, const char16_t* y, const char16_t* yUnit) {
        const QString yName = QString::fromUtf16(y);
        return ReadoutNames{QString::fromUtf16(x), QString::fromUtf16(xUnit), {yName, yName, yName},
                            QString::fromUtf16(yUnit)};
    };
    if (system.diagrams.empty())
        return names(u"x", u"м", u"v", u"м/с");
    switch (kind) {
    case DiagramKind::Phase: return names(u"ω", u"рад/с", u"φ", u"рад");
    case DiagramKind::Nyquist: return names(u"Re K", u"", u"Im K", u"");
    case DiagramKind::Amplitude: break;
    }
    return names(u"ω", u"рад/с", u"|K|", u"");
}

}  // namespace

DiagramView::DiagramView(RunController& controller, ViewList* viewList, QWidget* parent)
    : PlotView(controller,
               Plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("x(t)"),
                    QStringLiteral("x'(t)")),
               viewList, parent)
{
    connect(&controller, &RunController::resultChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::diagramChanged, this, &DiagramView::OnDiagramChanged);
    connect(&controller, &RunController::parametersChanged, this, &DiagramView::OnParametersChanged);
    connect(&controller, &RunController::frameChanged, this, &DiagramView::OnFrameChanged);
}

void DiagramView::SetTexts(const SystemDescription& system, DiagramKind kind)
{
    struct Texts {
        const char16_t* title;
        const char16_t* xName;
        const char16_t* yName;
    };
    Texts t{u"Фазовый портрет", u"X", u"X'"};
    // Where the amplitude response is the one characteristic, its title is plain.
    if (system.diagrams.size() == 1) {
        t = {u"АЧХ", u"w", u"|K(iw)|"};
    } else if (!system.diagrams.empty()) {
        switch (kind) {
        case DiagramKind::Amplitude: t = {u"АЧХ:   |K(iw)|", u"w", u"|K(iw)|"}; break;
        case DiagramKind::Phase: t = {u"ФЧХ:   arg K(iw)", u"w", u"argK(iw)"}; break;
        case DiagramKind::Nyquist: t = {u"АФЧХ:   K(iw)", u"Re K", u"Im K"}; break;
        }
    }
    Plot& plot = EditPlot();
    plot.SetTitle(QString::fromUtf16(t.title));
    plot.SetXName(QString::fromUtf16(t.xName));
    plot.SetYName(QString::fromUtf16(t.yName));
    SetReadoutNames(NamesOf(system, kind));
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
    plot.SetSystem(result->system);
    plot.SetCurves({series});
    const int frame = Controller().FrameIndex();
    if (system.diagrams.empty()) {
        plot.SetStyle(PlotStyle::PhasePortrait);
    } else {
        plot.SetStyle(PlotStyle::Characteristic);
        plot.SetMarker({kind, m_markedFrequency, OscillatorOf(result->derived)});
    }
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
