#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/frequency_sweep.h"

class QMainWindow;
class QProgressBar;
class QPushButton;

namespace resotron {

class Actions;
class ParameterForm;
class RunController;

// The resonance explorer's commands: «Снять АЧХ по точкам» with its dialog,
// its progress and Cancel in the status bar, the table of its points, and
// «Закрепить» / «Очистить закреплённые»: what those actions do.
class SweepCommands : public QObject {
    Q_OBJECT
public:
    // `form` gives the chosen system's parameter form, null before one.
    SweepCommands(RunController& controller, QMainWindow& window, Actions& actions,
                  std::function<ParameterForm*()> form);

    // Opens the table of a sweep's points beside the window.
    void ShowPoints(std::shared_ptr<const FrequencySweep> sweep);
    // The status bar's button and progress in the interface's language.
    void Retranslate();

private:
    void OnTakeSweep();
    void FitProgressText();
    void OnStarted();
    void OnProgress(int done, int total);
    void OnEnded(bool completed);

    RunController& m_controller;
    QMainWindow& m_window;
    std::function<ParameterForm*()> m_form;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
};

} // namespace resotron
