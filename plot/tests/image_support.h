#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include "core/series.h"
#include "tests/support/test_images.h"

namespace resotron {

QImage BlankImage(int width, int height);
bool IsColour(const QImage& image, QPoint p, const QColor& colour);
// Whether the colour is within `radius` pixels of p.
bool HasColourNear(const QImage& image, QPoint p, const QColor& colour, int radius = 1);
int CountColour(const QImage& image, const QRect& area, const QColor& colour);
// Pixels that differ between two pictures of the same size.
QRegion Difference(const QImage& a, const QImage& b);

// (t, amplitude * sin t) at `count` times 0, 0.1, ...
void FillSine(Series& series, int count, double amplitude);

} // namespace resotron
