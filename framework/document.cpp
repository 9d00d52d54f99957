/*
 * Keeps a document's views in insertion order without duplicates; destroying it detaches every
 * view still listed, so none keeps pointing at it.
 */
#include "document.h"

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
