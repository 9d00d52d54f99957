#include "forms/parameter_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/number_format.h"
#include "core/number_syntax.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "forms/message_box.h"
#include "session/run_controller.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

// What the form shows in place of a variant's hidden value.
QString HiddenText() { return ParameterForm::tr("скрыто"); }
QString HiddenTip() { return ParameterForm::tr("Значение входит в ваш вариант и скрыто: найдите его по движению модели"); }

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

ParameterForm::ParameterForm(SystemType system, RunController& controller, QWidget* parent)
    : FormPane(parent), m_system(system), m_controller(controller)
{
    auto* page = new QVBoxLayout(Canvas());
    // Twelve rows and the slider stay within the pane of a 700-pixel window.
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(4);
    m_title = new QLabel(Canvas());
    m_title->setAlignment(Qt::AlignHCenter);
    // A long name takes two lines rather than widen the 360-pixel pane.
    m_title->setWordWrap(true);
    page->addWidget(m_title);

    // Room for nine significant digits and a sign (√2 as the results give
    // it), within the frame and the line edit's own margins.
    const QFontMetrics metrics(Canvas()->font());
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("-1.41421356")) + 16;
    // A form with the second mass's values shows each mass's values in a
    // box of its own; the other forms have one untitled box.
    bool twoMasses = false;
    for (const FieldRule& rule : FormFields(system))
        twoMasses = twoMasses || rule.entry->group == ParameterGroup::Damper;
    std::map<ParameterGroup, QFormLayout*> rowsOf;
    const auto rowsFor = [&](ParameterGroup group) {
        if (QFormLayout* rows = rowsOf[group])
            return rows;
        auto* box = new QGroupBox(Canvas());
        if (twoMasses)
            m_headings.emplace_back(box, group == ParameterGroup::Load ? QT_TR_NOOP("Параметры груза")
                                                                       : QT_TR_NOOP("Параметры демпфера"));
        auto* rows = new QFormLayout(box);
        rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        rows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rows->setVerticalSpacing(2);
        rows->setContentsMargins(8, 4, 8, 4);
        page->addWidget(box);
        rowsOf[group] = rows;
        return rows;
    };
    for (const ParameterEntry& entry : ParameterCatalogue()) {
        if (!FieldRuleOf(system, entry.member))
            continue;
        auto* field = new QLineEdit(Canvas());
        field->setObjectName(QString::fromLatin1(entry.fileKey));
        field->setFixedWidth(fieldWidth);
        auto* label = new QLabel(Canvas());
        label->setBuddy(field);
        auto* unit = new QLabel(Canvas());
        m_catalogueTexts.emplace_back(label, entry.label);
        m_catalogueTexts.emplace_back(unit, entry.unit);
        auto* beside = new QHBoxLayout;
        beside->addWidget(field);
        beside->addWidget(unit);
        rowsFor(entry.group)->addRow(label, beside);
        m_fieldOf.emplace_back(entry.member, field);
    }
    for (const FieldRule& rule : FormFields(system)) {
        QLineEdit* field = Field(rule.member);
        m_fields.push_back(field);
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (m_controller.IsLive())
                ApplyLiveValues();
            else
                emit startRequested();
        });
        connect(field, &QLineEdit::editingFinished, this, &ParameterForm::ApplyLiveValues);
        // The theory follows every text the form can read; a shown run is
        // marked as no longer describing the form.
        connect(field, &QLineEdit::textEdited, this, &ParameterForm::PushTexts);
        if (rule.member == &Parameters::driveFrequency)
            m_frequencyField = field;
    }
    if (m_frequencyField) {
        m_frequencyField->installEventFilter(this);
        connect(m_frequencyField, &QLineEdit::textEdited, this, &ParameterForm::OnFrequencyEdited);
        // A slider under the fields: the drive frequency by hand, the marker
        // following it along the characteristic.
        m_frequencySlider = new QSlider(Qt::Horizontal, Canvas());
        m_frequencySlider->setObjectName(QStringLiteral("driveFrequencySlider"));
        m_frequencySlider->setRange(0, kSliderSteps);
        // Tab goes through the fields; arrows move the slider once it is
        // clicked.
        m_frequencySlider->setFocusPolicy(Qt::ClickFocus);
        m_sliderLabel = new QLabel(Canvas());
        m_sliderLabel->setBuddy(m_frequencySlider);
        // The value beside the knob, and the scale's ends under it: the
        // slider is logarithmic, so its middle is no midpoint to guess.
        m_sliderValue = new QLabel(Canvas());
        m_sliderValue->setObjectName(QStringLiteral("driveFrequencyValue"));
        m_sliderValue->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00.0 rad/s__")));
        auto* slide = new QGridLayout;
        slide->setVerticalSpacing(0);
        slide->addWidget(m_sliderLabel, 0, 0);
        slide->addWidget(m_frequencySlider, 0, 1, 1, 2);
        slide->addWidget(m_sliderValue, 0, 3);
        const FieldRule* rule = DriveFrequencyRule(system);
        QFont small = Canvas()->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        for (const auto& [value, alignment] : {std::pair{rule->minimum, Qt::AlignLeft}, {rule->maximum, Qt::AlignRight}}) {
            auto* end = new QLabel(FormatDouble(value), Canvas());
            end->setFont(small);
            end->setAlignment(alignment);
            slide->addWidget(end, 1, alignment == Qt::AlignLeft ? 1 : 2);
        }
        page->addLayout(slide);
        connect(m_frequencySlider, &QSlider::valueChanged, this, &ParameterForm::OnFrequencySlid);
        connect(m_frequencySlider, &QSlider::sliderReleased, this, &ParameterForm::ApplyLiveValues);
    }
    page->addStretch(1);
    RetranslateUi();
    FinishLayout();

    // Both re-read the state rather than flip: a signal may come late or
    // twice, and the fields must still follow the playback.
    connect(&m_controller, &RunController::runStarted, this, &ParameterForm::FollowRunState);
    connect(&m_controller, &RunController::runEnded, this, &ParameterForm::FollowRunState);
    connect(&m_controller, &RunController::runPaused, this, &ParameterForm::FollowRunState);
    connect(&m_controller, &RunController::runResumed, this, &ParameterForm::FollowRunState);
    connect(&m_controller, &RunController::hiddenValuesChanged, this, &ParameterForm::FollowHiddenValues);
    FollowRunState();
}

