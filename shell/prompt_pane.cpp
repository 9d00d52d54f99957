#include "prompt_pane.h"

#include "frame_readout.h"
#include "run_controller.h"

QString ReadyText() { return QStringLiteral("Готово"); }

PromptPane::PromptPane(RunController& controller, QWidget* parent)
    : QLabel(ReadyText(), parent), m_controller(controller)
{
    connect(&m_controller, &RunController::frameChanged, this, &PromptPane::ShowFrame);
    connect(&m_controller, &RunController::runEnded, this, &PromptPane::ShowReady);
    connect(&m_controller, &RunController::systemChanged, this, &PromptPane::ShowReady);
    connect(&m_controller, &RunController::resultChanged, this, &PromptPane::ShowReady);
}

void PromptPane::ShowFrame(int frame)
{
    const RunResult* run = m_controller.Result().get();
    if (!run || frame < 0 || frame >= run->FrameCount()) {
        ShowReady();
        return;
    }
    setText(FrameReadoutText(ReadFrame(*run, frame)));
}

void PromptPane::ShowReady() { setText(ReadyText()); }
