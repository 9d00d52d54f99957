#pragma once

#include <QWidget>

namespace resotron {

// A place in a layout for a widget whose text changes with every frame. A
// widget in a layout that changes its text asks every layout up to the
// window to be done again, each time; in this place, which has no layout,
// the request stops here. The place asks for the widget's height and gives
// it all of its width; it passes a request on only when that height changes
// (a new font, a new style).
class QuietSlot : public QWidget {
    Q_OBJECT
public:
    QuietSlot(QWidget* content, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
    int m_height;
};

} // namespace resotron
