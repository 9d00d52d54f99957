#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

#include "core/parameters.h"
#include "core/run_result.h"
#include "gl/scene_view.h"
#include "session/run_controller.h"
#include "tests/support/test_images.h"

namespace resotron {

// A shown 3D view on its own controller.
struct ShownView {
    explicit ShownView(QSize size = {400, 400});
    RunController controller;
    std::unique_ptr<SceneView> view;
};

// What the pane shows now.
QImage PaneImage(SceneView& view);

// One frame of a run drawn through the view's renderer as the worker draws
// it, but on this thread (no playback may be running).
QImage RenderImage(SceneView& view, const RunResult& result, const Parameters& parameters, int frame);
// The same, shown in the pane; returns what the pane shows.
QImage RenderSeriesFrame(SceneView& view, const RunResult& result, const Parameters& parameters, int frame);
// A run of one point, rendered and shown (the scene is scaled to that point).
QImage RenderSingleMass(SceneView& view, SystemType system, double t, double x, const Parameters& parameters);
QImage RenderDamper(SceneView& view, double t, double x, double y, const Parameters& parameters);
// A run of points (t, x), or (t, x, y) for the damper, one a frame.
RunResult SingleMassRun(SystemType system, std::initializer_list<std::pair<double, double>> points);
RunResult DamperRun(std::initializer_list<std::array<double, 3>> points);

} // namespace resotron
