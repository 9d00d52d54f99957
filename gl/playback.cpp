#include "playback.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QPointer>
#include <chrono>
#include <thread>

#include "document.h"
#include "frame_window.h"
#include "message_box.h"
#include "model_state.h"
#include "my_view.h"
#include "playback_state.h"

namespace {

// Each frame lasts 10 ms from its start: drawing time is taken out of the
// pause, so a playback of N frames takes N × 10 ms whenever a frame draws
// faster than that.
constexpr auto kFramePeriod = std::chrono::milliseconds(10);

// The worker of the last run and its view; interface thread only. A plain
// thread rather than a QThread: its join is an ordinary thread join, which
// race detectors see, where QThread::wait synchronises inside Qt.
std::jthread s_worker;
QPointer<CMyView> s_workerView;

bool DrivenByFrequencyResponse(int systemType) { return systemType >= 3 && systemType <= 5; }

int FrameCount(int systemType)
{
    // The damper scene reads the damper's series in step with the load's.
    if (systemType == 5)
        return std::min(g_seriesLoad.Count(), g_seriesNatural.Count());
    return g_seriesLoad.Count();
}

// Asks the interface thread to put the 3D view back as the frame's active
// view (with the keyboard focus when the window is active) and every view
// to hear that the playback is over. Never waits for it.
void AnnounceEnd(CMyView* view)
{
    QMetaObject::invokeMethod(
        view,
        [view] {
            if (CFrameWnd* frame = GetParentFrame(view))
                frame->SetActiveView(view, false);
            view->OnActivateView(true, view, nullptr);
        },
        Qt::QueuedConnection);
    if (CDocument* document = view->GetDocument())
        document->PostUpdateAllViews(kHintPlayback);
}

int FailToStart(CMyView* view)
{
    view->ReleaseAfterPlayback();
    g_stopEvent.Reset();
    g_runState = 0;
    QMetaObject::invokeMethod(
        view,
        [view] {
            ShowMessageBox(view, QStringLiteral("Ошибка"),
                           QStringLiteral("Не удалось запустить трёхмерное изображение: контекст OpenGL недоступен."),
                           QMessageBox::Critical);
        },
        Qt::QueuedConnection);
    AnnounceEnd(view);
    return -1;
}

void JoinWorker()
{
    if (s_worker.joinable())
        s_worker.join();
}

} // namespace

int PlaybackThreadProc(CMyView* view)
{
    if (!view->MakeCurrentForPlayback())
        return FailToStart(view);
    ApplyPlaybackState();

    // The view list is fixed while the run state is 1: the diagram first,
    // the oscillogram third.
    CDocument* document = view->GetDocument();
    CView* diagram = document ? document->GetView(0) : nullptr;
    CView* oscillogram = document ? document->GetView(2) : nullptr;
    const int systemType = g_systemType;

    g_frameIndex = 0;
    // A frequency characteristic does not change during the playback.
    if (diagram && DrivenByFrequencyResponse(systemType))
        diagram->OnUpdate(view, kHintReleased, nullptr);

    g_frameIndex = 0;
    const int frames = FrameCount(systemType);
    while (g_frameIndex < frames) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (diagram && !DrivenByFrequencyResponse(systemType))
            diagram->OnUpdate(view, kHintReleased, nullptr);
        if (oscillogram)
            oscillogram->OnUpdate(view, kHintReleased, nullptr);
        if (systemType == 5)
            view->DrawDamperScene(g_frameIndex);
        else
            view->DrawSingleMassScene(g_frameIndex);
        ++g_frameIndex;
        std::this_thread::sleep_until(frameStart + kFramePeriod);
        if (g_stopEvent.TryWait())
            break;
    }

    view->ReleaseAfterPlayback();
    // A stop that comes now is too late for this playback and must not end
    // the next one.
    g_stopEvent.Reset();
    g_runState = 0;
    --g_frameIndex;
    AnnounceEnd(view);
    return 0;
}

void StartPlayback(CMyView* view)
{
    JoinWorker();
    // The context is made current only on the thread that owns it; left
    // without one, it is taken over by the worker (MakeCurrentForPlayback).
    if (QOpenGLContext* context = view->RenderingContext())
        context->moveToThread(nullptr);
    s_workerView = view;
    s_worker = std::jthread([view] { PlaybackThreadProc(view); });
}

void WaitForPlaybackEnd()
{
    if (!s_worker.joinable())
        return;
    JoinWorker();
    // Its end notices go out before anything else happens, so that the
    // views hear of the end before, say, the next start.
    if (CMyView* view = s_workerView) {
        QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
        if (CDocument* document = view->GetDocument())
            QCoreApplication::sendPostedEvents(document, QEvent::MetaCall);
    }
}

void StopPlaybackAndWait()
{
    if (!s_worker.joinable())
        return;
    g_stopEvent.Set();
    JoinWorker();
    // A worker that had already ended left the request unread; it was meant
    // for that worker alone.
    g_stopEvent.Reset();
}
