/*
 * Draws wide lines and polylines as one-pixel copies of the path, each shifted by one of the
 * offsets ForEachOffset yields, all in one colour.
 */
#include "plot/wide_stroke.h"

#include <QPainter>

namespace resotron {

namespace {

// Offsets (0,0), (1,0) … (width−1,0) and (0,1) … (0,width−1).
template <class Draw>
void ForEachOffset(int width, Draw draw)
{
    // Width 3 gives five passes: (0,0), (1,0), (0,1), (2,0), (0,2); a width of 1 or less gives
    // only the unshifted pass.
    draw(QPoint(0, 0));
    for (int d = 1; d < width; ++d) {
        draw(QPoint(d, 0));
        draw(QPoint(0, d));
    }
}

}  // namespace

void StrokeLine(QPainter& painter, QPoint a, QPoint b, int width, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    // Equal ends are drawn as points, not as zero-length lines.
    if (a == b)
        ForEachOffset(width, [&](QPoint o) { painter.drawPoint(a + o); });
    else
        ForEachOffset(width, [&](QPoint o) { painter.drawLine(a + o, b + o); });
}

void StrokePolyline(QPainter& painter, const QPolygon& line, int width, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    ForEachOffset(width, [&](QPoint o) { painter.drawPolyline(line.translated(o)); });
}

} // namespace resotron
