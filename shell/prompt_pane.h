#pragma once

#include <QLabel>

class RunController;

// The status bar's prompt pane: the values of the frame shown during a
// playback and while scrubbing, «Готово» otherwise. Command prompts show over it.
class PromptPane : public QLabel {
    Q_OBJECT
public:
    PromptPane(RunController& controller, QWidget* parent);

private:
    void ShowFrame(int frame);
    void ShowReady();

    RunController& m_controller;
};

// The pane's text when nothing plays.
QString ReadyText();
