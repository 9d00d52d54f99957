/*
 * Lists views in insertion order, ignoring duplicates; the destructor detaches every view still
 * listed, so none keeps pointing at the list.
 */
#include "view_list.h"

#include <algorithm>

#include "view.h"

ViewList::~ViewList()
{
    for (View* view : m_views)
        view->DetachViewList();
}

void ViewList::AddView(View* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void ViewList::RemoveView(View* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}
