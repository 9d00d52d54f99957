/*
 * Builds the command chain afresh on each routing and switches the active view, notifying both the
 * old and the new view.
 */
#include "frame_window.h"

#include "view.h"

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent)
{
    m_router = new CommandRouter(
        [this] {
            // The active view may be null here; the router skips null targets, as it does a
            // missing application.
            std::vector<CommandTarget*> chain{m_activeView.data()};
            chain.insert(chain.end(), m_targets.begin(), m_targets.end());
            chain.push_back(this);
            chain.push_back(m_app);
            return chain;
        },
        this);
}

void FrameWindow::SetActiveView(View* view, bool notify)
{
    View* previous = m_activeView.data();
    m_activeView = view;
    if (!notify || previous == view)
        return;
    if (previous)
        previous->OnActivateView(false, view, previous);
    // The check is repeated because the old view's handler may have changed the active view or
    // destroyed it.
    if (view && m_activeView == view)
        view->OnActivateView(true, view, previous);
}

FrameWindow* GetParentFrame(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<FrameWindow*>(w))
            return frame;
    return nullptr;
}
