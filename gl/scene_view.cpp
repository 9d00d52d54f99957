#include "scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "frame_window.h"
#include "message_box.h"
#include "run_controller.h"

SceneView::SceneView(RunController& controller, ViewList* viewList, QWidget* parent)
    : View(viewList, parent), m_controller(controller), m_renderer(std::make_unique<SceneRenderer>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_renderer->SetPaneSize(size());
    connect(&controller, &RunController::frameRendered, this, &SceneView::ShowFrame);
    connect(&controller, &RunController::resultChanged, this, &SceneView::OnResultChanged);
    connect(&controller, &RunController::runEnded, this, &SceneView::OnRunEnded);
    connect(&controller, &RunController::renderFailed, this, &SceneView::OnRenderFailed);
    controller.SetRenderer(m_renderer.get());
}

SceneView::~SceneView()
{
    // The end of a playback stopped here is no news to a view that goes.
    disconnect(&m_controller, nullptr, this, nullptr);
    m_controller.SetRenderer(nullptr);
}

void SceneView::ShowFrame(const QImage& image)
{
    // Only the corner the old and the new image cover.
    update(FrameRect(m_frame.size()).united(FrameRect(image.size())));
    m_frame = image;
}

void SceneView::OnResultChanged()
{
    // A run released or refused whitens the pane; a run replaced or trimmed
    // keeps the last frame until the next one arrives.
    if (m_controller.Result())
        return;
    m_frame = QImage();
    update();
}

void SceneView::OnRunEnded()
{
    if (FrameWindow* frame = GetParentFrame(this))
        frame->SetActiveView(this, false);
    OnActivateView(true, this, nullptr);
}

void SceneView::OnRenderFailed()
{
    ShowMessageBox(this, QStringLiteral("Ошибка"),
                   QStringLiteral("Не удалось запустить трёхмерное изображение: контекст OpenGL недоступен."),
                   QMessageBox::Critical);
}

void SceneView::OnActivateView(bool activate, View*, View* deactivated)
{
    // The 3D pane stays the frame's active view, and the keyboard focus
    // comes back to it.
    if (deactivated == this) {
        if (FrameWindow* frame = GetParentFrame(this))
            frame->SetActiveView(this, false);
        return;
    }
    if (activate && window()->isActiveWindow())
        setFocus();
}

QRect SceneView::FrameRect(QSize size) const { return QRect(QPoint(0, height() - size.height()), size); }

void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Beyond the image there is only the clear colour, white.
    const QRect frame = m_frame.isNull() ? QRect() : FrameRect(m_frame.size());
    for (const QRect& blank : event->region().subtracted(frame))
        painter.fillRect(blank, Qt::white);
    if (!frame.isEmpty())
        painter.drawImage(frame.topLeft(), m_frame);
}

void SceneView::resizeEvent(QResizeEvent* event)
{
    m_renderer->SetPaneSize(event->size());
    View::resizeEvent(event);
}
