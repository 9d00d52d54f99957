#include "gl/scene_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "forms/message_box.h"
#include "session/run_controller.h"
#include "session/stale_run.h"

namespace resotron {

SceneView::SceneView(RunController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_renderer(std::make_unique<SceneRenderer>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdatePaneSize();
    connect(&controller, &RunController::frameRendered, this, &SceneView::ShowFrame);
    connect(&controller, &RunController::resultChanged, this, &SceneView::OnResultChanged);
    connect(&controller, &RunController::runEnded, this, &SceneView::OnRunEnded);
    connect(&controller, &RunController::renderFailed, this, &SceneView::OnRenderFailed);
    // The veil over a run the form has moved away from.
    connect(&controller, &RunController::parametersChanged, this, qOverload<>(&QWidget::update));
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
    // Only what the old and the new image cover.
    update(m_frame.isNull() || image.isNull() ? rect() : FrameRect(m_frame).united(FrameRect(image)));
    m_frame = image;
}

void SceneView::SetShowsEnergyBars(bool shown)
{
    m_showsEnergyBars = shown;
    if (!shown)
        m_energyBars.SetRun(nullptr);
    update();
}

void SceneView::OnResultChanged()
{
    // A run released whitens the pane until the form's first instant is
    // drawn; a run replaced keeps the last frame until the next one arrives.
    const std::shared_ptr<const RunResult>& result = m_controller.Result();
    // The bars' energy goes with its run, not at the next paint.
    if (m_energyBars.Run() != result)
        m_energyBars.SetRun(nullptr);
    if (result && !result->load.Empty())
        return;
    m_frame = QImage();
    update();
}

void SceneView::OnRunEnded()
{
    TakeFocus();
}

void SceneView::OnRenderFailed()
{
    ShowMessageBox(this, tr("Ошибка"), tr("Не удалось запустить трёхмерное изображение: контекст OpenGL недоступен."),
                   QMessageBox::Critical);
}

void SceneView::TakeFocus()
{
    if (window()->isActiveWindow())
        setFocus();
}

QRect SceneView::FrameRect(const QImage& image) const
{
    const QSize size = image.deviceIndependentSize().toSize();
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void SceneView::UpdatePaneSize()
{
    m_paneRatio = devicePixelRatioF();
    m_renderer->SetPaneSize(size(), m_paneRatio);
    const RunResult* result = m_controller.Result().get();
    if (m_frame.isNull() || FrameRect(m_frame) == rect())
        return;
    if (!result)
        m_controller.ShowInitialState();
    else if (result->FrameCount() > 0 && m_controller.FrameIndex() >= 0)
        m_controller.Seek(m_controller.FrameIndex());
}

void SceneView::paintEvent(QPaintEvent* event)
{
    // The pixel ratio changes with the screen, and is sure only here.
    if (m_paneRatio != devicePixelRatioF())
        UpdatePaneSize();
    QPainter painter(this);
    // Beyond the image there is only the clear colour, white.
    const QRect frame = m_frame.isNull() ? QRect() : FrameRect(m_frame);
    for (const QRect& blank : event->region().subtracted(frame))
        painter.fillRect(blank, Qt::white);
    if (frame.isEmpty())
        return;
    painter.drawImage(frame.topLeft(), m_frame);
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    // The bars' closed forms start at t = 0 with one set of values; an
    // experiment's window does neither.
    if (m_showsEnergyBars && run && !m_controller.ShowsExperiment() && m_controller.FrameIndex() >= 0) {
        if (m_energyBars.Run() != run)
            m_energyBars.SetRun(run);
        m_energyBars.Paint(painter, EnergyBars::AreaIn(rect()), m_controller.FrameIndex());
    }
    if (run) {
        const QString stale = StaleRunNote(m_controller);
        if (!stale.isEmpty())
            PaintStaleVeil(painter, rect(), rect(), stale);
    }
}

void SceneView::changeEvent(QEvent* event)
{
    // The rulers' names are drawn into the image: a frame at rest is drawn
    // again; a playing one is redrawn by its next frame.
    if (event->type() == QEvent::LanguageChange && !m_frame.isNull() && m_controller.State() != RunState::Playing &&
        m_controller.Result() && m_controller.FrameIndex() >= 0)
        m_controller.Seek(m_controller.FrameIndex());
    QWidget::changeEvent(event);
}

void SceneView::resizeEvent(QResizeEvent* event)
{
    UpdatePaneSize();
    QWidget::resizeEvent(event);
}

} // namespace resotron
