#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace resotron {

// The pixels of one drawn curve sorted into square cells, so that the point
// nearest the cursor is found among a few cells instead of every point. Built
// once per full drawing; during a playback only the points up to the frame
// shown count, and each cell keeps its points in curve order so that the
// later ones are skipped at once.
class ScreenPointIndex {
public:
    // Points of `pixels` outside `area` are not on the plot and never found.
    void Build(std::vector<QPoint> pixels, const QRect& area);
    void Clear();
    // The index of the point nearest `pixel` among points 0 .. lastIndex, or
    // -1 when there is none.
    int Nearest(QPoint pixel, int lastIndex) const;

private:
    static constexpr int kCell = 16;

    int CellOf(int coordinate, int origin, int cells) const;
    void VisitCell(int column, int row, QPoint pixel, int lastIndex, int& best, long long& bestDistance) const;

    QRect m_area;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<QPoint> m_pixels;
    // Cell c holds m_indices[m_cellStart[c] .. m_cellStart[c + 1]), ascending.
    std::vector<int> m_cellStart;
    std::vector<int> m_indices;
};

} // namespace resotron
