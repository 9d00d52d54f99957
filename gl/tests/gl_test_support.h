#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

#include "view_list.h"
#include "parameters.h"
#include "run_controller.h"
#include "run_result.h"
#include "scene_view.h"

bool IsBlue(QRgb c);         // the load (the damper's plate)
bool IsGreen(QRgb c);        // the force arrow
bool IsRed(QRgb c);          // the single-mass spring and the damper block
bool IsSpringGreen(QRgb c);  // the damper scene's springs
bool IsCeilingGrey(QRgb c);  // the plate the upper spring hangs from
bool IsDark(QRgb c);         // the rulers' labels and marks, the position mark
bool IsWhite(QRgb c);

// Pixels of one colour class inside a rectangle (the whole image by default).
struct ColourStats {
    int count = 0;
    double meanRow = 0;
    double meanColumn = 0;
    int minRow = 0, maxRow = 0;
    int minColumn = 0, maxColumn = 0;
    int Height() const { return count ? maxRow - minRow + 1 : 0; }
    int Width() const { return count ? maxColumn - minColumn + 1 : 0; }
};
ColourStats Measure(const QImage& image, const std::function<bool(QRgb)>& test, QRect area = {});

// A shown 3D view on its own document and controller.
struct ShownView {
    explicit ShownView(QSize size = {400, 400});
    ViewList document;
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

// Saves the image as NAME.png into $RESOTRON_TEST_IMAGES when it is set.
void SaveTestImage(const QImage& image, const QString& name);
