#pragma once

#include "plot.h"
#include "surface_view.h"

// The oscillogram pane: the load's displacement against time, with the
// natural and forced parts of a driven motion or the damper's displacement.
// It grows one segment per curve with every frame of a playback.
class CMyView2D1 : public CSurfaceView {
    Q_OBJECT
public:
    explicit CMyView2D1(CDocument* document, QWidget* parent = nullptr);

    // Hint 1 redraws everything up to the current frame; any other hint is a
    // frame step. Safe from the playback worker.
    void OnUpdate(CView* sender, int hint, void* hintObject) override;
    void OnDraw(QPainter* painter) override;

    // Read under ViewLock().
    const CPlot& Plot() const { return m_plot; }

private:
    CPlot m_plot;
};
