/*
 * Keeps the view's picture in an image that is rebuilt white and redrawn on each resize and copied
 * to the screen on paint.
 */
#include "surface_view.h"

#include <QPainter>
#include <QResizeEvent>

SurfaceView::SurfaceView(ViewList* viewList, QWidget* parent) : View(viewList, parent)
{
    // The image covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_surface.fill(Qt::white);
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, event->rect());
}

void SurfaceView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size().expandedTo(QSize(1, 1));
    m_surface = QImage(size, QImage::Format_RGB32);
    m_surface.fill(Qt::white);
    RedrawSurface();
    update();
}
