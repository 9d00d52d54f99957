/*
 * Keeps a status-bar label in step with the run controller: five of the controller's signals all
 * lead to Follow, which hides the label unless a live run exists and an experiment is shown, and
 * otherwise reads the run's current settling to show one of three texts. A language change reruns
 * Follow so the text is translated again.
 */
#include "shell/live_status.h"

#include <QEvent>
#include <cmath>

#include "core/number_format.h"
#include "session/run_controller.h"

namespace resotron {

LiveStatus::LiveStatus(RunController& controller, QWidget* parent) : QLabel(parent), m_controller(controller)
{
    for (auto signal : {&RunController::runStarted, &RunController::runEnded, &RunController::liveChanged,
                        &RunController::liveSettled, &RunController::resultChanged})
        connect(&m_controller, signal, this, &LiveStatus::Follow);
    // Run once here so the label is right before any signal arrives.
    Follow();
}

void LiveStatus::Follow()
{
    const LiveRun* live = m_controller.Live();
    if (!live || !m_controller.ShowsExperiment()) {
        hide();
        return;
    }
    const Settling& settling = live->CurrentSettling();
    if (settling.outcome == Settling::Outcome::Never) {
        setText(tr("Без трения колебания не установятся"));
    } else if (live->Settled()) {
        const QString seconds = QString::fromStdString(ShownNumber(live->SettlingDuration(), "."));
        setText(tr("Установилось за %1 с").arg(seconds));
    } else {
        setText(tr("Устанавливается…"));
    }
    show();
}

void LiveStatus::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Follow();
    QLabel::changeEvent(event);
}

} // namespace resotron
