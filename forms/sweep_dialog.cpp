/*
 * A dialog that proposes a sweep range in three text fields and closes on OK only when
 * SweepRangeProblem reports nothing. The fields start from the proposed range. accept parses them
 * the way form fields are parsed. On a problem it shows a warning and keeps the dialog open;
 * otherwise it stores the range for Range() and closes. A language change rewrites the title, the
 * explanation and the field names.
 */
#include "forms/sweep_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

#include "core/number_syntax.h"
#include "core/parameter_table.h"
#include "forms/message_box.h"

namespace resotron {

namespace {

QString Caption() { return SweepDialog::tr("Снять АЧХ по точкам"); }

// The value of a frequency text as a form field reads it; NaN for a text the
// form would refuse.
double FrequencyOf(const QLineEdit* field)
{
    const std::string text = field->text().trimmed().toStdString();
    // The range check then sees NaN, not a number the user never typed.
    return IsValidNumber(text) ? FieldValue(text) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

SweepDialog::SweepDialog(const SweepRange& proposed, QWidget* owner)
    : QDialog(owner), m_from(new QLineEdit(this)), m_to(new QLineEdit(this)), m_count(new QLineEdit(this)),
      m_range(proposed)
{
    // Six digits: a proposal to read, not a value to keep to the last bit.
    m_from->setText(QString::number(proposed.from, 'g', 6));
    m_to->setText(QString::number(proposed.to, 'g', 6));
    m_count->setText(QString::number(proposed.count));
    // Limits typing to whole numbers from 0 to 9999. The field can still be left empty; toInt's
    // flag in accept handles that.
    m_count->setValidator(new QIntValidator(0, 9999, m_count));

    m_explanation = new QLabel(this);
    m_explanation->setWordWrap(true);
    auto* fields = new QFormLayout;
    for (QLabel*& name : m_fieldNames)
        name = new QLabel(this);
    fields->addRow(m_fieldNames[0], m_from);
    fields->addRow(m_fieldNames[1], m_to);
    fields->addRow(m_fieldNames[2], m_count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SweepDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SweepDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_explanation);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    RetranslateUi();
}

void SweepDialog::RetranslateUi()
{
    setWindowTitle(Caption());
    m_explanation->setText(tr("Для каждой частоты воздействия рассчитывается движение до затухания переходного "
                              "процесса, и по нему измеряются амплитуда и сдвиг фазы установившихся колебаний."));
    m_fieldNames[0]->setText(tr("Частота от, рад/с:"));
    m_fieldNames[1]->setText(tr("Частота до, рад/с:"));
    m_fieldNames[2]->setText(tr("Число точек:"));
}

void SweepDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void SweepDialog::accept()
{
    bool countIsNumber = false;
    const SweepRange range{FrequencyOf(m_from), FrequencyOf(m_to), m_count->text().toInt(&countIsNumber)};
    // An unreadable count is judged as 0, so an empty field is checked as {from, to, 0}. A
    // readable count is checked as typed.
    const char* problem = countIsNumber ? SweepRangeProblem(range) : SweepRangeProblem({range.from, range.to, 0});
    // An empty problem string means the range is acceptable. Anything else is a message,
    // translated in the Sweep context.
    if (*problem != '\0') {
        ShowMessageBox(this, Caption(), QCoreApplication::translate("Sweep", problem), QMessageBox::Warning);
        return;
    }
    // The range is stored only after the check passes, so Range() keeps the proposal after Cancel
    // or a refused OK.
    m_range = range;
    QDialog::accept();
}

} // namespace resotron
