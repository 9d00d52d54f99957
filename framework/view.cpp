/*
 * Ties a view's lifetime to its view list, when it has one: it is registered on construction and
 * removed on destruction.
 */
#include "view.h"

#include "view_list.h"

View::View(ViewList* viewList, QWidget* parent) : QWidget(parent), m_viewList(viewList)
{
    if (m_viewList)
        m_viewList->AddView(this);
}

View::~View()
{
    if (m_viewList)
        m_viewList->RemoveView(this);
}

void View::OnInitialUpdate() { update(); }

void View::OnActivateView(bool, View*, View*) {}
