#include "oscillogram_view.h"

#include "run_controller.h"
#include "system_table.h"

namespace {

struct Texts {
    const char16_t* title;
    const char16_t* xName;
    const char16_t* yName;
};

}  // namespace

OscillogramView::OscillogramView(RunController& controller, ViewList* viewList, QWidget* parent)
    : SurfaceView(viewList, parent),
      m_controller(controller),
      m_plot(PlotStyle::Oscillogram, QStringLiteral("Зависимость координаты груза от времени"), QStringLiteral("t"),
             QStringLiteral("x(t)"))
{
    connect(&controller, &RunController::resultChanged, this, &OscillogramView::Redraw);
    connect(&controller, &RunController::frameChanged, this, &OscillogramView::OnFrameChanged);
}

void OscillogramView::RedrawSurface()
{
    m_drawnFrame = -1;
    m_shown = m_controller.Result();
    const RunResult* result = m_shown.get();
    if (!result || result->load.Count() < 2) {
        m_plot.Clear(Surface());
        return;
    }
    const SystemDescription& system = Describe(result->system);
    Texts texts{u"Осциллограмма движения груза", u"t", u"X(t)"};
    if (system.scene == SceneKind::Damper)
        texts = {u"Осциллограммы движения груза и демпфера", u"t", u"X,Y"};
    else if (system.driven)
        texts = {u"Осциллограмма движения груза, собственные и вынужденные колебания", u"t", u"X(t)"};
    m_plot.SetTitle(QString::fromUtf16(texts.title));
    m_plot.SetXName(QString::fromUtf16(texts.xName));
    m_plot.SetYName(QString::fromUtf16(texts.yName));

    m_plot.SetSystem(result->system);
    if (system.Fills(MotionSeries::Forced))
        m_plot.SetCurves({&result->load, &result->natural, &result->forced});
    else if (system.Fills(MotionSeries::Natural))
        m_plot.SetCurves({&result->load, &result->natural});
    else
        m_plot.SetCurves({&result->load});
    m_drawnFrame = m_controller.FrameIndex();
    m_plot.Draw(Surface(), m_drawnFrame);
}

void OscillogramView::Redraw()
{
    RedrawSurface();
    RequestRepaint();
}

void OscillogramView::OnFrameChanged(int frame)
{
    if (frame == m_drawnFrame)
        return;
    if (m_drawnFrame < 0) {
        RedrawSurface();
    } else {
        m_plot.DrawStep(Surface(), m_drawnFrame, frame);
        m_drawnFrame = frame;
    }
    RequestRepaint();
}
