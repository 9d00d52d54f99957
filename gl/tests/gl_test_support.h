#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "view_list.h"
#include "parameters.h"
#include "run_controller.h"
#include "run_result.h"
#include "scene_view.h"

// Where a scene point lands in a pane of the given height: the camera and
// the perspective of the scenes, worked out independently of GL.
QPoint ProjectScenePoint(double x, double y, double z, int paneHeight);

bool IsBlue(QRgb c);
bool IsGreen(QRgb c);        // the force arrow
bool IsRed(QRgb c);          // the single-mass spring and the damper block
bool IsSpringGreen(QRgb c);  // the damper scene's springs, (0.2, 0.7, 0.7) under the yellow light
bool IsWhite(QRgb c);

// Pixels of one colour class inside a rectangle (the whole image by default).
struct ColourStats {
    int count = 0;
    double meanRow = 0;
    double meanColumn = 0;
    int minRow = 0, maxRow = 0;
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
// A run of one point, rendered and shown.
QImage RenderSingleMass(SceneView& view, SystemType system, double t, double x, const Parameters& parameters);
QImage RenderDamper(SceneView& view, double t, double x, double y, const Parameters& parameters);

// Saves the image as NAME.png into $RESOTRON_TEST_IMAGES when it is set.
void SaveTestImage(const QImage& image, const QString& name);
