#include "gl/scene_renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QThread>
#include <atomic>

#include "core/system_table.h"
#include "gl/damper_scene.h"
#include "gl/displacement_ruler.h"
#include "gl/playback_state.h"
#include "gl/single_mass_scene.h"

namespace resotron {

namespace {

// Four is what common drivers offer, at a price a frame affords on a
// graphics card.
constexpr int kSamples = 4;

// Mesa's software rasterisers offer samples too, but shade every one: four
// of them make a frame of the full pane six times as costly, well beyond a
// playback's pace, so they draw without.
bool MultisamplingAffordable()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer)
        return false;
    const QByteArray name(renderer);
    return !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("swrast");
}

QSize DevicePixels(QSize logical, qreal ratio)
{
    return (QSizeF(logical) * ratio).toSize().expandedTo(QSize(1, 1));
}

} // namespace

SceneRenderer::SceneRenderer() : m_home(QThread::currentThread())
{
    // Mesa's software rasteriser hands every frame to helper threads by
    // default; for frames as small as ours the hand-over and the wait for it
    // cost more than they save (and the helpers compete with the interface
    // thread for the cores), so unless told otherwise it rasterises on the
    // drawing thread. Other drivers ignore the setting.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    // The platform's nearest match to our format first, then whatever it
    // offers by default.
    for (const QSurfaceFormat& format : {SetupPixelFormat(), QSurfaceFormat::defaultFormat()}) {
        auto context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        if (!context->create() || context->format().profile() == QSurfaceFormat::CoreProfile)
            continue;
        auto surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(context->format());
        surface->create();
        if (!surface->isValid())
            continue;
        m_context = std::move(context);
        m_surface = std::move(surface);
        return;
    }
}

SceneRenderer::~SceneRenderer() = default;

QSurfaceFormat SceneRenderer::SetupPixelFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void SceneRenderer::PrepareHandOver()
{
    // A context is made current only on the thread that owns it; left
    // without one, it is taken over by the worker (BeginPlayback).
    if (m_context)
        m_context->moveToThread(nullptr);
}

bool SceneRenderer::BeginPlayback()
{
    if (!m_context)
        return false;
    // On the owning thread this changes nothing.
    m_context->moveToThread(QThread::currentThread());
    if (!m_surface || !m_context->makeCurrent(m_surface.get()))
        return false;
    const PaneGeometry pane = Pane();
    if (!NewFramebuffers(DevicePixels(pane.size, pane.pixelRatio))) {
        m_context->doneCurrent();
        return false;
    }
    ApplyPlaybackState();
    return true;
}

void SceneRenderer::SetPaneSize(QSize pane, qreal pixelRatio)
{
    const std::lock_guard lock(m_paneMutex);
    m_pane = {pane, pixelRatio > 0 ? pixelRatio : 1};
}

SceneRenderer::PaneGeometry SceneRenderer::Pane() const
{
    const std::lock_guard lock(m_paneMutex);
    return m_pane;
}

QImage SceneRenderer::RenderFrame(const RunResult& result, const Parameters& parameters, int frame)
{
    // A pane resized during a playback gets framebuffers to match.
    const PaneGeometry pane = Pane();
    const QSize pixels = DevicePixels(pane.size, pane.pixelRatio);
    if (pixels != m_fbo->size() && !NewFramebuffers(pixels))
        m_fbo->bind();
    // The picture is laid out for the pane the framebuffer stands for.
    const qreal ratio = pixels == m_fbo->size() ? pane.pixelRatio : 1;
    const QSizeF logical = QSizeF(m_fbo->size()) / ratio;
    glViewport(0, 0, m_fbo->width(), m_fbo->height());
    m_overlay.pixelRatio = ratio;

    const auto i = static_cast<std::size_t>(frame);
    switch (Describe(result.system).scene) {
    case SceneKind::SingleMass: {
        SingleMassFrame shown;
        shown.t = result.load[i].first;
        shown.x = result.load[i].second;
        shown.largestDisplacement = LargestDisplacement(result);
        shown.system = result.system;
        shown.forceAmplitude = parameters.forceAmplitude;
        shown.driveFrequency = parameters.driveFrequency;
        DrawSingleMassScene(shown, logical, m_cache, m_overlay);
        break;
    }
    case SceneKind::Damper: {
        DamperFrame shown;
        shown.x = result.load[i].second;
        shown.t = result.damper[i].first;
        shown.y = result.damper[i].second;
        shown.largestDisplacement = LargestDisplacement(result);
        shown.forceAmplitude = parameters.forceAmplitude;
        shown.driveFrequency = parameters.driveFrequency;
        DrawDamperScene(shown, logical, m_cache, m_overlay);
        break;
    }
    case SceneKind::None:
        return {};
    }
    QImage& image = ReadBack();
    image.setDevicePixelRatio(ratio);
    PaintSceneLabels(image, m_overlay);
    return image;
}

