#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/parameters.h"
#include "core/system_type.h"
#include "forms/form_pane.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace resotron {

struct FieldRule;
class RunController;

// The parameter form of one system, laid out from the parameter catalogue:
// a row of label, field and unit for each value, in the catalogue's order
// (the damper's in a box of their own), reading and showing the values the controller holds, locked
// while a playback runs, and on a driven system the reaction to the drive
// frequency field losing the focus; Enter in a field asks for a start. The
// form must not outlive the controller.
class ParameterForm : public FormPane {
    Q_OBJECT
public:
    ParameterForm(SystemType system, RunController& controller, QWidget* parent = nullptr);
    ~ParameterForm() override;

    SystemType System() const { return m_system; }
    // The field of a value, null when the form has none. Its object name is
    // the value's file key.
    QLineEdit* Field(double Parameters::*member) const;
    // Every field, in the form's order of checks.
    const std::vector<QLineEdit*>& Fields() const { return m_fields; }
    // True while a playback or an experiment runs: the fields are disabled,
    // all but the live values during an experiment.
    bool InputsLocked() const { return m_inputsLocked; }
    // The drive frequency's slider of a driven system; null on the others.
    QSlider* FrequencySlider() const { return m_frequencySlider; }
    static constexpr int kSliderSteps = 1000;

    // Checks the texts in the form's order. The first failure is reported in
    // one message box and gives nothing; otherwise the controller's current
    // parameters with this form's values in place. Stores nothing.
    std::optional<Parameters> ReadParameters();
    // Shows the values in the fields, unchecked; a hidden one as «скрыто».
    void LoadParameters(const Parameters& parameters);

signals:
    // Enter was pressed in a field: the student asks for a run of the values.
    void startRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RetranslateUi() override;

private:
    void FollowRunState();
    // During an experiment: the live values typed or slid take effect now.
    void ApplyLiveValues();
    void OnFrequencyFocusLost();
    void OnFrequencyEdited(const QString& text);
    void OnFrequencySlid(int position);
    // A new drive frequency while nothing plays: the marker moves, the old
    // motion goes, nothing starts.
    // Hands the texts to the controller when they read as values, and
    // tells it they do not otherwise.
    void PushTexts();
    // The drive frequency the knob stands at, beside it.
    void ShowSliderValue(double w);
    bool TextsDifferFrom(const Parameters& parameters) const;
    // A hidden value reads as the value the controller holds; its field
    // only says «скрыто».
    std::string FieldText(double Parameters::*member) const;
    // Locks the variant's hidden fields, or frees them once it is left.
    void FollowHiddenValues();
    bool IsHidden(const QLineEdit* field) const;

    const SystemType m_system;
    RunController& m_controller;
    std::vector<QLineEdit*> m_fields;
    std::vector<std::pair<double Parameters::*, QLineEdit*>> m_fieldOf;
    // The shown texts with their sources, for a change of language.
    QLabel* m_title = nullptr;
    std::vector<std::pair<QGroupBox*, const char*>> m_headings;
    std::vector<std::pair<QLabel*, const char*>> m_catalogueTexts;
    QLabel* m_sliderLabel = nullptr;
    QLineEdit* m_frequencyField = nullptr;
    QSlider* m_frequencySlider = nullptr;
    QLabel* m_sliderValue = nullptr;
    bool m_inputsLocked = false;
    // True while the texts are being read: a message box takes the focus away
    // from the field, and that loss must not start another reading.
    bool m_exchanging = false;
};

} // namespace resotron
