#pragma once

#include <QWidget>
#include <array>

namespace resotron {

// A fixed 2 × 2 pane layout: one row bar across both columns and one column
// bar across both rows (they cross). The first column and the first row take
// their ideal sizes, the second ones whatever remains. Dragging a bar (or the
// crossing, for both) shows a tracker and, on release, makes the size where it
// ends the new ideal size. The layout can be neither split further nor merged.
class GridSplitter : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2; // sunken edge around each pane
    static constexpr int kGap = 3;    // between the edges of neighbouring panes

    explicit GridSplitter(QWidget* parent = nullptr);

    QWidget* Pane(int row, int column) const;
    // Puts a widget into an empty pane, taking ownership. The ideal size sets
    // the ideal width of the pane's column and height of its row.
    void SetPane(int row, int column, QWidget* widget, QSize ideal);
    // Destroys the pane's widget at once, leaving the pane empty.
    void DeletePane(int row, int column);

    int IdealColumnWidth() const { return m_idealWidth; }
    int IdealRowHeight() const { return m_idealHeight; }

    // Places the panes from the ideal sizes and the current size.
    void RecalcLayout();

    // The bars in this widget's coordinates.
    QRect ColumnBar() const;
    QRect RowBar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Drag { kNone = 0, kColumn = 1, kRow = 2, kBoth = 3 };

    int HitTest(QPoint pos) const;
    QRect PaneRect(int row, int column) const; // the pane's widget area
    int FirstColumnOuter() const;              // width of column 0 with its edges
    int FirstRowOuter() const;
    void MoveTracker(QPoint pos);
    void EndDrag(bool apply);

    std::array<QWidget*, 4> m_panes{};
    int m_idealWidth = 0;
    int m_idealHeight = 0;
    int m_drag = kNone;
    QPoint m_dragOffset;
    QPoint m_trackerPos; // the pane size the drag would set
    QWidget* m_columnTracker;
    QWidget* m_rowTracker;
};

} // namespace resotron
