/*
 * Draws the second pane. For most system types it shows g_seriesDiagram; for type 4 it shows the
 * characteristic selected by g_diagramKind. Each update asks SourceSeries for a source and a
 * refresh flag, sets texts and fills g_seriesDiagram when refreshing, then draws or clears under
 * the view lock and requests a repaint once the lock is released.
 */
#include "my_view_2d2.h"

#include <mutex>

#include "document.h"
#include "model_state.h"

CMyView2D2::CMyView2D2(CDocument* document, QWidget* parent)
    : CSurfaceView(document, parent),
      m_plot(&g_seriesDiagram, QStringLiteral("Фазовый портрет"), QStringLiteral("x(t)"), QStringLiteral("x'(t)"))
{
}

const Series* CMyView2D2::SourceSeries(int hint, bool& refresh) const
{
    // Every selected source is refreshed; only the unselected case below turns this off.
    refresh = true;
    if (g_systemType != 4)
        return &g_seriesDiagram;
    switch (g_diagramKind) {
    case 1:
        return &g_seriesAmplitudeResponse;
    case 2:
        return &g_seriesPhaseResponse;
    case 3:
        return &g_seriesNyquist;
    default:
        // No diagram chosen yet: a repaint keeps what is there, a frame step clears.
        refresh = false;
        return hint == kHintReleased ? nullptr : &g_seriesDiagram;
    }
}

void CMyView2D2::SetTexts()
{
    struct Texts {
        const char16_t* title;
        const char16_t* xName;
        const char16_t* yName;
    };
    // Left unset only on the default branch, which returns before reading it.
    Texts t;
    switch (g_systemType) {
    case 1:
    case 2:
        t = {u"Фазовый портрет", u"X", u"X'"};
        break;
    case 3:
    case 5:
        t = {u"АЧХ", u"w", u"|K(iw)|"};
        break;
    case 4:
        if (g_diagramKind == 1)
            t = {u"АЧХ:   |K(iw)|", u"w", u"|K(iw)|"};
        else if (g_diagramKind == 2)
            t = {u"ФЧХ:   arg K(iw)", u"w", u"argK(iw)"};
        else
            t = {u"АФЧХ:   K(iw)", u"Re K", u"Im K"};
        break;
    default:
        return;
    }
    m_plot.SetTitle(QString::fromUtf16(t.title));
    m_plot.SetXName(QString::fromUtf16(t.xName));
    m_plot.SetYName(QString::fromUtf16(t.yName));
}

void CMyView2D2::OnUpdate(CView*, int hint, void*)
{
    {
        std::lock_guard<std::recursive_mutex> guard(ViewLock());
        bool refresh = false;
        const Series* source = SourceSeries(hint, refresh);
        const bool fullRedraw = hint == kHintRedraw;
        // A null source or fewer than two points cannot be drawn, so the pane is cleared. For type
        // 4 with no diagram selected, this happens whenever the hint is kHintReleased.
        if (!source || source->Count() < 2) {
            m_plot.Clear(Surface());
        } else {
            if (refresh) {
                SetTexts();
                // The plot was given &g_seriesDiagram at construction, so the selected
                // characteristic reaches it through this copy. Comparing addresses avoids copying
                // the series onto itself.
                if (g_systemType == 4 && source != &g_seriesDiagram)
                    g_seriesDiagram = *source;
            }
            switch (g_systemType) {
            case 1:
            case 2:
                m_plot.Draw(Surface(), fullRedraw, true, 1, false, false);
                break;
            case 3:
            case 4:
            case 5:
                m_plot.Draw(Surface(), fullRedraw, false, 1, false, true);
                break;
            default:
                m_plot.Clear(Surface());
                break;
            }
        }
    }
    RequestRepaint();
}

void CMyView2D2::OnDraw(QPainter*) { OnUpdate(nullptr, kHintRedraw, nullptr); }
