// The oscillogram of the longest run (type 4, 400 s at step 0.01: about
// 40 000 points in each of its three curves): a playback frame step, a step
// over frames the interface fell behind on, and a full redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "compute_run.h"
#include "plot.h"

namespace {

struct Fixture {
    Fixture()
    {
        RunSettings settings;
        settings.system = SystemType::DrivenDamped;
        settings.step = 0.01;
        settings.totalTime = 400;
        run = ComputeRun(Parameters{}, settings);
        plot.SetSystem(run.system);
        plot.SetCurves({&run.load, &run.natural, &run.forced});
    }

    RunResult run;
    QImage image{800, 500, QImage::Format_RGB32};
    Plot plot{PlotStyle::Oscillogram, QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"),
              QStringLiteral("t"), QStringLiteral("X(t)")};
};

// `state.range(0)` frames per step: 1 in a playback the interface keeps up
// with, more when it has fallen behind.
void BM_FrameStep(benchmark::State& state)
{
    Fixture f;
    const int count = f.run.load.Count();
    const int advance = static_cast<int>(state.range(0));
    f.plot.Draw(f.image, 0);
    int frame = 0;
    for (auto _ : state) {
        if (frame + advance >= count) {
            state.PauseTiming();
            frame = 0;
            f.plot.Draw(f.image, 0);
            state.ResumeTiming();
        }
        f.plot.DrawStep(f.image, frame, frame + advance);
        frame += advance;
    }
    state.counters["points_per_curve"] = count;
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state)
{
    Fixture f;
    const int last = f.run.load.Count() - 1;
    for (auto _ : state)
        f.plot.Draw(f.image, last);
    state.counters["points_per_curve"] = f.run.load.Count();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The first frame of a playback: frame, grid, labels, texts and legend.
void BM_Background(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        f.plot.Draw(f.image, 0);
}
BENCHMARK(BM_Background)->Unit(benchmark::kMillisecond);

}  // namespace

// Text drawing needs a GUI application; nothing is shown on a screen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
