#include "document.h"

#include <QMetaObject>
#include <algorithm>

#include "view.h"

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->DetachDocument();
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

CView* CDocument::GetView(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_views.size()))
        return nullptr;
    return m_views[static_cast<std::size_t>(position)];
}

void CDocument::UpdateAllViews(CView* sender, int hint, void* hintObject)
{
    const std::vector<CView*> snapshot = m_views;
    for (CView* view : snapshot) {
        if (view == sender)
            continue;
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
            continue;
        view->OnUpdate(sender, hint, hintObject);
    }
    emit ViewsUpdated(hint);
}

void CDocument::PostUpdateAllViews(int hint)
{
    QMetaObject::invokeMethod(this, [this, hint] { UpdateAllViews(nullptr, hint); }, Qt::QueuedConnection);
}
