/*
 * Hosts a fixed-size canvas inside a scroll area that fills the view, and maps dialog control ids
 * to the widgets placed on it.
 */
#include "form_view.h"

#include <QResizeEvent>
#include <QScrollArea>

FormView::FormView(ViewList* viewList, QWidget* parent)
    : View(viewList, parent), m_scroll(new QScrollArea(this)), m_canvas(new QWidget)
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Without resizing, the canvas keeps the form size, so a pane smaller than the form gets
    // scroll bars.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setBackgroundRole(QPalette::Window);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->setWidget(m_canvas);
    m_canvas->setBackgroundRole(QPalette::Window);
}

QSize FormView::FormSize() const { return m_canvas->size(); }

void FormView::SetFormSize(const QSize& size) { m_canvas->resize(size); }

void FormView::resizeEvent(QResizeEvent* event)
{
    // The scroll area is stretched here to the whole view on every resize.
    m_scroll->setGeometry(QRect(QPoint(0, 0), event->size()));
    View::resizeEvent(event);
}

QWidget* FormView::GetDlgItem(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Registering an id again replaces the earlier control.
void FormView::RegisterControl(int id, QWidget* control) { m_controls[id] = control; }

QString FormatDouble(double value)
{
    // Qt formats independently of the C locale, which a Russian desktop sets
    // to a decimal comma.
    return QString::number(value, 'g', 15);
}
