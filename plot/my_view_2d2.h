#pragma once

#include "plot.h"
#include "surface_view.h"

// The pane beside the oscillogram: the phase portrait of a free oscillator,
// growing with the playback, or a frequency characteristic of a driven one,
// drawn whole with a mark at the drive frequency.
class CMyView2D2 : public CSurfaceView {
    Q_OBJECT
public:
    explicit CMyView2D2(CDocument* document, QWidget* parent = nullptr);

    // Hint 1 redraws everything; any other hint is a frame step. For system
    // type 4 it first copies the chosen characteristic into g_seriesDiagram.
    // Safe from the playback worker.
    void OnUpdate(CView* sender, int hint, void* hintObject) override;
    void OnDraw(QPainter* painter) override;

    // Read under ViewLock().
    const CPlot& Plot() const { return m_plot; }

private:
    // The series to show, or null when the pane is to be cleared. `refresh`
    // tells whether texts and g_seriesDiagram are to be set from it.
    const Series* SourceSeries(int hint, bool& refresh) const;
    void SetTexts();

    CPlot m_plot;
};
