#include "parameter_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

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

// The slider runs over the accepted drive frequencies on a logarithmic scale:
// as fine near 0.1 rad/s as near 50.
double SliderFrequency(int position, double lowest, double highest)
{
    return lowest * std::pow(highest / lowest, static_cast<double>(position) / ParameterForm::kSliderSteps);
}

int SliderPosition(double w, double lowest, double highest)
{
    const double share = std::log(w / lowest) / std::log(highest / lowest);
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * ParameterForm::kSliderSteps));
}

} // namespace

ParameterForm::ParameterForm(SystemType system, RunController& controller, ViewList* viewList, QWidget* parent)
    : FormView(viewList, parent), m_system(system), m_controller(controller)
{
    Canvas()->setFont(DialogFont());
    const BuiltDialog built = BuildDialog(Canvas(), *ParameterTemplate(system));
    QSize size = built.size;
    for (const auto& [id, field] : built.fields)
        RegisterControl(id, field);
    for (const FieldRule& rule : FormFields(system)) {
        QLineEdit* field = built.fields.at(rule.controlId);
        m_fields.push_back(field);
        connect(field, &QLineEdit::returnPressed, this, &ParameterForm::startRequested);
        if (rule.member == &Parameters::driveFrequency)
            m_frequencyField = field;
    }
    if (m_frequencyField) {
        m_frequencyField->installEventFilter(this);
        connect(m_frequencyField, &QLineEdit::textEdited, this, &ParameterForm::OnFrequencyEdited);
        // A slider under the fields: the drive frequency by hand, the marker
        // following it along the characteristic.
        m_frequencySlider = new QSlider(Qt::Horizontal, Canvas());
        m_frequencySlider->setRange(0, kSliderSteps);
        // Tab goes through the fields in the form's order; arrows move the
        // slider once it is clicked.
        m_frequencySlider->setFocusPolicy(Qt::ClickFocus);
        m_frequencySlider->setToolTip(QStringLiteral("Частота воздействия ω: маркер на характеристике следует за ней"));
        auto* label = new QLabel(QStringLiteral("ω:"), Canvas());
        // An application style sheet stops the canvas font from reaching them.
        label->setFont(Canvas()->font());
        m_frequencySlider->setFont(Canvas()->font());
        const int top = size.height();
        label->setGeometry(12, top, 24, 22);
        m_frequencySlider->setGeometry(36, top, size.width() - 48, 22);
        size.setHeight(top + 30);
        connect(m_frequencySlider, &QSlider::valueChanged, this, &ParameterForm::OnFrequencySlid);
    }
    SetFormSize(size);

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
    if (const FieldRule* rule = DriveFrequencyRule(m_system)) {
        const QSignalBlocker quiet(m_frequencySlider);
        m_frequencySlider->setValue(SliderPosition(parameters.driveFrequency, rule->minimum, rule->maximum));
    }
}

void ParameterForm::FollowRunState()
{
    m_inputsLocked = m_controller.IsPlaying();
    for (QLineEdit* field : m_fields)
        field->setEnabled(!m_inputsLocked);
    if (m_frequencySlider)
        m_frequencySlider->setEnabled(!m_inputsLocked);
}

void ParameterForm::MoveDriveFrequency(double w)
{
    if (m_controller.IsPlaying() || w == m_controller.CurrentParameters().driveFrequency)
        return;
    Parameters parameters = m_controller.CurrentParameters();
    parameters.driveFrequency = w;
    m_controller.SetParameters(parameters);
    // The motion was computed for the old drive; the characteristics stay.
    m_controller.DiscardMotion();
}

void ParameterForm::OnFrequencyEdited(const QString& text)
{
    // Each text that reads as an accepted frequency moves the marker at once;
    // anything else waits for the field to be left, and its message.
    const FieldRule* rule = DriveFrequencyRule(m_system);
    const std::string typed = text.trimmed().toStdString();
    if (!rule || !IsValidNumber(typed))
        return;
    const double w = FieldValue(typed);
    if (!(w >= rule->minimum && w <= rule->maximum))
        return;
    const QSignalBlocker quiet(m_frequencySlider);
    m_frequencySlider->setValue(SliderPosition(w, rule->minimum, rule->maximum));
    MoveDriveFrequency(w);
}

void ParameterForm::OnFrequencySlid(int position)
{
    const FieldRule* rule = DriveFrequencyRule(m_system);
    if (!rule)
        return;
    // Three significant digits: a value to read off, as a student would set it.
    const double w = std::stod(QString::number(SliderFrequency(position, rule->minimum, rule->maximum), 'g', 3).toStdString());
    m_frequencyField->setText(FormatDouble(w));
    MoveDriveFrequency(w);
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
