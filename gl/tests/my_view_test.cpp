/*
 * Tests the 3D view inside a frame and on its own. The fixture builds a frame whose active view is
 * the 3D view, beside a plain view. Each test sets the global run state, then checks through the
 * frame's command router which commands are enabled, which step mark is checked and whether stop
 * signals the global stop event. The last two tests render a one-point frame into a shown 400×400
 * view and check how update hints and a resize change what the pane shows.
 */
#include <QAction>
#include <QOpenGLContext>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "frame_window.h"
#include "gl_test_support.h"
#include "model_state.h"
#include "resource_ids.h"

namespace {

// A frame whose active view is the 3D view, beside a plain second view.
class ViewInFrameTest : public ::testing::Test {
protected:
    ViewInFrameTest()
    {
        // These are set away from the defaults so the construction test can see the view's
        // constructor reset them to 0 and 20.
        g_totalTime = 75;
        g_systemType = 3;
        m_view = new CMyView(&m_document, &m_frame);
        m_other = new CView(&m_document, &m_frame);
        m_frame.SetActiveView(m_view, false);
    }
    // Puts the shared run state back to -1, so a test that changed it leaves the next one starting
    // from -1.
    ~ViewInFrameTest() override { g_runState = -1; }

    // Reads a command's state as the frame's router reports it for that resource id.
    CCmdUI State(int id) const { return m_frame.Router()->QueryState(id); }

    CFrameWnd m_frame;
    CDocument m_document;
    CMyView* m_view;
    CView* m_other;
};

TEST_F(ViewInFrameTest, ConstructionAppliesTheDefaults)
{
    EXPECT_EQ(g_systemType, 0);
    EXPECT_EQ(g_totalTime, 20);
    EXPECT_EQ(g_mass, 0.5);
    EXPECT_EQ(m_view->m_step, 0.05);
    EXPECT_EQ(m_view->m_time, 0);
}

TEST_F(ViewInFrameTest, RenderingContextHasTheRequestedFormat)
{
    ASSERT_TRUE(m_view->HasRenderingContext());
    const QSurfaceFormat format = m_view->RenderingContext()->format();
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);
    EXPECT_GE(format.redBufferSize(), 8);
    EXPECT_GE(format.depthBufferSize(), 24);
    EXPECT_GE(format.stencilBufferSize(), 8);
    // Not current anywhere outside a playback.
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

// One row of expected enablement per run state: the three step commands, the total-time button,
// start and stop.
struct Availability {
    int runState;
    bool steps, totalTime, start, stop;
};

TEST_F(ViewInFrameTest, AvailabilityFollowsTheRunState)
{
    // State -1 allows only the settings, 0 adds start, and 1 allows only stop.
    const Availability table[] = {
        {-1, true, true, false, false},
        {0, true, true, true, false},
        {1, false, false, false, true},
    };
    for (const Availability& row : table) {
        SCOPED_TRACE(row.runState);
        g_runState = row.runState;
        for (int id : {ID_STEP_001, ID_STEP_005, ID_STEP_01})
            EXPECT_EQ(State(id).m_enabled, row.steps) << id;
        EXPECT_EQ(State(ID_TOTAL_TIME_BUTTON).m_enabled, row.totalTime);
        EXPECT_EQ(State(ID_MODEL_START).m_enabled, row.start);
        EXPECT_EQ(State(ID_MODEL_STOP).m_enabled, row.stop);
    }
}

TEST_F(ViewInFrameTest, StepMarksFollowTheStoredStepExceptDuringPlayback)
{
    CommandRouter* router = m_frame.Router();
    // The actions are listed in step order 0.01, 0.05, 0.1, matching the positions in each vector
    // that checked() returns.
    QAction* marks[] = {router->Action(ID_STEP_001), router->Action(ID_STEP_005), router->Action(ID_STEP_01)};
    auto checked = [&] {
        return std::vector<bool>{marks[0]->isChecked(), marks[1]->isChecked(), marks[2]->isChecked()};
    };

    g_runState = 0;
    router->UpdateAll();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));

    EXPECT_TRUE(router->Execute(ID_STEP_001));
    EXPECT_EQ(m_view->m_step, 0.01);
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));

    // During a playback the commands are refused and the marks stay put,
    // even when the step changes underneath.
    g_runState = 1;
    EXPECT_FALSE(router->Execute(ID_STEP_01));
    EXPECT_EQ(m_view->m_step, 0.01);
    // The step is written directly, bypassing the router, to show that the marks ignore the stored
    // step while the state is 1.
    m_view->m_step = 0.1;
    router->UpdateAll();
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(marks[0]->isEnabled());

    g_runState = -1;
    router->UpdateAll();
    // Back at -1, the marks catch up with the 0.1 written during playback, so the third is
    // checked.
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(router->Execute(ID_STEP_005));
    EXPECT_EQ(m_view->m_step, 0.05);
}

