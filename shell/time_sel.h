#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// Dialog 145: any whole total time from 5 to 400 seconds on a slider. OK
// stores the slider's position into g_totalTime; Cancel, Esc and the close
// box keep the old value.
class CTimeSel : public QDialog {
    Q_OBJECT
public:
    explicit CTimeSel(QWidget* owner = nullptr);

    QSlider* Slider() const { return m_slider; }
    QLabel* ValueLabel() const { return m_value; }

    void accept() override;

private:
    QSlider* m_slider;
    QLabel* m_value;
};
