// Playback timing with the program's real panes (forms, plot views, 3D view)
// under an X display (run under xvfb-run):
//  - a default run of each system type: wall time of the whole playback
//    against N frames × 10 ms;
//  - the largest run (T = 400, step 0.01): time from the start command to the
//    first presented frame.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdio>

#include "document.h"
#include "form_factory.h"
#include "form_view.h"
#include "model_state.h"
#include "my_view.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"
#include "playback.h"

namespace {

// The four panes in the program's creation order, the form last.
class Panes {
public:
    Panes()
    {
        m_window.resize(1600, 1140);
        m_grid = new QGridLayout(&m_window);
        auto* diagram = new CMyView2D2(&m_document, &m_window);
        m_view = new CMyView(&m_document, &m_window);
        auto* oscillogram = new CMyView2D1(&m_document, &m_window);
        m_grid->addWidget(m_view, 0, 1);
        m_grid->addWidget(diagram, 1, 0);
        m_grid->addWidget(oscillogram, 1, 1);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::fprintf(stderr, "the window was not shown\n");
    }

    CMyView& View() { return *m_view; }

    // With RESOTRON_TEST_IMAGES set, the panes as they are now, for a person
    // to compare the 3D pane with the plots.
    void Save(const QString& name)
    {
        const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
        if (!dir.isEmpty())
            m_window.grab().save(QDir(dir).filePath(name + ".png"));
    }

    // What the system-type command does.
    void ChooseSystem(int type)
    {
        WaitForPreviousPlayback();
        ReleaseAllSeries();
        g_systemType = type;
        delete m_form;
        m_form = CreateParameterForm(type, &m_document, &m_window);
        m_grid->addWidget(m_form, 0, 0);
        m_document.UpdateAllViews(nullptr, 0);
        if (auto* form = qobject_cast<CFormView*>(m_form)) {
            g_skipValidation = true;
            form->UpdateData(false);
            g_skipValidation = false;
        }
        g_diagramKind = 1;
        g_runState = 0;
        QCoreApplication::processEvents();
    }

private:
    QWidget m_window;
    QGridLayout* m_grid;
    CDocument m_document;
    CMyView* m_view;
    CView* m_form = nullptr;
};

void WholePlayback(Panes& panes, int type)
{
    panes.ChooseSystem(type);
    QElapsedTimer timer;
    timer.start();
    panes.View().OnModelStart();
    bool savedMiddle = false;
    while (g_runState == 1) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (!savedMiddle && g_frameIndex >= g_seriesLoad.Count() / 2) {
            panes.Save(QStringLiteral("playback_middle_type%1").arg(type));
            savedMiddle = true;
        }
    }
    const double wall = timer.nsecsElapsed() / 1e6;
    WaitForPreviousPlayback();
    panes.Save(QStringLiteral("playback_end_type%1").arg(type));
    const int frames = g_seriesLoad.Count();
    std::printf("type %d: %5d frames, playback %8.0f ms, ratio to N x 10 ms %.2f\n", type, frames, wall,
                wall / (frames * 10.0));
}

void FirstFrame(Panes& panes, int type)
{
    panes.ChooseSystem(type);
    g_totalTime = 400;
    panes.View().m_step = 0.01;
    QElapsedTimer timer;
    timer.start();
    panes.View().OnModelStart();
    const double computed = timer.nsecsElapsed() / 1e6;
    while (g_frameIndex < 1 && g_runState == 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double first = timer.nsecsElapsed() / 1e6;
    StopPlaybackAndWait();
    std::printf("type %d, T = 400, step 0.01: %d points, start handler %.1f ms, first frame at %.1f ms\n", type,
                g_seriesLoad.Count(), computed, first);
    g_totalTime = 20;
    panes.View().m_step = 0.05;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Panes panes;
    for (int type = 1; type <= 5; ++type)
        WholePlayback(panes, type);
    for (int type = 1; type <= 5; ++type)
        FirstFrame(panes, type);
    return 0;
}
