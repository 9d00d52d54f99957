#include "frame_window.h"

#include "view.h"

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent)
{
    m_router = new CommandRouter(
        [this] {
            return std::vector<CCmdTarget*>{m_activeView.data(), static_cast<CCmdTarget*>(this), m_app};
        },
        this);
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    CView* previous = m_activeView.data();
    m_activeView = view;
    if (!notify || previous == view)
        return;
    if (previous)
        previous->OnActivateView(false, view, previous);
    if (view && m_activeView == view)
        view->OnActivateView(true, view, previous);
}

CFrameWnd* GetParentFrame(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CFrameWnd*>(w))
            return frame;
    return nullptr;
}
