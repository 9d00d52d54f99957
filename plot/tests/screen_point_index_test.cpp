/*
 * Checks ScreenPointIndex::Nearest against a brute-force scan of the same random points for
 * several index limits and cursors, accepting any equally near answer, then checks that Clear
 * leaves nothing to find.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "plot/screen_point_index.h"

using namespace resotron;

namespace {

// Brute-force reference: among indices 0 to lastIndex that lie inside area, returns the one with
// the smallest squared distance. Because the test is strict, ties keep the lowest index. Returns
// −1 when lastIndex is negative or no point qualifies, and a lastIndex past the end is bounded by
// the vector's size.
int ScanNearest(const std::vector<QPoint>& pixels, const QRect& area, QPoint pixel, int lastIndex)
{
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int i = 0; i <= lastIndex && i < static_cast<int>(pixels.size()); ++i) {
        if (!area.contains(pixels[static_cast<std::size_t>(i)]))
            continue;
        const QPoint d = pixels[static_cast<std::size_t>(i)] - pixel;
        const long long distance = static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

// Against a scan of every point: clustered and spread points, some outside
// the area, cursors inside and outside it, and every limit of the points
// drawn from none to all.
TEST(ScreenPointIndex, FindsWhatAScanFinds)
{
    const QRect area(50, 40, 300, 200);
    // A fixed seed makes the same points on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> spreadX(0, 400), spreadY(0, 300), cluster(-6, 6);
    std::vector<QPoint> pixels;
    // Every third point is spread over 0–400 × 0–300, partly outside the area. The others crowd
    // within 6 px of (200, 140).
    for (int i = 0; i < 600; ++i)
        pixels.push_back(i % 3 == 0 ? QPoint(spreadX(random), spreadY(random))
                                    : QPoint(200 + cluster(random), 140 + cluster(random)));
    ScreenPointIndex index;
    index.Build(pixels, area);
    // Limits run from −1, which allows no point, to 10000, which lies past all 600 points.
    for (int lastIndex : {-1, 0, 1, 5, 50, 299, 599, 10000}) {
        for (QPoint cursor : {QPoint(200, 140), QPoint(51, 41), QPoint(349, 239), QPoint(0, 0), QPoint(900, 120),
                              QPoint(120, 220), QPoint(330, 60)}) {
            const int expected = ScanNearest(pixels, area, cursor, lastIndex);
            const int found = index.Nearest(cursor, lastIndex);
            // If either side finds nothing, both must find nothing.
            if (expected < 0 || found < 0) {
                EXPECT_EQ(found, expected) << lastIndex;
                continue;
            }
            // Equally near points may both be right.
            const QPoint a = pixels[static_cast<std::size_t>(found)] - cursor;
            const QPoint b = pixels[static_cast<std::size_t>(expected)] - cursor;
            EXPECT_EQ(QPoint::dotProduct(a, a), QPoint::dotProduct(b, b)) << lastIndex << " " << found;
            // The index must not return a point beyond the limit it was given.
            EXPECT_LE(found, lastIndex);
        }
    }
    index.Clear();
    EXPECT_EQ(index.Nearest(QPoint(200, 140), 600), -1);
}
