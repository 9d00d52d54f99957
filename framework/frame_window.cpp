#include "frame_window.h"

#include "view.h"

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent)
{
    m_router = new CommandRouter(
        [this] {
            return std::vector<CommandTarget*>{m_activeView.data(), static_cast<CommandTarget*>(this), m_app};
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
