#pragma once

#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <memory>
#include <mutex>
#include <vector>

#include "view.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// The 3D pane. It owns the rendering context that the playback worker
// borrows, keeps the last presented frame so that repaints show it, and
// carries the run controls (step, start, stop), which reach it because it
// stays the frame's active view.
class CMyView : public CView {
    Q_OBJECT
public:
    explicit CMyView(CDocument* document, QWidget* parent = nullptr);
    ~CMyView() override;

    // The format asked for the rendering context.
    static QSurfaceFormat SetupPixelFormat();
    // False when no rendering context could be created; the frame decides
    // what follows.
    bool HasRenderingContext() const { return m_hRC != nullptr; }
    QOpenGLContext* RenderingContext() const { return m_hRC.get(); }

    void OnUpdate(CView* sender, int hint, void* hintObject) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // "Запуск модели".
    void OnModelStart();

    // Worker side: take the context over to the calling thread and make it
    // current with a framebuffer for the pane; present one frame (to the
    // front image that repaints show); give the context back to the
    // interface thread.
    bool MakeCurrentForPlayback();
    void PresentFrame();
    void ReleaseAfterPlayback();

    // Draw frame `frameIndex` of the run and present it.
    void DrawSingleMassScene(int frameIndex);
    void DrawDamperScene(int frameIndex);

    double m_time = 0;
    double m_step = 0.05;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateRenderingContext();
    void MapCommands();
    void RequestRepaint();
    // Only the pane's lower-left corner, where a presented frame lands.
    void RequestFrameRepaint(QSize frame);

    // Replaces the window's device context: the surface the context is made
    // current on.
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_hRC;
    // Exists only while the context is current on the worker.
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    std::vector<unsigned char> m_readBuffer;

    mutable std::mutex m_frontLock;
    // The last presented frame, shown at the pane's lower-left corner on
    // white; null after hint 0. Under m_frontLock, as is the pane size.
    QImage m_frontImage;
    QSize m_paneSize;
};
