#pragma once

#include <QImage>
#include <QWidget>

namespace resotron {

// A widget that draws into a persistent image, as onto a retained window:
// frame steps add only their new parts, and painting copies the image to the
// screen. The image has as many pixels as the screen shows, so lines and text
// stay sharp at any pixel ratio. Drawn on the interface thread only.
class RetainedSurface : public QWidget {
    Q_OBJECT
public:
    explicit RetainedSurface(QWidget* parent = nullptr);

    // A copy of what is on the surface now.
    QImage Snapshot() const { return m_surface.copy(); }

protected:
    // The drawing surface, the size of the widget in the screen's pixels; a
    // painter on it draws in the widget's own units.
    QImage& Surface() { return m_surface; }
    // Shows the surface at the next paint.
    void RequestRepaint() { update(); }
    // The whole picture onto the surface, which is blank and sized anew.
    virtual void RedrawSurface() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_surface;
};

} // namespace resotron
