/*
 * The slot owns its content from construction and caches the content's height hint, which sizeHint
 * and minimumSizeHint report.
 */
#include "shell/quiet_slot.h"

#include <QEvent>

namespace resotron {

QuietSlot::QuietSlot(QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content), m_height(content->sizeHint().height())
{
    content->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, content->sizePolicy().verticalPolicy());
}

QSize QuietSlot::sizeHint() const { return {m_content->minimumSizeHint().width(), m_height}; }

// Width 0 lets a layout squeeze the slot below the content's own width.
QSize QuietSlot::minimumSizeHint() const { return {0, m_height}; }

bool QuietSlot::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        const int height = m_content->sizeHint().height();
        // A layout request with an unchanged height stops here, with no updateGeometry.
        if (height != m_height) {
            m_height = height;
            updateGeometry();
        }
    }
    return QWidget::event(event);
}

void QuietSlot::resizeEvent(QResizeEvent* event)
{
    m_content->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace resotron
