#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <QWidget>

#include "gl/tests/gl_test_support.h"

using namespace resotron;

namespace {

// A window with the 3D view beside a plain second widget.
class ViewInFrameTest : public ::testing::Test {
protected:
    ViewInFrameTest()
    {
        m_view = new SceneView(m_controller, &m_frame);
        m_other = new QWidget(&m_frame);
    }

    RunController m_controller;
    QWidget m_frame;
    SceneView* m_view;
    QWidget* m_other;
};

TEST_F(ViewInFrameTest, RenderingContextHasTheRequestedFormat)
{
    ASSERT_TRUE(m_view->HasRenderingContext());
    const QSurfaceFormat format = m_view->Renderer().RenderingContext()->format();
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);
    EXPECT_GE(format.redBufferSize(), 8);
    EXPECT_GE(format.depthBufferSize(), 24);
    EXPECT_GE(format.stencilBufferSize(), 8);
    // Not current anywhere outside a playback.
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST_F(ViewInFrameTest, RunEndGivesItTheFocusBack)
{
    m_frame.resize(800, 500);
    m_other->setGeometry(420, 0, 300, 300);
    m_frame.show();
    m_frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    m_other->setFocus();
    ASSERT_FALSE(m_view->hasFocus());

    m_controller.ChooseSystem(SystemType::Free);
    ASSERT_TRUE(m_controller.Start());
    m_controller.Stop();
    EXPECT_TRUE(m_view->hasFocus());
}

struct ControllerChange {
    const char* what;
    std::function<void(RunController&)> apply;
    enum class Pane { KeepsTheFrame, VeilsTheFrame, ShowsTheFirstInstant } pane;
};

// The veil's note box (session/stale_run.cpp), a colour the scene never has.
bool IsNoteYellow(QRgb c) { return qRed(c) == 255 && qGreen(c) == 244 && qBlue(c) == 200; }

TEST(SceneViewSignals, ChangedValuesVeilTheFrameAReleasedRunGivesWayToTheFirstInstant)
{
    ShownView shown;
    SceneView& view = *shown.view;
    RunController& controller = shown.controller;
    controller.ChooseSystem(SystemType::Free);
    ASSERT_TRUE(controller.Start());
    controller.Stop();
    ASSERT_TRUE(controller.Result());

    using enum ControllerChange::Pane;
    // In this order: the run still exists for the changes that keep the frame.
    const ControllerChange table[] = {
        {"total time", [](RunController& c) { c.SetTotalTime(40); }, KeepsTheFrame},
        {"parameters",
         [](RunController& c) {
             Parameters changed = c.CurrentParameters();
             changed.mass = 2;
             c.SetParameters(changed);
         },
         VeilsTheFrame},
        {"run released", [](RunController& c) { c.ClearResult(); }, ShowsTheFirstInstant},
        {"system chosen", [](RunController& c) { c.ChooseSystem(SystemType::Damped); }, ShowsTheFirstInstant},
    };
    for (const ControllerChange& change : table) {
        SCOPED_TRACE(change.what);
        // No worker holds the renderer while the test draws with it, and
        // no veil lies over the frame drawn.
        controller.Stop();
        if (controller.Result())
            controller.SetParameters(controller.RunParameters());
        const QImage frame = RenderSingleMass(view, SystemType::Free, 0, 0, Parameters());
        ASSERT_GT(Measure(frame, IsBlue).count, 100);
        QSignalSpy rendered(&controller, &RunController::frameRendered);
        change.apply(controller);
        QCoreApplication::processEvents();
        switch (change.pane) {
        case KeepsTheFrame:
            EXPECT_EQ(PaneImage(view), frame);
            break;
        case VeilsTheFrame:
            // The frame still shows through the veil, paler.
            EXPECT_GT(Measure(PaneImage(view), IsNoteYellow).count, 50);
            EXPECT_GT(Measure(PaneImage(view), [](QRgb c) { return !IsWhite(c); }).count, 1000);
            EXPECT_NE(PaneImage(view), frame);
            break;
        case ShowsTheFirstInstant:
            // The form's x₀ = 5 m, not the frame drawn at 0 m.
            ASSERT_TRUE(rendered.count() > 0 || rendered.wait(30000));
            QCoreApplication::processEvents();
            EXPECT_NE(PaneImage(view), frame);
            EXPECT_GT(Measure(PaneImage(view), IsBlue).count, 100);
            EXPECT_EQ(Measure(PaneImage(view), IsNoteYellow).count, 0);
            break;
        }
    }
}

// Without a run to draw again, a frame drawn for a smaller pane stays in
// its middle.
TEST(SceneViewPane, ResizedPaneCentresTheFrameItHas)
{
    ShownView shown;
    SceneView& view = *shown.view;
    const QImage frame = RenderSingleMass(view, SystemType::Free, 0, 0, Parameters());
    view.resize(500, 450);
    QCoreApplication::processEvents();
    const QImage larger = PaneImage(view);
    ASSERT_EQ(larger.size(), QSize(500, 450));
    EXPECT_EQ(larger.copy(50, 25, 400, 400), frame);
    EXPECT_EQ(Measure(larger, IsWhite, QRect(0, 0, 500, 25)).count, 500 * 25);
    EXPECT_EQ(Measure(larger, IsWhite, QRect(0, 0, 50, 450)).count, 50 * 450);
}

struct FramebufferCase {
    QSize pane;
    qreal ratio;
    QSize image;
};

// The picture covers the pane in its device pixels, laid out alike at
// every pixel ratio.
TEST(SceneViewPane, ImageCoversThePaneInDevicePixels)
{
    const FramebufferCase table[] = {
        {{400, 400}, 1, {400, 400}},
        {{1230, 350}, 1, {1230, 350}},
        {{1230, 350}, 2, {2460, 700}},
        {{300, 260}, 1.5, {450, 390}},
    };
    ShownView shown;
    const RunResult result = SingleMassRun(SystemType::Driven, {{0, 1}, {1, 0}});
    for (const FramebufferCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.pane.width() << "x" << c.pane.height() << " at " << c.ratio);
        shown.view->resize(c.pane);
        QCoreApplication::processEvents();
        const QImage plain = RenderImage(*shown.view, result, Parameters(), 1);
        shown.view->Renderer().SetPaneSize(c.pane, c.ratio);
        const QImage image = RenderImage(*shown.view, result, Parameters(), 1);
        EXPECT_EQ(image.size(), c.image);
        EXPECT_EQ(image.devicePixelRatio(), c.ratio);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        const ColourStats load = Measure(image, IsBlue);
        const ColourStats plainLoad = Measure(plain, IsBlue);
        EXPECT_NEAR(load.Height(), plainLoad.Height() * c.ratio, 2 * c.ratio);
        EXPECT_NEAR(load.meanColumn, plainLoad.meanColumn * c.ratio, 2 * c.ratio);
        EXPECT_NEAR(load.meanRow, plainLoad.meanRow * c.ratio, 2 * c.ratio);
        if (c.ratio == 2)
            SaveTestImage(image, QStringLiteral("single_mass_ratio2"));
    }
}

