#include "form_view.h"

#include <QLineEdit>
#include <charconv>
#include <string>

bool CFormView::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

QString FormatDouble(double value)
{
    return QString::number(value, 'g', 15);
}

void DDX_Text(CDataExchange* dx, QLineEdit* field, double& value)
{
    if (!dx->m_bSaveAndValidate) {
        field->setText(FormatDouble(value));
        return;
    }
    std::string text = field->text().toStdString();
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double parsed = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc())
        dx->Fail();
    else
        value = parsed;
}
