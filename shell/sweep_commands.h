#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "command_target.h"
#include "frequency_sweep.h"

class ParameterForm;
class QMainWindow;
class QProgressBar;
class QPushButton;
class RunController;

// The resonance explorer's commands: «Снять АЧХ по точкам» with its dialog,
// its progress and Cancel in the status bar, the table of its points, and
// «Закрепить» / «Очистить закреплённые». A target of its own in the window's
// command chain.
class SweepCommands : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // `form` gives the chosen system's parameter form, null before one.
    SweepCommands(RunController& controller, QMainWindow& window, std::function<ParameterForm*()> form);

    QProgressBar* Progress() const { return m_progress; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Opens the table of a sweep's points beside the window.
    void ShowPoints(std::shared_ptr<const FrequencySweep> sweep);

private:
    void OnTakeSweep();
    void OnStarted();
    void OnProgress(int done, int total);
    void OnEnded(bool completed);

    RunController& m_controller;
    QMainWindow& m_window;
    std::function<ParameterForm*()> m_form;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
};
