/*
 * Draws the oscillogram pane from g_seriesLoad. Under the view lock, each update sets the title
 * and axis names for the current system type, then draws the series or clears the surface; the
 * repaint is requested after the lock is released. A paint event runs the same path as a full
 * redraw.
 */
#include "my_view_2d1.h"

#include <mutex>

#include "document.h"
#include "model_state.h"

CMyView2D1::CMyView2D1(CDocument* document, QWidget* parent)
    : CSurfaceView(document, parent),
      m_plot(&g_seriesLoad, QStringLiteral("Зависимость координаты груза от времени"), QStringLiteral("t"),
             QStringLiteral("x(t)"))
{
}

void CMyView2D1::OnUpdate(CView*, int hint, void*)
{
    {
        std::lock_guard<std::recursive_mutex> guard(ViewLock());
        // An unlisted system type keeps whatever texts were set before.
        switch (g_systemType) {
        case 1:
        case 2:
            m_plot.SetTitle(QStringLiteral("Осциллограмма движения груза"));
            m_plot.SetXName(QStringLiteral("t"));
            m_plot.SetYName(QStringLiteral("X(t)"));
            break;
        case 3:
        case 4:
            m_plot.SetTitle(QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"));
            m_plot.SetXName(QStringLiteral("t"));
            m_plot.SetYName(QStringLiteral("X(t)"));
            break;
        case 5:
            m_plot.SetTitle(QStringLiteral("Осциллограммы движения груза и демпфера"));
            m_plot.SetXName(QStringLiteral("t"));
            m_plot.SetYName(QStringLiteral("X,Y"));
            break;
        default:
            break;
        }
        // Fewer than two points make no segment, so the surface is cleared instead.
        if (g_seriesLoad.Count() >= 2)
            m_plot.Draw(Surface(), hint == kHintRedraw, false, 0, true, false);
        else
            m_plot.Clear(Surface());
    }
    RequestRepaint();
}

void CMyView2D1::OnDraw(QPainter*) { OnUpdate(nullptr, kHintRedraw, nullptr); }
