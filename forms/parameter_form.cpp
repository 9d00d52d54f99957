#include "parameter_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "dialog_builder.h"
#include "message_box.h"
#include "number_syntax.h"
#include "parameter_table.h"
#include "run_controller.h"

namespace {

std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

QMessageBox::Icon IconOf(MessageIcon icon)
{
    return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
}

} // namespace

ParameterForm::ParameterForm(SystemType system, RunController& controller, ViewList* viewList, QWidget* parent)
    : FormView(viewList, parent), m_system(system), m_controller(controller)
{
    Canvas()->setFont(DialogFont());
    const BuiltDialog built = BuildDialog(Canvas(), *ParameterTemplate(system));
    SetFormSize(built.size);
    for (const auto& [id, field] : built.fields)
        RegisterControl(id, field);
    for (const FieldRule& rule : FormFields(system)) {
        QLineEdit* field = built.fields.at(rule.controlId);
        m_fields.push_back(field);
        connect(field, &QLineEdit::returnPressed, this, &ParameterForm::startRequested);
        if (rule.member == &Parameters::driveFrequency)
            m_frequencyField = field;
    }
    if (m_frequencyField)
        m_frequencyField->installEventFilter(this);

    // Both re-read the state rather than flip: a signal may come late or
    // twice, and the fields must still follow the playback.
    connect(&m_controller, &RunController::runStarted, this, &ParameterForm::FollowRunState);
    connect(&m_controller, &RunController::runEnded, this, &ParameterForm::FollowRunState);
    FollowRunState();
}

ParameterForm::~ParameterForm()
{
    // Deleting the form (a system change) moves the focus out of the field;
    // the text typed there is dropped, not read.
    if (m_frequencyField)
        m_frequencyField->removeEventFilter(this);
}

QLineEdit* ParameterForm::Field(int controlId) const { return qobject_cast<QLineEdit*>(GetDlgItem(controlId)); }

std::optional<Parameters> ParameterForm::ReadParameters()
{
    const QScopedValueRollback<bool> busy(m_exchanging, true);
    Parameters parameters = m_controller.CurrentParameters();
    const ValidationResult result =
        ValidateAndStore(m_system, [this](int id) { return TextOf(Field(id)); }, parameters);
    if (!result.ok) {
        ShowMessageBox(this, QString::fromUtf8(kInputErrorCaption), QString::fromStdString(result.message),
                       IconOf(result.icon));
        return std::nullopt;
    }
    return parameters;
}

void ParameterForm::LoadParameters(const Parameters& parameters)
{
    for (const FieldRule& rule : FormFields(m_system))
        Field(rule.controlId)->setText(FormatDouble(parameters.*rule.member));
}

void ParameterForm::FollowRunState()
{
    m_inputsLocked = m_controller.IsPlaying();
    for (QLineEdit* field : m_fields)
        field->setEnabled(!m_inputsLocked);
}

bool ParameterForm::TextsDifferFrom(const Parameters& parameters) const
{
    for (const FieldRule& rule : FormFields(m_system)) {
        const std::string text = TextOf(Field(rule.controlId));
        if (!IsValidNumber(text) || FieldValue(text) != parameters.*rule.member)
            return true;
    }
    return false;
}

void ParameterForm::OnFrequencyFocusLost()
{
    // A playback disables the focused field when it starts, and a plain click
    // elsewhere changes nothing: neither may throw the last motion away.
    if (m_exchanging || m_controller.IsPlaying() || !TextsDifferFrom(m_controller.CurrentParameters()))
        return;
    // A refused text has been told about and stored nothing; the motion goes
    // all the same, as the texts no longer describe it.
    if (const std::optional<Parameters> parameters = ReadParameters())
        m_controller.SetParameters(*parameters);
    // The motion was computed for the old drive; the characteristics stay.
    m_controller.DiscardMotion();
}

bool ParameterForm::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu of the field is no loss of focus.
    if (watched == m_frequencyField && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        OnFrequencyFocusLost();
    return FormView::eventFilter(watched, event);
}
