#include "view.h"

#include "document.h"

CView::CView(CDocument* document, QWidget* parent) : QWidget(parent), m_document(document)
{
    if (m_document)
        m_document->AddView(this);
}

CView::~CView()
{
    if (m_document)
        m_document->RemoveView(this);
}

void CView::OnInitialUpdate() { update(); }

void CView::OnActivateView(bool, CView*, CView*) {}
