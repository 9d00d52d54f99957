// The oscillogram of the longest run (type 4, 400 s at step 0.01: about
// 40 000 points in each of its three curves): a playback frame step and a
// full redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "model_run.h"
#include "model_state.h"
#include "plot.h"

namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "plot_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void EnsureLongRun()
{
    if (g_seriesLoad.Count() > 0)
        return;
    ApplyModelDefaults();
    g_systemType = 4;
    g_diagramKind = 1;
    g_totalTime = 400;
    double time = 0.0;
    ComputeModelRun(0.01, time);
}

struct Setup {
    Setup()
    {
        EnsureApplication();
        EnsureLongRun();
    }
};

struct Fixture : Setup {
    QImage image{800, 500, QImage::Format_RGB32};
    CPlot plot{&g_seriesLoad, QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"),
               QStringLiteral("t"), QStringLiteral("X(t)")};
};

void BM_FrameStep(benchmark::State& state)
{
    Fixture f;
    const int count = g_seriesLoad.Count();
    g_frameIndex = 0;
    f.plot.Draw(f.image, true, false, 0, true, false);
    int frame = 1;
    for (auto _ : state) {
        g_frameIndex = frame;
        f.plot.Draw(f.image, false, false, 0, true, false);
        frame = frame + 1 < count ? frame + 1 : 1;
    }
    state.counters["points_per_curve"] = count;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state)
{
    Fixture f;
    g_frameIndex = g_seriesLoad.Count() - 1;
    for (auto _ : state)
        f.plot.Draw(f.image, true, false, 0, true, false);
    state.counters["points_per_curve"] = g_seriesLoad.Count();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The first frame of a playback: frame, grid, labels, texts and legend.
void BM_Background(benchmark::State& state)
{
    Fixture f;
    g_frameIndex = 0;
    for (auto _ : state)
        f.plot.Draw(f.image, false, false, 0, true, false);
}
BENCHMARK(BM_Background)->Unit(benchmark::kMillisecond);

}  // namespace
