#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "document.h"
#include "my_view.h"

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

// A shown 3D view on its own document.
struct ShownView {
    explicit ShownView(QSize size = {400, 400});
    CDocument document;
    std::unique_ptr<CMyView> view;
};

// What the pane shows now.
QImage PaneImage(CMyView& view);

// One frame of the run's series drawn and presented through the view, as
// the worker does, but on this thread.
QImage RenderSeriesFrame(CMyView& view, int frameIndex);
// Fill the series with one point and render it.
QImage RenderSingleMass(CMyView& view, int systemType, double t, double x);
QImage RenderDamper(CMyView& view, double t, double x, double y);

// Saves the image as NAME.png into $RESOTRON_TEST_IMAGES when it is set.
void SaveTestImage(const QImage& image, const QString& name);
