#pragma once

#include <QWidget>


class ViewList;

// A pane of the window, listed in the window's view list in the order of
// creation.
class View : public QWidget {
    Q_OBJECT
public:
    // Appends itself to the view list; leaves it when destroyed.
    explicit View(ViewList* viewList, QWidget* parent = nullptr);
    ~View() override;

    ViewList* List() const { return m_viewList; }
    void DetachViewList() { m_viewList = nullptr; }

    // Once the window is built. Default: schedule a repaint.
    virtual void OnInitialUpdate();
    // When the pane becomes, or stops being, the one that keeps the keys.
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);

private:
    ViewList* m_viewList;
};
