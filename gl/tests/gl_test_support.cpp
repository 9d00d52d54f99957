/*
 * Builds a shown 3D view for GL tests, draws single frames of a run through its renderer on the
 * calling thread, and grabs back what the pane then shows. Runs for these helpers are assembled
 * point by point, one point per frame.
 */
#include "gl/tests/gl_test_support.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace resotron {

// The controller is declared before the view, so it already exists when the view is built on it,
// and the view is destroyed before it.
ShownView::ShownView(QSize size) : view(std::make_unique<SceneView>(controller))
{
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
}

// Normalising to RGB32 gives every grabbed pane image one format for pixel comparisons.
QImage PaneImage(SceneView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// EndPlayback runs on both paths. On failure the test is marked failed but continues, and the
// caller gets a null image.
QImage RenderImage(SceneView& view, const RunResult& result, const Parameters& parameters, int frame)
{
    SceneRenderer& renderer = view.Renderer();
    if (!renderer.BeginPlayback()) {
        renderer.EndPlayback();
        ADD_FAILURE() << "the context could not be made current";
        return {};
    }
    QImage image = renderer.RenderFrame(result, parameters, frame);
    renderer.EndPlayback();
    return image;
}

QImage RenderSeriesFrame(SceneView& view, const RunResult& result, const Parameters& parameters, int frame)
{
    view.ShowFrame(RenderImage(view, result, parameters, frame));
    return PaneImage(view);
}

QImage RenderSingleMass(SceneView& view, SystemType system, double t, double x, const Parameters& parameters)
{
    return RenderSeriesFrame(view, SingleMassRun(system, {{t, x}}), parameters, 0);
}

QImage RenderDamper(SceneView& view, double t, double x, double y, const Parameters& parameters)
{
    return RenderSeriesFrame(view, DamperRun({{t, x, y}}), parameters, 0);
}

RunResult SingleMassRun(SystemType system, std::initializer_list<std::pair<double, double>> points)
{
    RunResult result;
    result.system = system;
    for (const auto& [t, x] : points)
        result.load.Append(t, x);
    return result;
}

// Each point appends the same t to both series, so the load and damper series stay equal in
// length.
RunResult DamperRun(std::initializer_list<std::array<double, 3>> points)
{
    RunResult result;
    result.system = SystemType::DynamicDamper;
    for (const auto& [t, x, y] : points) {
        result.load.Append(t, x);
        result.damper.Append(t, y);
    }
    return result;
}

} // namespace resotron
