#pragma once

#include <QSplitter>

class QTabWidget;

namespace resotron {

// The panes in two columns, each a splitter of its own: the form over the
// characteristic on the left, the scene over the oscillogram on the right.
// The scene sits in a tab of its own, so that a narrow window can put the
// results beside it, over the oscillogram they measure, rather than beside
// the plots. The left column keeps the form's width; the right one takes
// whatever the window adds, and its oscillogram keeps the room a plot needs
// to be read.
class PaneColumns : public QSplitter {
    Q_OBJECT
public:
    explicit PaneColumns(QWidget* parent = nullptr);

    // Row 0 of column 0 is the form (or the start prompt), row 0 of column 1
    // the scene; the others are the plots.
    QWidget* Pane(int row, int column) const;
    void SetPane(int row, int column, QWidget* widget);
    // Puts a new form in place of the old one, which is destroyed at once,
    // and gives it the room it needs to show whole.
    void SetForm(QWidget* form);
    QTabWidget* SceneTabs() const { return m_sceneTabs; }
    QSplitter* Column(int column) const { return column == 0 ? m_left : m_right; }

    // The sizes a new form, a resized window and the results' tab start
    // from, until the student drags a bar: the form whole where the window
    // allows it, the oscillogram at least its readable height.
    void Arrange();

    // The least height of the oscillogram's pane in which its plot frame
    // keeps a readable height, its title and one row of legend included.
    static constexpr int kReadablePlotHeight = 360;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Retranslate();
    void ArrangeSizes();

    QSplitter* m_left;
    QSplitter* m_right;
    QTabWidget* m_sceneTabs;
    bool m_dragged = false;
};

} // namespace resotron
