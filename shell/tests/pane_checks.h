#pragma once

// What the real main window's panes show, against what the current run says
// they should: the scene image of a frame and the plots up to it. For the
// window test suites; the checks report through QtTest.
#include <QApplication>
#include <QImage>
#include <QtTest>

#include "core/system_table.h"
#include "gl/playback_state.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "session/run_controller.h"
#include "shell/application.h"
#include "shell/pane_columns.h"
#include "shell/main_window.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_images.h"

namespace resotron {

inline QImage OnScreen(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline DiagramView* DiagramPane(const MainWindow& window)
{
    return qobject_cast<DiagramView*>(SplitterOf(&window)->Pane(1, 0));
}
inline OscillogramView* OscillogramPane(const MainWindow& window)
{
    return qobject_cast<OscillogramView*>(SplitterOf(&window)->Pane(1, 1));
}

// The scene image of the frame of the current run, drawn here through the
// pane's own renderer as the worker draws it (no playback may run unpaused).
inline QImage RenderSceneFrame(Application& app, int frame)
{
    SceneRenderer& renderer = SceneOf(app.Window())->Renderer();
    if (!renderer.BeginPlayback()) {
        renderer.EndPlayback();
        return {};
    }
    RunController& controller = app.Controller();
    QImage image = renderer.RenderFrame(*controller.Result(), controller.RunParameters(), frame);
    renderer.EndPlayback();
    return image;
}

// `shown`, a picture of the 3D pane, is exactly the scene of that frame of
// the current run, the load (blue) in it. The worker must not hold the
// renderer (stopped or over).
inline void CheckSceneImageShowsFrame(Application& app, const QImage& shown, int frame)
{
    QVERIFY2(CountPixels(shown, IsBlue, shown.rect()) > 500, "no load in the 3D pane");
    const QImage expected = RenderSceneFrame(app, frame);
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected.convertToFormat(shown.format()));
}

inline void CheckSceneShowsFrame(Application& app, int frame)
{
    CheckSceneImageShowsFrame(app, OnScreen(SceneOf(app.Window())), frame);
}

// The oscillogram's load curve (blue) ends at the frame's point, the phase
// portrait likewise; a frequency characteristic is there whole, in brown.
inline void CheckPlotsEndAtFrame(Application& app, int frame)
{
    const RunResult& run = *app.Controller().Result();
    OscillogramView* oscillogramPane = OscillogramPane(*app.Window());
    DiagramView* diagramPane = DiagramPane(*app.Window());
    const auto i = static_cast<std::size_t>(frame);
    QRect plotFrame = oscillogramPane->GetPlot().Frame();
    QPoint tip = oscillogramPane->GetPlot().ToPixel(run.load[i].first, run.load[i].second);
    const QImage oscillogram = OnScreen(oscillogramPane);
    QVERIFY2(CountPixels(oscillogram, IsBlue, plotFrame) > 10, "no load curve");
    QVERIFY2(CountPixels(oscillogram, IsBlue, QRect(tip - QPoint(3, 3), QSize(7, 7))) > 0,
             "the load curve does not reach the frame's point");
    // Nothing of the load drawn after that moment.
    QCOMPARE(CountPixels(oscillogram, IsBlue, QRect(QPoint(tip.x() + 4, plotFrame.top()), plotFrame.bottomRight())), 0);

    const QImage diagram = OnScreen(diagramPane);
    plotFrame = diagramPane->GetPlot().Frame();
    if (Describe(run.system).Offers(DiagramKind::PhasePortrait)) {
        tip = diagramPane->GetPlot().ToPixel(run.diagram[i].first, run.diagram[i].second);
        QVERIFY2(CountPixels(diagram, IsBlue, plotFrame) > 50, "no phase portrait");
        // During a playback the current state's dot covers the tip itself.
        QVERIFY2(CountPixels(diagram, IsBlue, QRect(tip - QPoint(7, 7), QSize(15, 15))) > 0,
                 "the phase portrait does not reach the frame's point");
    } else {
        QVERIFY2(CountPixels(diagram, IsBrown, plotFrame) > 50, "no frequency characteristic");
        QCOMPARE(CountPixels(diagram, IsBlue, plotFrame), 0);
    }
}

// Every pane shows the frame, and the controller says so.
inline void CheckPanesShowFrame(Application& app, int frame)
{
    QCOMPARE(app.Controller().FrameIndex(), frame);
    QApplication::processEvents();
    CheckSceneShowsFrame(app, frame);
    if (QTest::currentTestFailed())
        return;
    CheckPlotsEndAtFrame(app, frame);
}

} // namespace resotron
