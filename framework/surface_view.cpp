#include "surface_view.h"

#include <QPainter>
#include <QResizeEvent>

CSurfaceView::CSurfaceView(CDocument* document, QWidget* parent) : CView(document, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_surface.fill(Qt::white);
}

void CSurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, event->rect());
}

void CSurfaceView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size().expandedTo(QSize(1, 1));
    m_surface = QImage(size, QImage::Format_RGB32);
    m_surface.fill(Qt::white);
    RedrawSurface();
    update();
}
