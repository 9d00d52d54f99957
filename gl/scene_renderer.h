#pragma once

#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <array>
#include <atomic>
#include <memory>

#include "frame_renderer.h"
#include "scene_common.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QThread;

// Draws the 3D scene of a run. Created on the interface thread, which owns
// the rendering context outside a playback; during one the worker borrows
// the context, draws into a framebuffer object the size of the pane (at most
// the scene's viewport) and reads every frame back into an image of its own.
class SceneRenderer : public FrameRenderer {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The format asked for the rendering context.
    static QSurfaceFormat SetupPixelFormat();
    // False when no rendering context could be created.
    bool HasRenderingContext() const { return m_context != nullptr; }
    QOpenGLContext* RenderingContext() const { return m_context.get(); }

    // Interface thread: the size of the pane the images are shown in.
    void SetPaneSize(QSize pane) { m_paneSize.store(pane, std::memory_order_relaxed); }

    void PrepareHandOver() override;
    bool BeginPlayback() override;
    QImage RenderFrame(const RunResult& result, const Parameters& parameters, int frame) override;
    void EndPlayback() override;

    // Between BeginPlayback and EndPlayback: the framebuffer as an opaque
    // image, top row first, in pixels nobody else holds.
    QImage ReadFramebuffer();

private:
    // An image of that size only this renderer holds, to draw into.
    QImage& UnsharedImage(QSize size);

    // A framebuffer for the current pane size, bound; null when the context
    // cannot make one.
    std::unique_ptr<QOpenGLFramebufferObject> NewFramebuffer() const;

    // The thread the context is given back to after a playback.
    QThread* const m_home;
    // The surface the context is made current on (no window of its own).
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    // Exists only while the context is current on the worker.
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    // Lives in the context: touched only where it is current.
    SceneCache m_cache;
    // Worker only: the images handed out last. One the interface thread has
    // let go of is read back into again: a new frame-sized block every frame
    // would keep the allocator returning memory to the system and faulting
    // it in again, which costs more than a frame's drawing.
    std::array<QImage, 3> m_images;
    std::size_t m_nextImage = 0;
    // The one value the worker reads from the interface thread: written on
    // resize, read at every frame. Nothing else depends on it, so an atomic
    // without ordering is enough.
    std::atomic<QSize> m_paneSize;
};
