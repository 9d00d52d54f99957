/*
 * Shows the readout of the frame the controller is on, or the ready text. The frame signal drives
 * the readout; the end of a run, a new system or a new result brings the ready text back.
 * m_restingFrame records where the view rested when the ready text came.
 */
#include "shell/prompt_pane.h"

#include <QEvent>

#include "session/run_controller.h"
#include "shell/frame_readout.h"

namespace resotron {

QString ReadyText() { return PromptPane::tr("Готово"); }

PromptPane::PromptPane(RunController& controller, QWidget* parent)
    : QLabel(ReadyText(), parent), m_controller(controller)
{
    connect(&m_controller, &RunController::frameChanged, this, &PromptPane::ShowFrame);
    connect(&m_controller, &RunController::runEnded, this, &PromptPane::ShowReady);
    connect(&m_controller, &RunController::systemChanged, this, &PromptPane::ShowReady);
    connect(&m_controller, &RunController::resultChanged, this, &PromptPane::ShowReady);
}

void PromptPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Whichever text is up is built again, so it appears in the new language.
        if (m_showsFrame)
            ShowFrame(m_controller.FrameIndex());
        else
            ShowReady();
    }
    QLabel::changeEvent(event);
}

void PromptPane::ShowFrame(int frame)
{
    const RunResult* run = m_controller.Result().get();
    // A missing result, or a frame outside 0..FrameCount()-1, falls back to the ready text instead
    // of reading past the run.
    if (!run || frame < 0 || frame >= run->FrameCount()) {
        ShowReady();
        return;
    }
    // The frame at rest drawn again (the pane resized, the language changed)
    // is no scrubbing: «Готово» stays.
    if (!m_showsFrame && frame == m_restingFrame && m_controller.State() == RunState::Idle)
        return;
    setText(FrameReadoutText(ReadFrame(*run, frame)));
    m_showsFrame = true;
}

void PromptPane::ShowReady()
{
    setText(ReadyText());
    m_showsFrame = false;
    // ShowFrame compares against this frame to tell a redraw of the resting view from a real move.
    m_restingFrame = m_controller.FrameIndex();
}

} // namespace resotron
