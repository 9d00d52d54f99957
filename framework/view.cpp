#include "view.h"

#include <QMetaObject>
#include <QPainter>
#include <QThread>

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

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, int, void*)
{
    // A worker may broadcast too; widgets are touched on their own thread only.
    if (QThread::currentThread() == thread())
        update();
    else
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void CView::OnDraw(QPainter*) {}

void CView::OnActivateView(bool, CView*, CView*) {}

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(&painter);
}
