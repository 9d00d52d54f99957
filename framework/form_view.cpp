#include "form_view.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <charconv>
#include <string>

CFormView::CFormView(CDocument* document, QWidget* parent)
    : CView(document, parent), m_scroll(new QScrollArea(this)), m_canvas(new QWidget)
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setBackgroundRole(QPalette::Window);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->setWidget(m_canvas);
    m_canvas->setBackgroundRole(QPalette::Window);
}

QSize CFormView::FormSize() const { return m_canvas->size(); }

void CFormView::SetFormSize(const QSize& size) { m_canvas->resize(size); }

void CFormView::resizeEvent(QResizeEvent* event)
{
    m_scroll->setGeometry(QRect(QPoint(0, 0), event->size()));
    CView::resizeEvent(event);
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CFormView::DoDataExchange(CDataExchange*) {}

QWidget* CFormView::GetDlgItem(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CFormView::RegisterControl(int id, QWidget* control) { m_controls[id] = control; }

QString FormatDouble(double value)
{
    // Qt formats independently of the C locale, which a Russian desktop sets
    // to a decimal comma.
    return QString::number(value, 'g', 15);
}

void DDX_Text(CDataExchange* dx, QLineEdit* field, double& value)
{
    if (!dx->m_bSaveAndValidate) {
        field->setText(FormatDouble(value));
        return;
    }
    std::string text = field->text().trimmed().toStdString();
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.erase(0, 1);
    double parsed = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end)
        dx->Fail();
    else
        value = parsed;
}