// Where the context offers samples, edges are smoothed: along the load's
// silhouette lie pixels between its colour and the white behind it.
TEST(SceneViewPane, EdgesAreMultisampledWhereTheContextOffersIt)
{
    ShownView shown;
    SceneRenderer& renderer = shown.view->Renderer();
    ASSERT_TRUE(renderer.BeginPlayback());
    const int samples = renderer.Samples();
    renderer.EndPlayback();
    if (samples == 0)
        GTEST_SKIP() << "the context offers no multisampling";
    const QImage image = RenderSingleMass(*shown.view, SystemType::Free, 0, 0, Parameters());
    const ColourStats load = Measure(image, IsBlue);
    int blended = 0;
    for (int row = load.minRow; row <= load.maxRow; ++row) {
        const QRgb outside = image.pixel(load.minColumn - 1, row);
        blended += !IsWhite(outside) && qBlue(outside) > qRed(outside) + 20;
    }
    EXPECT_GT(blended, load.Height() / 4);
}

// The images go to the interface thread, which may hold several at once:
// none is ever drawn over while held, and one let go of is drawn into again.
TEST(SceneRendererImages, HeldImagesStayAsTheyWereReleasedOnesAreReused)
{
    ShownView shown;
    SceneRenderer& renderer = shown.view->Renderer();
    RunResult result;
    result.system = SystemType::Free;
    for (double x : {-10.0, -5.0, 0.0, 5.0, 10.0})
        result.load.Append(0, x);
    ASSERT_TRUE(renderer.BeginPlayback());

    std::vector<QImage> held;
    std::vector<QImage> copies;
    for (int frame = 0; frame < 4; ++frame) {
        held.push_back(renderer.RenderFrame(result, Parameters(), frame));
        copies.push_back(held.back().copy());
    }
    const uchar* released = held[2].constBits();
    held[2] = QImage();
    const QImage next = renderer.RenderFrame(result, Parameters(), 4);
    renderer.EndPlayback();

    EXPECT_EQ(next.constBits(), released);
    for (std::size_t i : {0u, 1u, 3u}) {
        EXPECT_EQ(held[i], copies[i]) << i;
        EXPECT_NE(held[i], next) << i;
    }
}

} // namespace
