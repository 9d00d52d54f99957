#pragma once

#include <QToolBar>

class QLabel;
class QSlider;

namespace resotron {

class RunController;

// The time scrubber: a slider over the frames of the run and the model time
// of the frame shown. It follows the playback, and while the playback is
// paused or over, moving it shows the chosen frame in every pane.
class TimeBar : public QToolBar {
    Q_OBJECT
public:
    TimeBar(RunController& controller, QWidget* parent);

    QSlider* Slider() const { return m_slider; }
    QLabel* TimeLabel() const { return m_time; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void FitTimeLabel();
    // Range, position and availability from the controller.
    void FollowRun();
    void ShowFrame(int frame);

    RunController& m_controller;
    QSlider* m_slider;
    QLabel* m_time;
};

} // namespace resotron
