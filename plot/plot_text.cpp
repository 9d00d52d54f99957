/*
 * Text helpers for plots: a font sized by the height of its cell rather than its em, and a label
 * drawn on its baseline over a white backing.
 */
#include "plot/plot_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace resotron {

QFont MakeFontWithCellHeight(const QString& family, QFont::StyleHint hint, int cellHeight)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(cellHeight);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    if (cell > 0.0)
        font.setPixelSize(qMax(1, qRound(cellHeight * cellHeight / cell)));
    return font;
}

void DrawTextAt(QPainter& painter, int x, int baseline, const QString& text, TextAlign align)
{
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    int left = x;
    if (align == TextAlign::Center)
        left -= width / 2;
    else if (align == TextAlign::Right)
        left -= width;
    painter.fillRect(left, baseline - metrics.ascent(), width, metrics.height(), Qt::white);
    painter.drawText(left, baseline, text);
}

} // namespace resotron
