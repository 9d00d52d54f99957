#pragma once

#include <QLabel>

namespace resotron {

class RunController;

// The status bar's prompt pane: the values of the frame shown during a
// playback and while scrubbing, «Готово» otherwise. Command prompts show over it.
class PromptPane : public QLabel {
    Q_OBJECT
public:
    PromptPane(RunController& controller, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowFrame(int frame);
    void ShowReady();

    RunController& m_controller;
    bool m_showsFrame = false;
    // The frame shown when «Готово» came.
    int m_restingFrame = -1;
};

// The pane's text when nothing plays.
QString ReadyText();

} // namespace resotron