TEST_F(ViewInFrameTest, StopSignalsOnlyDuringPlayback)
{
    // The event is cleared first so a signal left by an earlier test cannot affect the checks at
    // state 0.
    g_stopEvent.Reset();
    g_runState = 0;
    EXPECT_FALSE(m_frame.Router()->Execute(ID_MODEL_STOP));
    EXPECT_FALSE(g_stopEvent.IsSignalled());
    g_runState = 1;
    EXPECT_TRUE(m_frame.Router()->Execute(ID_MODEL_STOP));
    EXPECT_TRUE(g_stopEvent.TryWait());
}

TEST_F(ViewInFrameTest, StaysTheActiveView)
{
    // The frame keeps the 3D view active despite this call.
    m_frame.SetActiveView(m_other);
    EXPECT_EQ(m_frame.GetActiveView(), m_view);
    // So the run controls still reach it.
    g_runState = 0;
    EXPECT_TRUE(State(ID_MODEL_START).m_enabled);
}

TEST(MyViewHints, HintZeroPaintsWhiteOtherHintsKeepTheFrame)
{
    ShownView shown;
    CMyView& view = *shown.view;
    const QImage frame = RenderSingleMass(view, 1, 0, 0);
    // More than 100 blue pixels confirm the load was drawn, so the frame differs from the
    // all-white pane checked after hint 0.
    ASSERT_GT(Measure(frame, IsBlue).count, 100);

    for (int hint : {1, 2}) {
        view.OnUpdate(nullptr, hint, nullptr);
        // Runs pending events so any repaint the hint causes happens before the grab.
        QCoreApplication::processEvents();
        EXPECT_EQ(PaneImage(view), frame) << hint;
    }

    view.OnUpdate(nullptr, 0, nullptr);
    QCoreApplication::processEvents();
    // Hint 0 turns the whole 400 × 400 pane, all 160000 pixels, white.
    EXPECT_EQ(Measure(PaneImage(view), IsWhite).count, 400 * 400);
}

TEST(MyViewHints, ResizedPaneKeepsTheFrameAtItsLowerLeft)
{
    ShownView shown;
    CMyView& view = *shown.view;
    const QImage frame = RenderSingleMass(view, 1, 0, 0);
    view.resize(500, 450);
    QCoreApplication::processEvents();
    const QImage larger = PaneImage(view);
    ASSERT_EQ(larger.size(), QSize(500, 450));
    // Growing from 400×400 to 500×450 adds 50 rows above, since image rows count from the top, so
    // the old frame sits at rows 50–449, columns 0–399.
    EXPECT_EQ(larger.copy(0, 50, 400, 400), frame);
    // The new 500×50 strip above the frame is all white. The strip to its right is not checked.
    EXPECT_EQ(Measure(larger, IsWhite, QRect(0, 0, 500, 50)).count, 500 * 50);
}

} // namespace
