#pragma once

#include <vector>

#include "form_view.h"

class QLineEdit;

// The parameter form of one system: its fields, their exchange with the model
// variables through the core's parameter table, their locking during a
// playback and, on forms with a drive frequency, the reaction to that field
// losing the focus.
class CParameterForm : public CFormView {
    Q_OBJECT
public:
    ~CParameterForm() override;

    int SystemType() const { return m_systemType; }
    QLineEdit* Field(int controlId) const;
    // Every field, in the form's order of checks.
    const std::vector<QLineEdit*>& Fields() const { return m_fields; }

    // Only hint 2 (playback starts or ends) does anything: it sets the fields.
    void OnUpdate(CView* sender, int hint, void* hintObject) override;
    // The fields become enabled exactly when no playback runs, whatever the
    // order in which the run and the worker's messages arrive.
    void ToggleInputs();
    // The drive-frequency field lost the focus. Acts only when no run is
    // starting or playing and a text differs from its stored value: then
    // validates and stores, and throws the time series of the last run away.
    void OnFrequencyKillFocus();

protected:
    // inputsLocked: the form class's own flag, true while its fields are
    // disabled.
    CParameterForm(int systemType, bool& inputsLocked, CDocument* document, QWidget* parent);

    void DoDataExchange(CDataExchange* dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TextsDifferFromModel() const;

    const int m_systemType;
    bool& m_inputsLocked;
    std::vector<QLineEdit*> m_fields;
    QLineEdit* m_frequencyField = nullptr;
    // True while an exchange runs: its message box takes the focus away from
    // the field, and that loss must not start another exchange.
    bool m_exchanging = false;
};