void SceneRenderer::EndPlayback()
{
    m_images = {};
    if (!m_context)
        return;
    if (QOpenGLContext::currentContext() == m_context.get()) {
        m_fbo.reset();
        m_resolved.reset();
        m_context->doneCurrent();
    }
    m_context->moveToThread(m_home);
}

QImage& SceneRenderer::UnsharedImage(QSize size)
{
    for (QImage& image : m_images) {
        if (image.size() == size && image.isDetached()) {
            // The interface thread dropped its last copy with a release;
            // its reads of the pixels come before our writes.
            std::atomic_thread_fence(std::memory_order_acquire);
            return image;
        }
    }
    // Every one is still shown or on its way there: the oldest makes room.
    QImage& image = m_images[m_nextImage];
    m_nextImage = (m_nextImage + 1) % m_images.size();
    image = QImage(size, QImage::Format_RGB32);
    return image;
}

QImage& SceneRenderer::ReadBack()
{
    const int width = m_fbo->width();
    const int height = m_fbo->height();
    if (m_resolved) {
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_fbo.get());
        m_resolved->bind();
    }
    // Rows of four bytes a pixel, as GL packs them at an alignment of 4.
    QImage& image = UnsharedImage(m_fbo->size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, image.bits());
    // GL rows run bottom-up; the picture is opaque (the scenes clear to a
    // transparent white).
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<quint32*>(image.scanLine(top));
        auto* lower = reinterpret_cast<quint32*>(image.scanLine(bottom));
        for (int x = 0; x < width; ++x) {
            const quint32 wasUpper = upper[x] | 0xFF000000u;
            upper[x] = lower[x] | 0xFF000000u;
            lower[x] = wasUpper;
        }
    }
    if (m_resolved)
        m_fbo->bind();
    return image;
}

bool SceneRenderer::NewFramebuffers(QSize size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // Four bytes a pixel, read back with a plain copy.
    format.setInternalTextureFormat(GL_RGBA8);
    QOpenGLFramebufferObjectFormat multisampled = format;
    multisampled.setSamples(kSamples);
    // Multisampled and resolved into a plain one where the context can;
    // otherwise drawn and read in one plain framebuffer.
    if (MultisamplingAffordable() && QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) {
        auto fbo = std::make_unique<QOpenGLFramebufferObject>(size, multisampled);
        QOpenGLFramebufferObjectFormat plain;
        plain.setInternalTextureFormat(GL_RGBA8);
        auto resolved = std::make_unique<QOpenGLFramebufferObject>(size, plain);
        if (fbo->isValid() && fbo->format().samples() > 0 && resolved->isValid() && fbo->bind()) {
            m_samples = fbo->format().samples();
            m_fbo = std::move(fbo);
            m_resolved = std::move(resolved);
            return true;
        }
    }
    auto fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (!fbo->isValid() || !fbo->bind())
        return false;
    m_samples = 0;
    m_fbo = std::move(fbo);
    m_resolved.reset();
    return true;
}

} // namespace resotron
