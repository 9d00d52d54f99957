#include "my_view.h"

#include <QMetaObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "box_primitives.h"
#include "frame_window.h"
#include "model_state.h"
#include "playback.h"
#include "resource_ids.h"

namespace {

double StepOfCommand(int id)
{
    switch (id) {
    case ID_STEP_001:
        return 0.01;
    case ID_STEP_01:
        return 0.1;
    default:
        return 0.05;
    }
}

} // namespace

CMyView::CMyView(CDocument* document, QWidget* parent) : CView(document, parent)
{
    ApplyModelDefaults();
    SetPreviousPlaybackWaiter(&WaitForPlaybackEnd);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateRenderingContext();
    MapCommands();
}

CMyView::~CMyView()
{
    // The worker draws with this view and its context.
    StopPlaybackAndWait();
    ForgetShapeLists();
    m_hRC.reset();
    m_surface.reset();
}

QSurfaceFormat CMyView::SetupPixelFormat()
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

void CMyView::CreateRenderingContext()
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
        m_hRC = std::move(context);
        m_surface = std::move(surface);
        return;
    }
}

void CMyView::MapCommands()
{
    MapCommandRange(ID_STEP_001, ID_STEP_01, [this](int id) { m_step = StepOfCommand(id); });
    MapUpdateRange(ID_STEP_001, ID_STEP_01, [this](CCmdUI& ui) {
        // During a playback the marks stay as they were.
        if (g_runState == 1) {
            ui.Enable(false);
            return;
        }
        ui.Enable(true);
        ui.SetCheck(m_step == StepOfCommand(ui.m_nID) ? 1 : 0);
    });

    // The frame hangs the drop-down of total times on this button.
    MapCommand(ID_TOTAL_TIME_BUTTON, [] {});
    MapUpdate(ID_TOTAL_TIME_BUTTON, [](CCmdUI& ui) { ui.Enable(g_runState != 1); });

    MapCommand(ID_MODEL_START, [this] { OnModelStart(); });
    MapUpdate(ID_MODEL_START, [](CCmdUI& ui) { ui.Enable(g_runState == 0); });

    MapCommand(ID_MODEL_STOP, [] { g_stopEvent.Set(); });
    MapUpdate(ID_MODEL_STOP, [](CCmdUI& ui) { ui.Enable(g_runState == 1); });
}

void CMyView::OnUpdate(CView*, int hint, void*)
{
    // Hints 1 and 2 leave the last frame on screen.
    if (hint != 0)
        return;
    {
        std::lock_guard<std::mutex> guard(m_frontLock);
        m_frontImage = QImage();
    }
    RequestRepaint();
}

void CMyView::OnActivateView(bool activate, CView*, CView* deactivated)
{
    // The run controls live here, so this view stays the frame's active one.
    if (deactivated == this) {
        if (CFrameWnd* frame = GetParentFrame(this))
            frame->SetActiveView(this, false);
        return;
    }
    if (activate && window()->isActiveWindow())
        setFocus();
}

void CMyView::RequestRepaint()
{
    QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void CMyView::RequestFrameRepaint(QSize frame)
{
    QMetaObject::invokeMethod(
        this, [this, frame] { update(QRect(QPoint(0, height() - frame.height()), frame)); }, Qt::QueuedConnection);
}

void CMyView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    std::lock_guard<std::mutex> guard(m_frontLock);
    // The viewport is anchored at the pane's lower-left corner; beyond the
    // frame there is only the clear colour, white.
    QRect frame;
    if (!m_frontImage.isNull())
        frame = QRect(QPoint(0, height() - m_frontImage.height()), m_frontImage.size());
    for (const QRect& blank : event->region().subtracted(frame))
        painter.fillRect(blank, Qt::white);
    if (!frame.isEmpty())
        painter.drawImage(frame.topLeft(), m_frontImage);
}

void CMyView::resizeEvent(QResizeEvent* event)
{
    std::lock_guard<std::mutex> guard(m_frontLock);
    m_paneSize = event->size();
}
