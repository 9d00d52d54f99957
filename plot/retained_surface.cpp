/*
 * Keeps a subclass's picture in an image that is redrawn whole only on resize or on request, and
 * copies the exposed part of that image to the screen at each paint.
 */
#include "plot/retained_surface.h"

#include <QPainter>
#include <QResizeEvent>

namespace resotron {

RetainedSurface::RetainedSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_surface.fill(Qt::white);
}

void RetainedSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = m_surface.devicePixelRatio();
    const QRectF part(event->rect());
    // The source is in image pixels: at a ratio of 2, a region at (10, 10) of 50 × 20 reads (20,
    // 20) of 100 × 40.
    painter.drawImage(part, m_surface, QRectF(part.topLeft() * ratio, part.size() * ratio));
}

void RetainedSurface::resizeEvent(QResizeEvent* event)
{
    // As many pixels as the screen shows: sharp lines and text at a scale of 2.
    const qreal ratio = devicePixelRatioF();
    // At least 1 × 1, so the image never becomes null.
    const QSize size = event->size().expandedTo(QSize(1, 1));
    m_surface = QImage(size * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(Qt::white);
    RedrawSurface();
    update();
}

} // namespace resotron
