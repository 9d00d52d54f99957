#pragma once

#include <QLabel>

namespace resotron {

class RunController;

// The status bar's word on the experiment's steady state: settling after the
// last change, settled and after how long, or never without friction. Shown
// while an experiment's window is on the panes.
class LiveStatus : public QLabel {
    Q_OBJECT
public:
    LiveStatus(RunController& controller, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Follow();

    RunController& m_controller;
};

} // namespace resotron
