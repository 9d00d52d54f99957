// One animation frame of each scene, drawn and presented into the 3D view's
// front image, as the playback worker does it. Needs an X display with GLX
// (run under xvfb-run).
#include <QApplication>
#include <QtTest/QTest>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <memory>

#include "damper_scene.h"
#include "document.h"
#include "model_state.h"
#include "my_view.h"
#include "playback_state.h"
#include "scene_common.h"
#include "single_mass_scene.h"
#include "spring_tube.h"

namespace {

// A shown 3D view of the given pane size with its context current here.
class CurrentView {
public:
    explicit CurrentView(QSize pane) : m_view(std::make_unique<CMyView>(&m_document))
    {
        m_view->resize(pane);
        m_view->show();
        m_ready = QTest::qWaitForWindowExposed(m_view.get()) && m_view->MakeCurrentForPlayback();
        if (m_ready)
            ApplyPlaybackState();
    }
    ~CurrentView() { m_view->ReleaseAfterPlayback(); }
    bool Ready() const { return m_ready; }
    CMyView& View() { return *m_view; }

private:
    CDocument m_document;
    std::unique_ptr<CMyView> m_view;
    bool m_ready = false;
};

void FillSeries(int systemType)
{
    ApplyModelDefaults();
    ReleaseAllSeries();
    g_systemType = systemType;
    for (int i = 0; i < 64; ++i) {
        g_seriesLoad.Append(i * 0.05, 8 * std::sin(i * 0.1));
        g_seriesNatural.Append(i * 0.05, 4 * std::cos(i * 0.1));
    }
}

void RunFrames(benchmark::State& state, int systemType, QSize pane)
{
    FillSeries(systemType);
    CurrentView current(pane);
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (systemType == 5)
            current.View().DrawDamperScene(frame);
        else
            current.View().DrawSingleMassScene(frame);
        frame = (frame + 1) % g_seriesLoad.Count();
        // The repaint requests the frames post.
        QCoreApplication::sendPostedEvents();
    }
}

void BM_SingleMassFrame(benchmark::State& state) { RunFrames(state, 4, QSize(400, 400)); }
void BM_SingleMassFrameLargePane(benchmark::State& state) { RunFrames(state, 4, QSize(1000, 800)); }
void BM_DamperFrame(benchmark::State& state) { RunFrames(state, 5, QSize(400, 400)); }
void BM_DamperFrameLargePane(benchmark::State& state) { RunFrames(state, 5, QSize(1000, 800)); }

// The parts of a frame on their own: drawing (geometry and rasterisation,
// waited for), one spring alone under the scene's camera (unlit), the
// readback.
void RunDrawOnly(benchmark::State& state, int systemType)
{
    FillSeries(systemType);
    CurrentView current(QSize(400, 400));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    SingleMassFrame single;
    single.systemType = systemType;
    single.forceAmplitude = 3;
    single.driveFrequency = 1;
    DamperFrame damper;
    damper.forceAmplitude = 3;
    damper.driveFrequency = 1;
    int frame = 0;
    for (auto _ : state) {
        const SeriesPoint& p = g_seriesLoad[static_cast<std::size_t>(frame)];
        if (systemType == 5) {
            damper.t = p.first;
            damper.x = p.second;
            damper.y = g_seriesNatural[static_cast<std::size_t>(frame)].second;
            DrawDamperScene(damper);
        } else {
            single.t = p.first;
            single.x = p.second;
            DrawSingleMassScene(single);
        }
        glFinish();
        frame = (frame + 1) % g_seriesLoad.Count();
    }
}

void BM_SingleMassDrawOnly(benchmark::State& state) { RunDrawOnly(state, 4); }
void BM_DamperDrawOnly(benchmark::State& state) { RunDrawOnly(state, 5); }

void BM_SpringAlone(benchmark::State& state)
{
    CurrentView current(QSize(400, 400));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    float x = 0;
    for (auto _ : state) {
        glLoadIdentity();
        LookAtScene();
        benchmark::DoNotOptimize(DrawSpringTube<float>(x + 20, 1800, 0.0f));
        glFinish();
        x = x > 10 ? -10 : x + 0.5f;
    }
}

void BM_Present(benchmark::State& state)
{
    CurrentView current(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    if (!current.Ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        current.View().PresentFrame();
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace

BENCHMARK(BM_SingleMassFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassFrameLargePane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperFrameLargePane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleMassDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamperDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpringAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Present)->Args({400, 400})->Args({1000, 800})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
