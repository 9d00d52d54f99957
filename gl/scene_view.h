#pragma once

#include <QImage>
#include <memory>

#include <QWidget>

#include "gl/energy_bars.h"
#include "gl/scene_renderer.h"

namespace resotron {

class RunController;

// The 3D pane. Owns the scene's renderer (and with it the rendering context
// the playback worker borrows) and shows the images the worker draws, which
// cover the pane; one drawn for another size is centred on white until its
// successor comes. Interface thread only. The controller
// must outlive the view, and has no other scene view.
class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(RunController& controller, QWidget* parent = nullptr);
    // Unregisters the renderer, which stops a playback and joins its worker
    // before the context goes.
    ~SceneView() override;

    // False when no rendering context could be created; the frame decides
    // what follows.
    bool HasRenderingContext() const { return m_renderer->HasRenderingContext(); }
    SceneRenderer& Renderer() { return *m_renderer; }

    // Shows a scene image (null: nothing but white).
    void ShowFrame(const QImage& image);

    // The run's energy as bars over a corner, following the frame.
    bool ShowsEnergyBars() const { return m_showsEnergyBars; }
    void SetShowsEnergyBars(bool shown);
    const EnergyBars& Bars() const { return m_energyBars; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnResultChanged();
    void OnRunEnded();
    void OnRenderFailed();
    // The keyboard focus back to the pane, which keeps the keys.
    void TakeFocus();
    // Where an image lands: centred in the pane.
    QRect FrameRect(const QImage& image) const;
    // The pane's size and pixel ratio to the renderer; a run shown after
    // its playback (or paused) is drawn again for them.
    void UpdatePaneSize();

    RunController& m_controller;
    std::unique_ptr<SceneRenderer> m_renderer;
    // The last scene image; null while the pane is white.
    QImage m_frame;
    // The pixel ratio the renderer was last told of.
    qreal m_paneRatio = 0;
    bool m_showsEnergyBars = false;
    EnergyBars m_energyBars;
};

} // namespace resotron
