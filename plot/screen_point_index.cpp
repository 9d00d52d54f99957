/*
 * A grid index over the pixel positions of plotted points, for finding the point nearest the
 * cursor. Build sorts the indices of the points inside the area into square cells of kCell pixels,
 * stored in one flat array with m_cellStart marking each cell's range. Nearest searches rings of
 * cells outward from the cursor's cell, using VisitCell to scan one cell. Build must come before
 * Nearest; after Clear, Nearest returns -1.
 */
#include "plot/screen_point_index.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace resotron {

void ScreenPointIndex::Clear()
{
    m_pixels.clear();
    m_cellStart.clear();
    m_indices.clear();
    m_columns = m_rows = 0;
}

int ScreenPointIndex::CellOf(int coordinate, int origin, int cells) const
{
    // A coordinate outside the area clamps to the edge cell, so a cursor outside it still searches
    // from the nearest border cell.
    return std::clamp((coordinate - origin) / kCell, 0, cells - 1);
}

void ScreenPointIndex::Build(std::vector<QPoint> pixels, const QRect& area)
{
    Clear();
    if (area.isEmpty())
        return;
    m_area = area;
    m_pixels = std::move(pixels);
    // Rounded up, so a width one pixel past a multiple of kCell gets an extra, partly filled
    // column.
    m_columns = (area.width() + kCell - 1) / kCell;
    m_rows = (area.height() + kCell - 1) / kCell;
    const auto cellIndex = [this](QPoint p) {
        return CellOf(p.y(), m_area.top(), m_rows) * m_columns + CellOf(p.x(), m_area.left(), m_columns);
    };
    // Counted first, then placed: two passes over the points and no per-cell
    // allocation.
    m_cellStart.assign(static_cast<std::size_t>(m_columns * m_rows + 1), 0);
    for (const QPoint& p : m_pixels)
        if (m_area.contains(p))
            ++m_cellStart[static_cast<std::size_t>(cellIndex(p) + 1)];
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    // Points outside the area are left out of the index but keep their positions in m_pixels, so
    // the returned indices match the input.
    m_indices.resize(static_cast<std::size_t>(m_cellStart.back()));
    // The points are placed in increasing i, so each cell's indices ascend; VisitCell relies on
    // this to stop early.
    std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const QPoint p = m_pixels[i];
        if (m_area.contains(p))
            m_indices[static_cast<std::size_t>(next[static_cast<std::size_t>(cellIndex(p))]++)] = static_cast<int>(i);
    }
}

void ScreenPointIndex::VisitCell(int column, int row, QPoint pixel, int lastIndex, int& best,
                                 long long& bestDistance) const
{
    const std::size_t cell = static_cast<std::size_t>(row * m_columns + column);
    for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
        const int i = m_indices[static_cast<std::size_t>(k)];
        // Because indices ascend within a cell, the first one past lastIndex ends the cell; this
        // restricts the search to the first lastIndex + 1 points.
        if (i > lastIndex)
            return;
        const QPoint d = m_pixels[static_cast<std::size_t>(i)] - pixel;
        // Squared distance in long long, so far-apart pixels cannot overflow int.
        const long long distance = static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
        // Ties go to the lower index, so the result does not depend on the order cells are
        // visited.
        if (distance < bestDistance || (distance == bestDistance && i < best)) {
            bestDistance = distance;
            best = i;
        }
    }
}

int ScreenPointIndex::Nearest(QPoint pixel, int lastIndex) const
{
    if (m_indices.empty() || lastIndex < 0)
        return -1;
    const int column = CellOf(pixel.x(), m_area.left(), m_columns);
    const int row = CellOf(pixel.y(), m_area.top(), m_rows);
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    // Rings of cells around the cursor's: a point in ring r lies at least
    // (r - 1) cells away, so the search ends once the best is nearer than that.
    const int rings = std::max(m_columns, m_rows);
    // Ring max(columns, rows) reaches every cell from any starting cell.
    for (int r = 0; r <= rings; ++r) {
        const long long reach = static_cast<long long>(std::max(r - 1, 0)) * kCell;
        // Any point in ring r lies at least (r - 1) × kCell away along one axis, because the
        // cursor may sit at its cell's far edge. For r = 3, a best within 2 × kCell cannot be
        // beaten by ring 3 or any later ring.
        if (best >= 0 && bestDistance <= reach * reach)
            break;
        const int left = column - r, right = column + r, top = row - r, bottom = row + r;
        // The ring's top and bottom rows, corners included; at r = 0 only the cursor's own cell is
        // visited, and only once.
        for (int x = std::max(left, 0); x <= std::min(right, m_columns - 1); ++x) {
            if (top >= 0)
                VisitCell(x, top, pixel, lastIndex, best, bestDistance);
            if (r > 0 && bottom < m_rows)
                VisitCell(x, bottom, pixel, lastIndex, best, bestDistance);
        }
        // The ring's side columns, skipping the corners already visited.
        for (int y = std::max(top + 1, 0); y <= std::min(bottom - 1, m_rows - 1); ++y) {
            if (left >= 0)
                VisitCell(left, y, pixel, lastIndex, best, bestDistance);
            if (r > 0 && right < m_columns)
                VisitCell(right, y, pixel, lastIndex, best, bestDistance);
        }
    }
    return best;
}

} // namespace resotron
