// One animation frame of each scene drawn and read back through the 3D
// view's renderer, as the playback worker does it. Needs an X display with
// GLX (run under xvfb-run).
#include <QApplication>
#include <QtTest/QTest>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "gl/damper_scene.h"
#include "gl/scene_common.h"
#include "gl/scene_view.h"
#include "gl/single_mass_scene.h"
#include "gl/spring_mesh.h"
#include "session/run_controller.h"

using namespace resotron;

namespace {

// A shown 3D view of the given pane size with its renderer's context
// current here.
class CurrentView {
public:
    // `m_controller` is declared before `m_view`, so it is built first and already exists when
    // SceneView receives it here.
    explicit CurrentView(QSize pane, qreal pixelRatio = 1)
        : m_view(std::make_unique<SceneView>(m_controller))
    {
        m_view->resize(pane);
        m_view->show();
        // If the window is not exposed in time, `m_ready` is false and the `&&` below skips
        // BeginPlayback.
        m_ready = QTest::qWaitForWindowExposed(m_view.get());
        // As a screen of that ratio would have it.
        Renderer().SetPaneSize(pane, pixelRatio);
        m_ready = m_ready && Renderer().BeginPlayback();
    }
    // EndPlayback runs before the members are destroyed: `m_view` first, then `m_controller`, the
    // reverse of their declaration.
    ~CurrentView() { Renderer().EndPlayback(); }
    bool Ready() const { return m_ready; }
    SceneRenderer& Renderer() { return m_view->Renderer(); }

private:
    RunController m_controller;
    std::unique_ptr<SceneView> m_view;
    bool m_ready = false;
};

// 64 frames of made-up motion.
RunResult MotionOf(SystemType system)
{
    // The result holds 64 samples 0.05 s apart: the load follows 8·sin(0.1·i) and the damper
    // 4·cos(0.1·i). For i = 10 that is t = 0.5, load ≈ 6.73, damper ≈ 2.16.
    RunResult result;
    result.system = system;
    for (int i = 0; i < 64; ++i) {
        result.load.Append(i * 0.05, 8 * std::sin(i * 0.1));
        result.damper.Append(i * 0.05, 4 * std::cos(i * 0.1));
    }
    return result;
}

void RunFrames(benchmark::State& state, SystemType system, QSize pane, qreal pixelRatio = 1)
{
    // `parameters` keeps its default values. Each RenderFrame call draws one frame and reads it
    // back for the given pane size and ratio.
    const RunResult result = MotionOf(system);
    const Parameters parameters;
    CurrentView current(pane, pixelRatio);
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    // The pane holds the image it shows until the next one comes.
    QImage shown;
    int frame = 0;
    for (auto _ : state) {
        shown = current.Renderer().RenderFrame(result, parameters, frame);
        // The frame index wraps to 0 at the result's FrameCount, so an unbounded number of rounds
        // cycles through the same motion.
        frame = (frame + 1) % result.FrameCount();
    }
}

// The scene's pane in the main window at 1600 × 1200.
constexpr QSize kMainWindowPane{1230, 350};

// These are the square 400 × 400 pane, the main window's pane, and that pane at pixel ratio 2, for
// each of the two systems.
void BM_SingleMassFrame(benchmark::State& state) { RunFrames(state, SystemType::DrivenDamped, QSize(400, 400)); }
void BM_SingleMassFrameFullPane(benchmark::State& state)
{
    RunFrames(state, SystemType::DrivenDamped, kMainWindowPane);
}
void BM_SingleMassFrameFullPaneRatio2(benchmark::State& state)
{
    RunFrames(state, SystemType::DrivenDamped, kMainWindowPane, 2);
}
void BM_DamperFrame(benchmark::State& state) { RunFrames(state, SystemType::DynamicDamper, QSize(400, 400)); }
void BM_DamperFrameFullPane(benchmark::State& state) { RunFrames(state, SystemType::DynamicDamper, kMainWindowPane); }
void BM_DamperFrameFullPaneRatio2(benchmark::State& state)
{
    RunFrames(state, SystemType::DynamicDamper, kMainWindowPane, 2);
}

// The parts of a frame on their own: drawing (geometry and rasterisation,
// waited for), one spring alone under the scene's camera (unlit), the
// readback.
void RunDrawOnly(benchmark::State& state, SystemType system)
{
    const RunResult result = MotionOf(system);
    CurrentView current(QSize(400, 400));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    SceneCache cache;
    SceneOverlay overlay;
    SingleMassFrame single;
    single.largestDisplacement = 8;
    single.system = system;
    single.forceAmplitude = 3;
    single.driveFrequency = 1;
    DamperFrame damper;
    damper.largestDisplacement = 8;
    damper.forceAmplitude = 3;
    damper.driveFrequency = 1;
    // The viewport is set once, because the view's context stays current for the whole loop.
    glViewport(0, 0, 400, 400);
    int frame = 0;
    for (auto _ : state) {
        // The load and damper series share one index: both come from MotionOf with the same count.
        const SeriesPoint& p = result.load[static_cast<std::size_t>(frame)];
        if (system == SystemType::DynamicDamper) {
            damper.t = p.first;
            damper.x = p.second;
            damper.y = result.damper[static_cast<std::size_t>(frame)].second;
            DrawDamperScene(damper, QSizeF(400, 400), cache, overlay);
        } else {
            single.t = p.first;
            single.x = p.second;
            DrawSingleMassScene(single, QSizeF(400, 400), cache, overlay);
        }
        // glFinish makes each round wait until the GPU has finished drawing, so rasterisation is
        // counted and not merely queued.
        glFinish();
        frame = (frame + 1) % result.FrameCount();
    }
}

void BM_SingleMassDrawOnly(benchmark::State& state) { RunDrawOnly(state, SystemType::DrivenDamped); }
void BM_DamperDrawOnly(benchmark::State& state) { RunDrawOnly(state, SystemType::DynamicDamper); }

void BM_SpringAlone(benchmark::State& state)
{
    CurrentView current(QSize(400, 400));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    SpringMesh mesh;
    const SpringShape shape;
    // The camera frames the box from (−5, −5, 0) to (5, 5, 30) in a 400 × 400 pane.
    const SceneCamera camera = SceneCamera::Framing({{-5, -5, 0}, {5, 5, 30}}, QSizeF(400, 400), QSizeF());
    glViewport(0, 0, 400, 400);
    double x = 0;
    for (auto _ : state) {
        camera.Apply();
        BuildSpringMesh(mesh, shape, x + 20);
        DrawSpringMesh(mesh);
        glFinish();
        // `x` steps by 0.5 from −10 up to 10.5 and then jumps back to −10, so the spring's length
        // (x + 20) cycles through 10 to 30.5 and the mesh is rebuilt at a new length every round.
        x = x > 10 ? -10 : x + 0.5;
    }
}

void BM_ReadBack(benchmark::State& state)
{
    // The two arguments are width and height: 400 × 400, the main window's pane, and that pane
    // doubled (2460 × 700) as at pixel ratio 2.
    CurrentView current(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(current.Renderer().ReadFramebuffer());
}

} // namespace

BENCHMARK(BM_SingleMassFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassFrameFullPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassFrameFullPaneRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrameFullPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrameFullPaneRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpringAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBack)->Args({400, 400})->Args({1230, 350})->Args({2460, 700})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A QApplication, not a QCoreApplication, because CurrentView shows a widget window.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
