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
    : PlotView(controller,
               Plot(PlotStyle::Oscillogram, QStringLiteral("Зависимость координаты груза от времени"),
                    QStringLiteral("t"), QStringLiteral("x(t)")),
               viewList, parent)
{
    connect(&controller, &RunController::resultChanged, this, &OscillogramView::Redraw);
    connect(&controller, &RunController::frameChanged, this, &OscillogramView::OnFrameChanged);
}

void OscillogramView::RedrawSurface()
{
    Plot& plot = EditPlot();
    const RunResult* result = TakeRun();
    if (!result || result->load.Count() < 2) {
        SetDrawn(false, -1);
        plot.Clear(Surface());
        return;
    }
    const SystemDescription& system = Describe(result->system);
    Texts texts{u"Осциллограмма движения груза", u"t", u"X(t)"};
    const QString x = QStringLiteral("x");
    ReadoutNames names{QStringLiteral("t"), QStringLiteral("с"), {x, x, x}, QStringLiteral("м")};
    if (system.scene == SceneKind::Damper) {
        texts = {u"Осциллограммы движения груза и демпфера", u"t", u"X,Y"};
        names.y[1] = QStringLiteral("y");
    } else if (system.driven) {
        texts = {u"Осциллограмма движения груза, собственные и вынужденные колебания", u"t", u"X(t)"};
    }
    plot.SetTitle(QString::fromUtf16(texts.title));
    plot.SetXName(QString::fromUtf16(texts.xName));
    plot.SetYName(QString::fromUtf16(texts.yName));
    SetReadoutNames(names);

    plot.SetSystem(result->system);
    if (system.Fills(MotionSeries::Forced))
        plot.SetCurves({&result->load, &result->natural, &result->forced});
    else if (system.Fills(MotionSeries::Natural))
        plot.SetCurves({&result->load, &result->natural});
    else
        plot.SetCurves({&result->load});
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
