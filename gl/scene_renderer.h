#pragma once

#include <QImage>
#include <QSize>
#include <QSurfaceFormat>
#include <array>
#include <memory>
#include <mutex>

#include "gl/scene_common.h"
#include "session/frame_renderer.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QThread;

namespace resotron {

// Draws the 3D scene of a run. Created on the interface thread, which owns
// the rendering context outside a playback; during one the worker borrows
// the context, draws into a framebuffer object the size of the pane in
// device pixels (multisampled where the context offers it) and reads every
// frame back into an image of its own, labelled over the picture.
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

    // Interface thread: the size of the pane the images are shown in, in
    // logical pixels, and its device pixels a logical one.
    void SetPaneSize(QSize pane, qreal pixelRatio = 1);
    // Samples a pixel of the framebuffer drawn into during a playback: 0
    // without multisampling.
    int Samples() const { return m_samples; }

    void PrepareHandOver() override;
    bool BeginPlayback() override;
    QImage RenderFrame(const RunResult& result, const Parameters& parameters, int frame) override;
    void EndPlayback() override;

    // Between BeginPlayback and EndPlayback: the framebuffer as an opaque
    // image, top row first, in pixels nobody else holds.
    QImage ReadFramebuffer() { return ReadBack(); }

private:
    struct PaneGeometry {
        QSize size;
        qreal pixelRatio = 1;
    };
    PaneGeometry Pane() const;

    // An image of that size only this renderer holds, to draw into.
    QImage& UnsharedImage(QSize size);
    // The framebuffer read into an unshared image.
    QImage& ReadBack();

    // Framebuffers for the pane's size in device pixels, the one drawn into
    // bound; false when the context cannot make them.
    bool NewFramebuffers(QSize size);

    // The thread the context is given back to after a playback.
    QThread* const m_home;
    // The surface the context is made current on (no window of its own).
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    // Exist only while the context is current on the worker: the one drawn
    // into and, when that one is multisampled, the one it is resolved into
    // for reading.
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
    int m_samples = 0;
    // Lives in the context: touched only where it is current.
    SceneCache m_cache;
    // Worker only: the camera and labels of the frame being drawn.
    SceneOverlay m_overlay;
    // Worker only: the images handed out last. One the interface thread has
    // let go of is read back into again: a new frame-sized block every frame
    // would keep the allocator returning memory to the system and faulting
    // it in again, which costs more than a frame's drawing.
    std::array<QImage, 3> m_images;
    std::size_t m_nextImage = 0;
    // The one value the worker reads from the interface thread: written on
    // resize, read at every frame.
    mutable std::mutex m_paneMutex;
    PaneGeometry m_pane;
};

} // namespace resotron
