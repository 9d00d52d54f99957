/*
 * Formats and draws the hover read-out: a dashed crosshair across the frame, a ring at each
 * nearest point, and a box of coloured text lines beside the cursor, flipped to the cursor's other
 * side where it would cross the bounds.
 */
#include "plot/readout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>

#include "plot/shown_text.h"

namespace resotron {

namespace {

QString Quantity(const QString& name, double value, const QString& unit)
{
    QString text = name + QStringLiteral(" = ") + ShownText(value);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

}  // namespace

QString ReadoutText(const ReadoutNames& names, const NearestPoint& point)
{
    return Quantity(names.x, point.value.first, names.xUnit) + QStringLiteral(", ") +
           Quantity(names.y[static_cast<std::size_t>(point.curve)], point.value.second, names.yUnit);
}

void DrawReadout(QPainter& painter, const Readout& readout, const QRect& frame, const QRect& bounds)
{
    const QPoint c = readout.cursor;
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    painter.drawLine(frame.left(), c.y(), frame.right(), c.y());
    painter.drawLine(c.x(), frame.top(), c.x(), frame.bottom());
    for (const Readout::Line& line : readout.lines) {
        painter.setPen(QPen(line.colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(line.pixel, 4, 4);
    }
    // With no points only the crosshair is drawn.
    if (readout.lines.empty())
        return;

    const QFontMetrics metrics(painter.font());
    int width = 0;
    for (const Readout::Line& line : readout.lines)
        width = std::max(width, metrics.horizontalAdvance(line.text));
    const int lineHeight = metrics.height();
    // The text is padded by 4 pixels at each side and 2 at top and bottom, so three lines of 15
    // pixels make a box 49 high.
    QRect box(0, 0, width + 8, lineHeight * static_cast<int>(readout.lines.size()) + 4);
    // Below and right of the cursor, or on the other side where it would not fit.
    box.moveTopLeft(c + QPoint(12, 12));
    if (box.right() > bounds.right())
        box.moveRight(c.x() - 12);
    if (box.bottom() > bounds.bottom())
        box.moveBottom(c.y() - 12);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    int baseline = box.top() + 2 + metrics.ascent();
    for (const Readout::Line& line : readout.lines) {
        // Pure green text is hard to read on white.
        painter.setPen(line.colour.darker(140));
        painter.drawText(box.left() + 4, baseline, line.text);
        baseline += lineHeight;
    }
}

} // namespace resotron
