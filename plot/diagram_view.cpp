#include "diagram_view.h"

#include "run_controller.h"
#include "system_table.h"

DiagramView::DiagramView(RunController& controller, ViewList* viewList, QWidget* parent)
    : SurfaceView(viewList, parent),
      m_controller(controller),
      m_plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("x(t)"),
             QStringLiteral("x'(t)"))
{
    connect(&controller, &RunController::resultChanged, this, &DiagramView::Redraw);
    connect(&controller, &RunController::diagramChanged, this, &DiagramView::Redraw);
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
    m_plot.SetTitle(QString::fromUtf16(t.title));
    m_plot.SetXName(QString::fromUtf16(t.xName));
    m_plot.SetYName(QString::fromUtf16(t.yName));
}

void DiagramView::RedrawSurface()
{
    m_drawnFrame = -1;
    m_shown = m_controller.Result();
    m_markedFrequency = m_controller.CurrentParameters().driveFrequency;
    const RunResult* result = m_shown.get();
    const DiagramKind kind = m_controller.Settings().diagram;
    const Series* series = result ? &result->Diagram(kind) : nullptr;
    if (!series || series->Count() < 2) {
        m_plot.Clear(Surface());
        return;
    }
    const SystemDescription& system = Describe(result->system);
    SetTexts(system, kind);
    m_plot.SetSystem(result->system);
    m_plot.SetCurves({series});
    if (system.diagrams.empty()) {
        m_plot.SetStyle(PlotStyle::PhasePortrait);
        m_drawnFrame = m_controller.FrameIndex();
        m_plot.Draw(Surface(), m_drawnFrame);
        return;
    }
    const DerivedQuantities& d = result->derived;
    m_plot.SetStyle(PlotStyle::Characteristic);
    m_plot.SetMarker({kind, m_markedFrequency, DrivenOscillator{d.naturalFrequency, d.dampingFactor, d.forcePerMass}});
    m_plot.Draw(Surface(), m_controller.FrameIndex());
}

void DiagramView::Redraw()
{
    RedrawSurface();
    RequestRepaint();
}

void DiagramView::OnFrameChanged(int frame)
{
    // Only a phase portrait grows with the playback.
    if (m_drawnFrame < 0 || frame == m_drawnFrame)
        return;
    m_plot.DrawStep(Surface(), m_drawnFrame, frame);
    m_drawnFrame = frame;
    RequestRepaint();
}

void DiagramView::OnParametersChanged()
{
    if (!m_controller.IsPlaying() && m_controller.CurrentParameters().driveFrequency != m_markedFrequency)
        Redraw();
}
