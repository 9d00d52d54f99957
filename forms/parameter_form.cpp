#include "parameter_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QThread>

#include "dialog_builder.h"
#include "document.h"
#include "message_box.h"
#include "model_state.h"
#include "number_syntax.h"
#include "parameter_table.h"

namespace {

std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

QMessageBox::Icon IconOf(MessageIcon icon)
{
    return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
}

} // namespace

CParameterForm::CParameterForm(int systemType, bool& inputsLocked, CDocument* document, QWidget* parent)
    : CFormView(document, parent), m_systemType(systemType), m_inputsLocked(inputsLocked)
{
    const DialogTemplate& dialog = *ParameterTemplate(systemType);
    Canvas()->setFont(DialogFont());
    const BuiltDialog built = BuildDialog(Canvas(), dialog);
    SetFormSize(built.size);
    for (const auto& [id, field] : built.fields)
        RegisterControl(id, field);
    for (const FieldRule& rule : FormFields(systemType))
        m_fields.push_back(built.fields.at(rule.controlId));
    if (dialog.frequencyFieldId != 0) {
        m_frequencyField = built.fields.at(dialog.frequencyFieldId);
        m_frequencyField->installEventFilter(this);
    }
    ToggleInputs();
}

CParameterForm::~CParameterForm()
{
    // Deleting the form (a system change) moves the focus out of the field;
    // the text typed there is dropped, not validated.
    if (m_frequencyField)
        m_frequencyField->removeEventFilter(this);
}

QLineEdit* CParameterForm::Field(int controlId) const { return qobject_cast<QLineEdit*>(GetDlgItem(controlId)); }

void CParameterForm::DoDataExchange(CDataExchange* dx)
{
    const QScopedValueRollback<bool> busy(m_exchanging, true);
    const std::vector<FieldRule> rules = FormFields(m_systemType);
    if (g_skipValidation) {
        for (const FieldRule& rule : rules)
            DDX_Text(dx, Field(rule.controlId), *rule.variable);
        g_paramsValid = true;
        return;
    }
    // The checks run in either direction; only a save stores.
    const auto textOf = [this](int id) { return TextOf(Field(id)); };
    const ValidationResult result =
        dx->m_bSaveAndValidate ? ValidateAndStore(m_systemType, textOf) : ValidateFieldTexts(m_systemType, textOf);
    if (!result.ok) {
        g_paramsValid = false;
        dx->Fail();
        ShowMessageBox(this, QString::fromUtf8(kInputErrorCaption), QString::fromStdString(result.message),
                       IconOf(result.icon));
        return;
    }
    if (!dx->m_bSaveAndValidate)
        for (const FieldRule& rule : rules)
            DDX_Text(dx, Field(rule.controlId), *rule.variable);
    g_paramsValid = true;
}

void CParameterForm::OnUpdate(CView*, int hint, void*)
{
    if (hint != kHintPlayback)
        return;
    if (QThread::currentThread() != thread())
        QMetaObject::invokeMethod(this, [this] { ToggleInputs(); }, Qt::QueuedConnection);
    else
        ToggleInputs();
}

void CParameterForm::ToggleInputs()
{
    // Reads the run state instead of flipping: the worker's end-of-playback
    // message may arrive after the next run has already started.
    const bool enable = g_runState.load() != 1;
    for (QLineEdit* field : m_fields)
        field->setEnabled(enable);
    m_inputsLocked = !enable;
}

bool CParameterForm::TextsDifferFromModel() const
{
    for (const FieldRule& rule : FormFields(m_systemType)) {
        const std::string text = TextOf(Field(rule.controlId));
        if (!IsValidNumber(text) || FieldValue(text) != *rule.variable)
            return true;
    }
    return false;
}

void CParameterForm::OnFrequencyKillFocus()
{
    // A run disables the focused field when its playback starts, and a plain
    // click elsewhere changes nothing: neither may throw the last run away.
    if (!m_frequencyField || m_exchanging || g_runState.load() == 1 || !TextsDifferFromModel())
        return;
    UpdateData(true);
    WaitForPreviousPlayback();
    g_seriesLoad.Release();
    g_seriesNatural.Release();
    g_seriesForced.Release();
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, kHintRedraw);
}

bool CParameterForm::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu of the field is no loss of focus.
    if (watched == m_frequencyField && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        OnFrequencyKillFocus();
    return CFormView::eventFilter(watched, event);
}
