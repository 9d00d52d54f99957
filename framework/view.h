#pragma once

#include <QWidget>

#include "command_target.h"

class ViewList;

// A pane of the window: a command target in the routing chain while it is the
// active view, listed in the window's view list in the order of creation.
class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    // Appends itself to the view list; leaves it when destroyed.
    explicit View(ViewList* viewList, QWidget* parent = nullptr);
    ~View() override;

    ViewList* List() const { return m_viewList; }
    void DetachViewList() { m_viewList = nullptr; }

    // Once the window is built. Default: schedule a repaint.
    virtual void OnInitialUpdate();
    // Called by the frame when the active view changes.
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);

private:
    ViewList* m_viewList;
};
