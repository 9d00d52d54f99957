/*
 * Converts dialog-template units to pixels from a font's average character width and line height.
 */
#include "dialog_units.h"

#include <QFontMetrics>

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // This averages the width over 52 letters, rounded: an advance of 312 gives 312/26 = 12 and
    // (12+1)/2 = 6, so X(4) = 6.
    m_cx = (metrics.horizontalAdvance(sample) / 26 + 1) / 2;
    m_cy = metrics.height();
}

int DialogUnits::X(int dialogX) const { return dialogX * m_cx / 4; }
int DialogUnits::Y(int dialogY) const { return dialogY * m_cy / 8; }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}
