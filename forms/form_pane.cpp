/*
 * Puts a form's page in a frameless scroll area that resizes the page with its viewport. Once a
 * subclass calls FinishLayout, the page's minimum size follows its layout's size hint, so a small
 * pane scrolls instead of squeezing the form. Language changes reach the subclass through
 * RetranslateUi.
 */
#include "forms/form_pane.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace resotron {

FormPane::FormPane(QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_canvas(new QWidget)
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setBackgroundRole(QPalette::Window);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->setWidget(m_canvas);
    m_canvas->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void FormPane::FinishLayout()
{
    // The minimum is set at once, so it holds before any LayoutRequest arrives.
    m_canvas->setMinimumSize(m_canvas->sizeHint());
    m_canvas->installEventFilter(this);
}

bool FormPane::eventFilter(QObject* watched, QEvent* event)
{
    // A LayoutRequest, as after a font or style change, resets the minimum only when it differs.
    // updateGeometry then lets the parent read the new sizeHint.
    if (watched == m_canvas && event->type() == QEvent::LayoutRequest && m_canvas->minimumSize() != m_canvas->sizeHint()) {
        m_canvas->setMinimumSize(m_canvas->sizeHint());
        updateGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void FormPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// The larger of the two in each dimension.
QSize FormPane::FormSize() const { return m_canvas->minimumSize().expandedTo(m_canvas->sizeHint()); }

QSize FormPane::sizeHint() const { return FormSize(); }

QString FormatDouble(double value)
{
    // Qt formats independently of the C locale, which a Russian desktop sets
    // to a decimal comma.
    return QString::number(value, 'g', 15);
}

} // namespace resotron
