#include "my_view.h"

#include "document.h"
#include "form_view.h"
#include "model_run.h"
#include "model_state.h"
#include "playback.h"

void CMyView::OnModelStart()
{
    // The previous worker may still be drawing the series released here.
    WaitForPreviousPlayback();
    ReleaseAllSeries();

    CDocument* document = GetDocument();
    // The parameter form is the fourth view.
    if (auto* form = document ? qobject_cast<CFormView*>(document->GetView(3)) : nullptr)
        form->UpdateData(true);
    if (!g_paramsValid) {
        if (document)
            document->UpdateAllViews(nullptr, kHintReleased);
        return;
    }

    ComputeModelRun(m_step, m_time);

    // Whatever stop request is still pending belongs to an earlier playback.
    g_stopEvent.Reset();
    g_runState = 1;
    g_frameIndex = 0;
    if (document)
        document->UpdateAllViews(nullptr, kHintPlayback);
    StartPlayback(this);
}
