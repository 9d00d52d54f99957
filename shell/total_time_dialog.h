#pragma once

#include <QDialog>

class QLabel;
class QSlider;

namespace resotron {

// Any whole total time from 5 to 400 seconds on a slider. The
// caller takes Seconds() when it is accepted; Cancel, Esc and the close box
// leave the time as it was.
class TotalTimeDialog : public QDialog {
    Q_OBJECT
public:
    // Starts at `seconds`, brought into the slider's range and truncated.
    explicit TotalTimeDialog(double seconds, QWidget* owner = nullptr);

    int Seconds() const;
    QSlider* Slider() const { return m_slider; }
    QLabel* ValueLabel() const { return m_value; }

private:
    QSlider* m_slider;
    QLabel* m_value;
};

} // namespace resotron
