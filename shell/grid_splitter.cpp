/*
 * Places four child widgets in a 2 × 2 grid. Every pane rectangle, bar and painted frame is
 * recomputed from two stored ideal sizes, clamped to the current size on each use. A left press on
 * a bar records which bars are dragged and moves dark tracker strips with the mouse. Release
 * writes the tracker position back as the new ideal size and relays out; Esc drops the drag and
 * leaves the layout untouched.
 */
#include "shell/grid_splitter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <qdrawutil.h>

namespace resotron {

namespace {
// Row-major slots: pane (1, 0) is m_panes[2].
int Index(int row, int column) { return row * 2 + column; }

QWidget* MakeTracker(QWidget* parent)
{
    auto* tracker = new QWidget(parent);
    // The tracker lies over the panes during a drag; letting the mouse through keeps move and
    // release events coming to the splitter.
    tracker->setAttribute(Qt::WA_TransparentForMouseEvents);
    tracker->setAutoFillBackground(true);
    QPalette palette = tracker->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    tracker->setPalette(palette);
    tracker->hide();
    return tracker;
}
} // namespace

GridSplitter::GridSplitter(QWidget* parent) : QWidget(parent)
{
    // Move events without a pressed button let the cursor change shape over the bars.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    m_columnTracker = MakeTracker(this);
    m_rowTracker = MakeTracker(this);
}

QWidget* GridSplitter::Pane(int row, int column) const { return m_panes[Index(row, column)]; }

void GridSplitter::SetPane(int row, int column, QWidget* widget, QSize ideal)
{
    Q_ASSERT(!m_panes[Index(row, column)]);
    m_panes[Index(row, column)] = widget;
    widget->setParent(this);
    // Only a first-column pane sets the width and only a first-row pane the height, so the ideal
    // size passed for pane (1, 1) is ignored.
    if (column == 0)
        m_idealWidth = ideal.width();
    if (row == 0)
        m_idealHeight = ideal.height();
    widget->setGeometry(PaneRect(row, column));
    widget->show();
    // The newest pane is stacked on top; raising the trackers keeps them drawn above it.
    m_columnTracker->raise();
    m_rowTracker->raise();
}

void GridSplitter::DeletePane(int row, int column)
{
    delete std::exchange(m_panes[Index(row, column)], nullptr);
}

int GridSplitter::FirstColumnOuter() const
{
    // With width 400, most is 400 − 3 − 4 = 393, so an ideal width of 200 gives 204 and one of 500
    // gives 393, leaving the second column only its edges; the max keeps the bounds ordered for
    // std::clamp in very narrow widgets.
    const int most = std::max(0, width() - kGap - 2 * kBorder);
    return std::clamp(m_idealWidth + 2 * kBorder, 2 * kBorder, std::max(2 * kBorder, most));
}

int GridSplitter::FirstRowOuter() const
{
    const int most = std::max(0, height() - kGap - 2 * kBorder);
    return std::clamp(m_idealHeight + 2 * kBorder, 2 * kBorder, std::max(2 * kBorder, most));
}

QRect GridSplitter::PaneRect(int row, int column) const
{
    const int w0 = FirstColumnOuter();
    const int h0 = FirstRowOuter();
    // With w0 = 204 and width 400, column 1's outer rectangle starts at 207 and is 193 wide before
    // its border is taken off.
    const QRect outer(column == 0 ? 0 : w0 + kGap, row == 0 ? 0 : h0 + kGap,
                      column == 0 ? w0 : std::max(0, width() - w0 - kGap),
                      row == 0 ? h0 : std::max(0, height() - h0 - kGap));
    return outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

QRect GridSplitter::ColumnBar() const { return QRect(FirstColumnOuter(), 0, kGap, height()); }

QRect GridSplitter::RowBar() const { return QRect(0, FirstRowOuter(), width(), kGap); }

void GridSplitter::RecalcLayout()
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            if (QWidget* pane = Pane(row, column))
                pane->setGeometry(PaneRect(row, column));
    update();
}

void GridSplitter::resizeEvent(QResizeEvent*) { RecalcLayout(); }

void GridSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect outer = PaneRect(row, column).adjusted(-kBorder, -kBorder, kBorder, kBorder);
            qDrawShadePanel(&painter, outer, palette(), true, kBorder);
        }
}

int GridSplitter::HitTest(QPoint pos) const
{
    // The grab zone is the 3-pixel bar plus the 2-pixel edges on both sides; where the two zones
    // cross, the result is kColumn | kRow, which is kBoth.
    const QRect grabColumn = ColumnBar().adjusted(-kBorder, 0, kBorder, 0);
    const QRect grabRow = RowBar().adjusted(0, -kBorder, 0, kBorder);
    return (grabColumn.contains(pos) ? kColumn : kNone) | (grabRow.contains(pos) ? kRow : kNone);
}

void GridSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_drag = HitTest(event->position().toPoint());
    if (m_drag == kNone)
        return;
    // The offset from the current outer edges keeps the bar under the same point of the pointer
    // instead of jumping to it.
    m_dragOffset = event->position().toPoint() - QPoint(FirstColumnOuter(), FirstRowOuter());
    grabKeyboard(); // Esc cancels the drag; the focus stays where it is
    MoveTracker(event->position().toPoint());
}

void GridSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag != kNone) {
        MoveTracker(event->position().toPoint());
        return;
    }
    switch (HitTest(event->position().toPoint())) {
    case kColumn:
        setCursor(Qt::SplitHCursor);
        break;
    case kRow:
        setCursor(Qt::SplitVCursor);
        break;
    case kBoth:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        unsetCursor();
    }
}

void GridSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag != kNone && event->button() == Qt::LeftButton) {
        MoveTracker(event->position().toPoint());
        EndDrag(true);
    }
}

void GridSplitter::keyPressEvent(QKeyEvent* event)
{
    if (m_drag != kNone && event->key() == Qt::Key_Escape)
        EndDrag(false);
    else
        QWidget::keyPressEvent(event);
}

void GridSplitter::MoveTracker(QPoint pos)
{
    // The outer edge of the first column or row, kept inside the widget.
    const QPoint edge = pos - m_dragOffset;
    const int x = std::clamp(edge.x(), 2 * kBorder, std::max(2 * kBorder, width() - kGap - 2 * kBorder));
    const int y = std::clamp(edge.y(), 2 * kBorder, std::max(2 * kBorder, height() - kGap - 2 * kBorder));
    // Subtracting 2 * kBorder undoes FirstColumnOuter's addition: an outer edge at 204 becomes an
    // ideal size of 200.
    m_trackerPos = QPoint(x - 2 * kBorder, y - 2 * kBorder);
    if (m_drag & kColumn) {
        m_columnTracker->setGeometry(x, 0, kGap, height());
        m_columnTracker->show();
    }
    if (m_drag & kRow) {
        m_rowTracker->setGeometry(0, y, width(), kGap);
        m_rowTracker->show();
    }
}

void GridSplitter::EndDrag(bool apply)
{
    if (apply) {
        if (m_drag & kColumn)
            m_idealWidth = m_trackerPos.x();
        if (m_drag & kRow)
            m_idealHeight = m_trackerPos.y();
    }
    m_drag = kNone;
    releaseKeyboard();
    m_columnTracker->hide();
    m_rowTracker->hide();
    // A cancelled drag changed no ideal size, so hiding the trackers is enough.
    if (apply)
        RecalcLayout();
}

} // namespace resotron