ParameterForm::~ParameterForm()
{
    // Deleting the form (a system change) moves the focus out of the field;
    // the text typed there is dropped, not read, and no field or slider may
    // reach the form while it goes.
    if (m_frequencyField)
        m_frequencyField->removeEventFilter(this);
    for (const auto& [member, field] : m_fieldOf)
        field->disconnect(this);
    if (m_frequencySlider)
        m_frequencySlider->disconnect(this);
}

QLineEdit* ParameterForm::Field(double Parameters::*member) const
{
    for (const auto& [held, field] : m_fieldOf)
        if (held == member)
            return field;
    return nullptr;
}

std::optional<Parameters> ParameterForm::ReadParameters()
{
    const QScopedValueRollback<bool> busy(m_exchanging, true);
    Parameters parameters = m_controller.CurrentParameters();
    const ValidationResult result =
        ValidateAndStore(m_system, [this](double Parameters::*member) { return FieldText(member); }, parameters);
    if (!result.ok) {
        ShowMessageBox(this, QCoreApplication::translate("Parameters", kInputErrorCaption), QString::fromStdString(result.problem.Text(TranslatedText)),
                       IconOf(result.icon));
        return std::nullopt;
    }
    return parameters;
}

void ParameterForm::RetranslateUi()
{
    m_title->setText(QCoreApplication::translate("Systems", Describe(m_system).name));
    for (const auto& [box, heading] : m_headings)
        box->setTitle(tr(heading));
    for (const auto& [label, source] : m_catalogueTexts)
        label->setText(QCoreApplication::translate(kParameterTextContext, source));
    for (QLineEdit* field : m_fields)
        if (IsHidden(field)) {
            field->setText(HiddenText());
            field->setToolTip(HiddenTip());
        }
    if (m_frequencySlider) {
        m_frequencySlider->setToolTip(tr("Частота воздействия ω: маркер на характеристике следует за ней"));
        m_sliderLabel->setText(tr("ω:"));
        ShowSliderValue(m_controller.CurrentParameters().driveFrequency);
    }
}

std::string ParameterForm::FieldText(double Parameters::*member) const
{
    if (m_controller.IsHidden(member))
        return FormatDouble(m_controller.CurrentParameters().*member).toStdString();
    return TextOf(Field(member));
}

bool ParameterForm::IsHidden(const QLineEdit* field) const
{
    for (const auto& [member, own] : m_fieldOf)
        if (own == field)
            return m_controller.IsHidden(member);
    return false;
}

