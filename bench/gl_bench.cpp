// One animation frame of each scene drawn and read back through the 3D
// view's renderer, as the playback worker does it. Needs an X display with
// GLX (run under xvfb-run).
#include <QApplication>
#include <QtTest/QTest>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "damper_scene.h"
#include "view_list.h"
#include "run_controller.h"
#include "scene_common.h"
#include "scene_view.h"
#include "single_mass_scene.h"
#include "spring_tube.h"

namespace {

// A shown 3D view of the given pane size with its renderer's context
// current here.
class CurrentView {
public:
    explicit CurrentView(QSize pane) : m_view(std::make_unique<SceneView>(m_controller, &m_viewList))
    {
        m_view->resize(pane);
        m_view->show();
        m_ready = QTest::qWaitForWindowExposed(m_view.get()) && Renderer().BeginPlayback();
    }
    ~CurrentView() { Renderer().EndPlayback(); }
    bool Ready() const { return m_ready; }
    SceneRenderer& Renderer() { return m_view->Renderer(); }

private:
    ViewList m_viewList;
    RunController m_controller;
    std::unique_ptr<SceneView> m_view;
    bool m_ready = false;
};

// 64 frames of made-up motion.
RunResult MotionOf(SystemType system)
{
    RunResult result;
    result.system = system;
    for (int i = 0; i < 64; ++i) {
        result.load.Append(i * 0.05, 8 * std::sin(i * 0.1));
        result.natural.Append(i * 0.05, 4 * std::cos(i * 0.1));
    }
    return result;
}

void RunFrames(benchmark::State& state, SystemType system, QSize pane)
{
    const RunResult result = MotionOf(system);
    const Parameters parameters;
    CurrentView current(pane);
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    // The pane holds the image it shows until the next one comes.
    QImage shown;
    int frame = 0;
    for (auto _ : state) {
        shown = current.Renderer().RenderFrame(result, parameters, frame);
        frame = (frame + 1) % result.FrameCount();
    }
}

void BM_SingleMassFrame(benchmark::State& state) { RunFrames(state, SystemType::DrivenDamped, QSize(400, 400)); }
void BM_SingleMassFrameLargePane(benchmark::State& state)
{
    RunFrames(state, SystemType::DrivenDamped, QSize(1000, 800));
}
void BM_DamperFrame(benchmark::State& state) { RunFrames(state, SystemType::DynamicDamper, QSize(400, 400)); }
void BM_DamperFrameLargePane(benchmark::State& state) { RunFrames(state, SystemType::DynamicDamper, QSize(1000, 800)); }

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
    SingleMassFrame single;
    single.system = system;
    single.forceAmplitude = 3;
    single.driveFrequency = 1;
    DamperFrame damper;
    damper.forceAmplitude = 3;
    damper.driveFrequency = 1;
    int frame = 0;
    for (auto _ : state) {
        const SeriesPoint& p = result.load[static_cast<std::size_t>(frame)];
        if (system == SystemType::DynamicDamper) {
            damper.t = p.first;
            damper.x = p.second;
            damper.y = result.natural[static_cast<std::size_t>(frame)].second;
            DrawDamperScene(damper, cache);
        } else {
            single.t = p.first;
            single.x = p.second;
            DrawSingleMassScene(single, cache);
        }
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
    SpringTubeArrays arrays;
    float x = 0;
    for (auto _ : state) {
        glLoadIdentity();
        LookAtScene();
        benchmark::DoNotOptimize(DrawSpringTube<float>(arrays, x + 20, 1800, 0.0f));
        glFinish();
        x = x > 10 ? -10 : x + 0.5f;
    }
}

void BM_ReadBack(benchmark::State& state)
{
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
BENCHMARK(BM_SingleMassFrameLargePane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrameLargePane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpringAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBack)->Args({400, 400})->Args({1000, 800})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
