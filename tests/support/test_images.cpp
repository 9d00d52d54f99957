/*
 * Saves test pictures on request and sorts pixels into colour classes by channel thresholds.
 * Measure scans an area for pixels passing a class test and gathers their count, bounding box and
 * mean position; CountPixels returns only that count.
 */
#include "tests/support/test_images.h"

#include <QDir>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>

namespace resotron {

bool SaveTestImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    // With no folder named in the environment nothing is saved, and that counts as success.
    if (dir.isEmpty())
        return true;
    const QString file = QDir(dir).filePath(name.endsWith(QStringLiteral(".png")) ? name : name + QStringLiteral(".png"));
    if (QDir().mkpath(dir) && image.save(file))
        return true;
    qWarning("could not save the test image %s", qPrintable(file));
    return false;
}

// Strong blue with red under half and green under two thirds of it; e.g. (40, 90, 200) passes,
// while (40, 150, 200) fails on green.
bool IsBlue(QRgb c) { return qBlue(c) > 120 && qRed(c) < qBlue(c) / 2 && qGreen(c) < qBlue(c) * 2 / 3; }
bool IsGreen(QRgb c) { return qGreen(c) > 150 && qRed(c) < 100 && qBlue(c) < 100; }
bool IsRed(QRgb c) { return qRed(c) > 90 && qGreen(c) < qRed(c) / 3 && qBlue(c) < qRed(c) / 3; }
bool IsBrown(QRgb c)
{
    return std::abs(qRed(c) - 150) < 30 && std::abs(qGreen(c) - 100) < 30 && std::abs(qBlue(c) - 20) < 30;
}
bool IsSpringGreen(QRgb c)
{
    return qGreen(c) > 60 && qRed(c) < qGreen(c) * 2 / 3 && std::abs(qGreen(c) - qBlue(c)) < 30;
}
bool IsCeilingGrey(QRgb c)
{
    // Grey only when all three channels are equal and between 61 and 199.
    return qRed(c) > 60 && qRed(c) < 200 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}
bool IsDark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 200; }
// Looks only at the low 24 colour bits, so alpha is ignored.
bool IsWhite(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

ColourStats Measure(const QImage& image, const std::function<bool(QRgb)>& test, QRect area)
{
    // A null rectangle means the whole image; any area is then clipped to the image so pixel() is
    // never asked outside it.
    area = (area.isNull() ? image.rect() : area).intersected(image.rect());
    ColourStats stats;
    double rows = 0, columns = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y))) {
                // The first hit seeds the bounds, so min and max never start from the zero
                // defaults.
                if (stats.count == 0) {
                    stats.minRow = stats.maxRow = y;
                    stats.minColumn = stats.maxColumn = x;
                }
                stats.minRow = std::min(stats.minRow, y);
                stats.maxRow = std::max(stats.maxRow, y);
                stats.minColumn = std::min(stats.minColumn, x);
                stats.maxColumn = std::max(stats.maxColumn, x);
                ++stats.count;
                rows += y;
                columns += x;
            }
    // With no hit the means and bounds stay zero, and Height and Width give 0.
    if (stats.count) {
        stats.meanRow = rows / stats.count;
        stats.meanColumn = columns / stats.count;
    }
    return stats;
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test, QRect area)
{
    return Measure(image, test, area).count;
}

} // namespace resotron
