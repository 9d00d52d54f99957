#include "surface_view.h"

#include <QMetaObject>
#include <QPainter>
#include <QResizeEvent>

CSurfaceView::CSurfaceView(CDocument* document, QWidget* parent) : CView(document, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_surface.fill(Qt::white);
}

QImage CSurfaceView::Snapshot() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_surface.copy();
}

void CSurfaceView::RequestRepaint()
{
    QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void CSurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    painter.drawImage(event->rect(), m_surface, event->rect());
}

void CSurfaceView::resizeEvent(QResizeEvent* event)
{
    {
        // Under one hold of the lock, so a worker never steps a frame onto the
        // blank new surface before the full redraw.
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const QSize size = event->size().expandedTo(QSize(1, 1));
        m_surface = QImage(size, QImage::Format_RGB32);
        m_surface.fill(Qt::white);
        OnUpdate(nullptr, 1, nullptr);
    }
    update();
}
