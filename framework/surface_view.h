#pragma once

#include <QImage>
#include <mutex>

#include "view.h"

// A view that draws into a persistent image, as onto a retained window: frame
// steps add only their new parts, and painting copies the image to the
// screen. Whole updates run under the view's lock, from whichever thread.
class CSurfaceView : public CView {
    Q_OBJECT
public:
    explicit CSurfaceView(CDocument* document, QWidget* parent = nullptr);

    std::recursive_mutex& ViewLock() const { return m_lock; }
    // The drawing surface, the size of the view; use under ViewLock().
    QImage& Surface() { return m_surface; }
    // A copy of what is on the surface now.
    QImage Snapshot() const;

    // Asks the interface thread to show the surface; safe from any thread.
    void RequestRepaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new size gets a new surface and a full redraw (hint 1).
    void resizeEvent(QResizeEvent* event) override;

private:
    mutable std::recursive_mutex m_lock;
    QImage m_surface;
};
