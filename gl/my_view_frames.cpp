// The worker's side of the 3D view: the borrowed context, the framebuffer
// it draws into and the front image it presents to.
#include "my_view.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QThread>

#include "damper_scene.h"
#include "model_state.h"
#include "playback_state.h"
#include "single_mass_scene.h"

namespace {

// Nothing is drawn outside the viewport but the clear colour, save for the
// half-width of a wide line or point at its edge. So the framebuffer only
// needs to cover the viewport and that margin, clipped to the pane: the
// rest of the pane is white anyway, and clearing and reading back a
// maximised pane's worth of pixels would cost more than the drawing.
constexpr int kViewportMargin = 4;

QSize FramebufferSize(QSize pane)
{
    const int side = kSceneViewportSize + kViewportMargin;
    return pane.boundedTo(QSize(side, side)).expandedTo(QSize(1, 1));
}

std::unique_ptr<QOpenGLFramebufferObject> NewFramebuffer(QSize size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // Four bytes a pixel read back with a plain copy; the alpha the scenes
    // clear to is dropped on the way to the front image.
    format.setInternalTextureFormat(GL_RGBA8);
    auto fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (!fbo->isValid() || !fbo->bind())
        return nullptr;
    return fbo;
}

} // namespace

bool CMyView::MakeCurrentForPlayback()
{
    if (!m_hRC)
        return false;
    // Taken over from no thread (see StartPlayback); on the owning thread
    // this changes nothing.
    m_hRC->moveToThread(QThread::currentThread());
    if (!m_surface || !m_hRC->makeCurrent(m_surface.get()))
        return false;
    QSize pane;
    {
        std::lock_guard<std::mutex> guard(m_frontLock);
        pane = m_paneSize;
    }
    m_fbo = NewFramebuffer(FramebufferSize(pane));
    if (!m_fbo) {
        m_hRC->doneCurrent();
        return false;
    }
    return true;
}

void CMyView::PresentFrame()
{
    const int width = m_fbo->width();
    const int height = m_fbo->height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    m_readBuffer.resize(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, m_readBuffer.data());

    QSize pane;
    {
        std::lock_guard<std::mutex> guard(m_frontLock);
        if (m_frontImage.size() != m_fbo->size() || m_frontImage.format() != QImage::Format_RGB32)
            m_frontImage = QImage(m_fbo->size(), QImage::Format_RGB32);
        // GL rows run bottom-up; the picture is opaque.
        for (int y = 0; y < height; ++y) {
            const auto* source = reinterpret_cast<const quint32*>(m_readBuffer.data() + rowBytes * y);
            auto* target = reinterpret_cast<quint32*>(m_frontImage.scanLine(height - 1 - y));
            for (int x = 0; x < width; ++x)
                target[x] = source[x] | 0xFF000000u;
        }
        pane = m_paneSize;
    }
    RequestFrameRepaint(m_fbo->size());

    // A pane resized during playback gets a framebuffer to match from the
    // next frame on; the viewport stays where it is.
    if (FramebufferSize(pane) != m_fbo->size()) {
        if (auto fbo = NewFramebuffer(FramebufferSize(pane)))
            m_fbo = std::move(fbo);
        else
            m_fbo->bind();
    }
}

void CMyView::ReleaseAfterPlayback()
{
    if (!m_hRC)
        return;
    if (QOpenGLContext::currentContext() == m_hRC.get()) {
        m_fbo.reset();
        m_hRC->doneCurrent();
    }
    m_hRC->moveToThread(thread());
}

void CMyView::DrawSingleMassScene(int frameIndex)
{
    const SeriesPoint& point = g_seriesLoad[static_cast<std::size_t>(frameIndex)];
    SingleMassFrame frame;
    frame.t = point.first;
    frame.x = point.second;
    frame.systemType = g_systemType;
    frame.forceAmplitude = g_forceAmplitude;
    frame.driveFrequency = g_driveFrequency;
    ::DrawSingleMassScene(frame);
    PresentFrame();
}

void CMyView::DrawDamperScene(int frameIndex)
{
    const auto i = static_cast<std::size_t>(frameIndex);
    DamperFrame frame;
    frame.x = g_seriesLoad[i].second;
    frame.t = g_seriesNatural[i].first;
    frame.y = g_seriesNatural[i].second;
    frame.forceAmplitude = g_forceAmplitude;
    frame.driveFrequency = g_driveFrequency;
    ::DrawDamperScene(frame);
    PresentFrame();
}
