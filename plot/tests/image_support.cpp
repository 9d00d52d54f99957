/*
 * Helpers for tests that inspect drawn pictures: a white RGB32 canvas to paint on, exact colour
 * checks at one pixel or around it, a count of one colour within a rectangle, the set of pixels
 * where two pictures differ, and a sine series to plot.
 */
#include "plot/tests/image_support.h"

#include <cmath>

namespace resotron {

QImage BlankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool IsColour(const QImage& image, QPoint p, const QColor& colour)
{
    // Only rgb() is compared, so alpha never matters; a point off the image is a mismatch, never a
    // read out of bounds.
    return image.valid(p) && image.pixelColor(p).rgb() == colour.rgb();
}

bool HasColourNear(const QImage& image, QPoint p, const QColor& colour, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (IsColour(image, p + QPoint(dx, dy), colour))
                return true;
    return false;
}

int CountColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    // An area wholly outside the picture clips to an empty rectangle, and the count stays 0.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += IsColour(image, QPoint(x, y), colour);
    return count;
}

QRegion Difference(const QImage& a, const QImage& b)
{
    QRegion changed;
    // The walk follows a's size alone, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed += QRect(x, y, 1, 1);
    return changed;
}

void FillSine(Series& series, int count, double amplitude)
{
    double t = 0.0;
    for (int i = 0; i < count; ++i, t += 0.1)
        series.Append(t, amplitude * std::sin(t));
}

} // namespace resotron
