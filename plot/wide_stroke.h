#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>

class QPainter;

namespace resotron {

// Lines `width` pixels wide drawn as one-pixel lines side by side, shifted
// right and down. A wide pen would have the rasteriser fill the outline of
// the whole stroke, which for a long self-crossing curve costs tens of
// milliseconds; one-pixel lines cost a fraction of one.
void StrokeLine(QPainter& painter, QPoint a, QPoint b, int width, const QColor& colour);
void StrokePolyline(QPainter& painter, const QPolygon& line, int width, const QColor& colour);

} // namespace resotron