void ParameterForm::FollowHiddenValues()
{
    LoadParameters(m_controller.CurrentParameters());
    FollowRunState();
}

void ParameterForm::LoadParameters(const Parameters& parameters)
{
    for (const FieldRule& rule : FormFields(m_system)) {
        QLineEdit* field = Field(rule.member);
        const bool hidden = m_controller.IsHidden(rule.member);
        field->setText(hidden ? HiddenText() : FormatDouble(parameters.*rule.member));
        field->setReadOnly(hidden);
        // Tab passes it by: there is nothing to type there.
        field->setFocusPolicy(hidden ? Qt::NoFocus : Qt::StrongFocus);
        field->setToolTip(hidden ? HiddenTip() : QString());
    }
    if (const FieldRule* rule = DriveFrequencyRule(m_system)) {
        const QSignalBlocker quiet(m_frequencySlider);
        m_frequencySlider->setValue(SliderPosition(parameters.driveFrequency, rule->minimum, rule->maximum));
        ShowSliderValue(parameters.driveFrequency);
    }
}

void ParameterForm::ShowSliderValue(double w)
{
    if (!m_sliderValue)
        return;
    if (m_controller.IsHidden(&Parameters::driveFrequency)) {
        m_sliderValue->setText(HiddenText());
        return;
    }
    m_sliderValue->setText(tr("%1 рад/с").arg(QString::fromStdString(ShownNumber(w, "."))));
}

void ParameterForm::FollowRunState()
{
    m_inputsLocked = m_controller.IsPlaying();
    // An experiment keeps its live values open: the mass, the stiffness and
    // the initial state are the bench's own and stay as they were.
    const bool live = m_controller.IsLive();
    for (const auto& [member, field] : m_fieldOf)
        field->setEnabled(!m_inputsLocked || (live && IsLiveParameter(member)));
    if (m_frequencySlider)
        m_frequencySlider->setEnabled((!m_inputsLocked || live) && !m_controller.IsHidden(&Parameters::driveFrequency));
}

void ParameterForm::ApplyLiveValues()
{
    if (!m_controller.IsLive() || m_exchanging || !TextsDifferFrom(m_controller.CurrentParameters()))
        return;
    // Read as a start reads them: a refused text is told about and changes
    // nothing; the knob goes back to the value in force.
    if (const std::optional<Parameters> parameters = ReadParameters()) {
        m_controller.SetParameters(*parameters);
        return;
    }
    LoadParameters(m_controller.CurrentParameters());
}

void ParameterForm::PushTexts()
{
    if (m_controller.IsPlaying())
        return;
    const QScopedValueRollback<bool> busy(m_exchanging, true);
    Parameters parameters = m_controller.CurrentParameters();
    // Quietly: a text half typed is told about when it is used.
    if (ValidateAndStore(m_system, [this](double Parameters::*member) { return FieldText(member); }, parameters).ok)
        m_controller.SetParameters(parameters);
    else
        m_controller.RefuseFormTexts();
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
    ShowSliderValue(w);
}

void ParameterForm::OnFrequencySlid(int position)
{
    const FieldRule* rule = DriveFrequencyRule(m_system);
    if (!rule)
        return;
    // Three significant digits: a value to read off, as a student would set it.
    const double w = std::stod(QString::number(SliderFrequency(position, rule->minimum, rule->maximum), 'g', 3).toStdString());
    m_frequencyField->setText(FormatDouble(w));
    ShowSliderValue(w);
    // A drag turns the knob once, where it is let go: every position on
    // the way would be a change of its own.
    if (m_controller.IsLive()) {
        if (!m_frequencySlider->isSliderDown())
            ApplyLiveValues();
        return;
    }
    PushTexts();
}

bool ParameterForm::TextsDifferFrom(const Parameters& parameters) const
{
    for (const FieldRule& rule : FormFields(m_system)) {
        const std::string text = FieldText(rule.member);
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
    // A refused text is told about and stores nothing; a shown run stays,
    // marked as no longer describing the form.
    if (const std::optional<Parameters> parameters = ReadParameters())
        m_controller.SetParameters(*parameters);
    else
        m_controller.RefuseFormTexts();
}

bool ParameterForm::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu of the field is no loss of focus.
    if (watched == m_frequencyField && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        OnFrequencyFocusLost();
    return FormPane::eventFilter(watched, event);
}

} // namespace resotron
