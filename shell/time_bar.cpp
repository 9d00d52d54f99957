#include "shell/time_bar.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "session/run_controller.h"

namespace resotron {

namespace {

QString TimeText(double t) { return TimeBar::tr("t = %1 с").arg(t, 0, 'f', 2); }

} // namespace

TimeBar::TimeBar(RunController& controller, QWidget* parent)
    : QToolBar(parent), m_controller(controller)
{
    setObjectName(QStringLiteral("timeBar"));
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    setFloatable(true);
    setMovable(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addWidget(m_slider);
    m_time = new QLabel(this);
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addWidget(m_time);

    // Only a move by the student reaches valueChanged: the following below
    // blocks it, so a playback step never comes back as a seek.
    connect(m_slider, &QSlider::valueChanged, this, [this](int frame) { m_controller.Seek(frame); });

    connect(&m_controller, &RunController::resultChanged, this, &TimeBar::FollowRun);
    // An experiment's window moves on each tick, and is the whole history
    // while paused.
    connect(&m_controller, &RunController::liveAdvanced, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::systemChanged, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::runStarted, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::runPaused, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::runResumed, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::runEnded, this, &TimeBar::FollowRun);
    connect(&m_controller, &RunController::frameChanged, this, &TimeBar::ShowFrame);
    Retranslate();
    FollowRun();
}

void TimeBar::Retranslate()
{
    setWindowTitle(tr("Шкала времени"));
    FitTimeLabel();
    m_slider->setToolTip(tr("Кадр расчета: перетащите во время паузы или после окончания"));
}

void TimeBar::FitTimeLabel()
{
    // Wide enough for the longest time, so the slider does not jump; and of
    // a fixed size, so a new time each frame does not lay the window out.
    const QFontMetrics metrics = m_time->fontMetrics();
    m_time->setFixedSize(metrics.horizontalAdvance(TimeText(-8888.88)), metrics.height());
}

void TimeBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ShowFrame(m_controller.FrameIndex());
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitTimeLabel();
    QToolBar::changeEvent(event);
}

void TimeBar::FollowRun()
{
    const RunResult* run = m_controller.Result().get();
    const int frames = run ? run->FrameCount() : 0;
    m_slider->setEnabled(frames > 0 && m_controller.State() != RunState::Playing);
    {
        const QSignalBlocker quiet(m_slider);
        m_slider->setRange(0, std::max(frames - 1, 0));
        m_slider->setPageStep(std::max(frames / 20, 1));
    }
    ShowFrame(m_controller.FrameIndex());
}

void TimeBar::ShowFrame(int frame)
{
    const RunResult* run = m_controller.Result().get();
    if (!run || frame < 0 || frame >= run->FrameCount()) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(0);
        m_time->clear();
        return;
    }
    {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(frame);
    }
    m_time->setText(TimeText(run->load[static_cast<std::size_t>(frame)].first));
}

} // namespace resotron
