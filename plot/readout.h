#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

#include "plot/plot.h"

class QPainter;
class QRect;

namespace resotron {

// How a pane names its values: the first coordinate, and the second of each
// curve, with their units (empty for none).
struct ReadoutNames {
    QString x;
    QString xUnit;
    std::array<QString, 5> y;
    QString yUnit;
};

// What the crosshair shows with the cursor at `cursor`: one line per curve,
// in the curve's colour, with the point it names.
struct Readout {
    struct Line {
        NearestPoint point;
        QPoint pixel;
        QColor colour;
        QString text;
    };
    QPoint cursor;
    std::vector<Line> lines;
};

// «t = 12.34 с, x = 1.234 м»
QString ReadoutText(const ReadoutNames& names, const NearestPoint& point);
// Lines through the cursor across `frame`, a ring at each point named and
// the text beside the cursor, kept inside `bounds`.
void DrawReadout(QPainter& painter, const Readout& readout, const QRect& frame, const QRect& bounds);

} // namespace resotron
