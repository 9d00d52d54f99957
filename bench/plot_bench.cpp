// The oscillogram of the longest run (type 4, 400 s at step 0.01: about
// 40 000 points in each of its three curves): a playback frame step, a step
// over frames the interface fell behind on, a full redraw, a seek back, and
// the crosshair's read-out; the read-out of a phase portrait as long.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/compute_run.h"
#include "plot/plot.h"
#include "plot/readout.h"

using namespace resotron;

namespace {

struct Fixture {
    explicit Fixture(SystemType system = SystemType::DrivenDamped)
    {
        RunSettings settings;
        settings.system = system;
        settings.step = 0.01;
        settings.totalTime = 400;
        run = ComputeRun(Parameters{}, settings);
        if (system == SystemType::DrivenDamped) {
            plot.SetCurves({{&run.load, Plot::kBlue}, {&run.natural, Plot::kRed}, {&run.forced, Plot::kGreen}});
            plot.SetLegend({{Plot::kRed, QStringLiteral("Собственные колеб-я")},
                            {Plot::kGreen, QStringLiteral("Вынужденные колеб-я")},
                            {Plot::kBlue, QStringLiteral("Результирующие колеб-я")}});
        } else {
            plot.SetStyle(PlotStyle::PhasePortrait);
            plot.SetCurves({{&run.diagram, Plot::kBlue}});
        }
    }

    RunResult run;
    QImage image{800, 500, QImage::Format_RGB32};
    Plot plot{PlotStyle::Oscillogram, QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"),
              QStringLiteral("t, с"), QStringLiteral("x, м")};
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

// A seek back to a frame near the end: the picture is drawn whole again, at
// the most points a seek can ask for.
void BM_SeekBack(benchmark::State& state)
{
    Fixture f;
    const int last = f.run.load.Count() - 1;
    f.plot.Draw(f.image, last);
    for (auto _ : state) {
        f.plot.DrawStep(f.image, last, last - 1);
        state.PauseTiming();
        f.plot.DrawStep(f.image, last - 1, last);
        state.ResumeTiming();
    }
    state.counters["points_per_curve"] = f.run.load.Count();
}
BENCHMARK(BM_SeekBack)->Unit(benchmark::kMillisecond);

// The crosshair at cursors across the frame: the nearest point of each curve
// and the read-out drawn over a copy of the picture, as a paint does over
// the retained one.
void Hover(benchmark::State& state, SystemType system)
{
    Fixture f(system);
    const int last = f.run.load.Count() - 1;
    f.plot.Draw(f.image, last);
    const QRect frame = f.plot.Frame();
    const ReadoutNames names{"t", "с", {"x", "x", "x", "F/k"}, "м"};
    QImage screen = f.image;
    int step = 0;
    for (auto _ : state) {
        const QPoint cursor(frame.left() + (step * 37) % frame.width(), frame.top() + (step * 23) % frame.height());
        ++step;
        Readout readout{cursor, {}};
        for (const NearestPoint& p : f.plot.NearestPoints(cursor, last))
            readout.lines.push_back({p, f.plot.ToPixel(p.value.first, p.value.second), f.plot.CurveColour(p.curve),
                                     ReadoutText(names, p)});
        QPainter painter(&screen);
        painter.drawImage(0, 0, f.image);
        DrawReadout(painter, readout, frame, screen.rect());
    }
    state.counters["points_per_curve"] = f.run.diagram.Count() > 0 ? f.run.diagram.Count() : f.run.load.Count();
}
void BM_HoverOscillogram(benchmark::State& state) { Hover(state, SystemType::DrivenDamped); }
void BM_HoverPhasePortrait(benchmark::State& state) { Hover(state, SystemType::Free); }
BENCHMARK(BM_HoverOscillogram)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverPhasePortrait)->Unit(benchmark::kMicrosecond);

// A full redraw of the phase portrait, which also files its points for the
// crosshair.
void BM_PhasePortraitFullRedraw(benchmark::State& state)
{
    Fixture f(SystemType::Free);
    const int last = f.run.diagram.Count() - 1;
    for (auto _ : state)
        f.plot.Draw(f.image, last);
    state.counters["points"] = f.run.diagram.Count();
}
BENCHMARK(BM_PhasePortraitFullRedraw)->Unit(benchmark::kMillisecond);

// What a move of the drive frequency's slider costs while nothing plays: the
// characteristic drawn whole with its dot, six pinned ones and forty
// measured points (the phase response of a light damping is the longest
// characteristic).
void BM_CharacteristicRedraw(benchmark::State& state)
{
    RunSettings settings;
    settings.system = SystemType::DrivenDamped;
    settings.diagram = DiagramKind::Phase;
    Parameters p;
    p.friction = 0.05;
    const RunResult run = ComputeRun(p, settings);
    std::vector<RunResult> pinned;
    std::vector<PinnedCurve> pins;
    for (int i = 0; i < Plot::kMaxPins; ++i) {
        p.friction = 0.1 * (i + 1);
        pinned.push_back(ComputeRun(p, settings));
    }
    for (int i = 0; i < Plot::kMaxPins; ++i)
        pins.push_back({&pinned[static_cast<std::size_t>(i)].phaseResponse, Plot::PinColour(i)});
    std::vector<MeasuredPoint> measured;
    const Oscillator& oscillator = run.oscillator;
    for (int i = 0; i < 40; ++i) {
        const double w = 0.1 * (i + 1);
        measured.push_back({w, oscillator.Phase(w), false});
    }
    Plot plot{PlotStyle::Characteristic, QStringLiteral("ФЧХ: фаза груза относительно силы arg K(iω)"),
              QStringLiteral("ω, рад/с"), QStringLiteral("arg K, рад")};
    plot.SetCurves({{&run.phaseResponse, Plot::kBrown}});
    plot.SetPinnedCurves(pins);
    plot.SetMeasuredPoints(measured);
    QImage image{800, 500, QImage::Format_RGB32};
    double w = 0.5;
    for (auto _ : state) {
        w = w > 3.0 ? 0.5 : w + 0.01;
        plot.SetMarker(DriveMarker{{w, oscillator.Phase(w)}});
        plot.Draw(image, 0);
    }
    state.counters["points"] = run.phaseResponse.Count();
}
BENCHMARK(BM_CharacteristicRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

// Text drawing needs a GUI application; nothing is shown on a screen.
// One tick of an experiment's scrolling oscillogram on the largest pane: a
// new 20 s window at step 0.01 (2 001 samples in each of the three curves)
// copied out of the motion, as the session hands it over, with the time axis
// fixed to the window, the held vertical range, three knobs' marks and the
// settling note, drawn whole. A tick comes every 25 ms.
void BM_LiveWindowFrame(benchmark::State& state)
{
    RunSettings settings;
    settings.system = SystemType::DrivenDamped;
    settings.step = 0.01;
    settings.totalTime = 400;
    Parameters p;
    p.friction = 0.1;
    const RunResult motion = ComputeRun(p, settings);
    constexpr int kWindow = 2001;
    QImage image(1600, 1000, QImage::Format_RGB32);
    Plot plot{PlotStyle::Oscillogram, QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"),
              QStringLiteral("t, с"), QStringLiteral("x, м")};
    plot.SetLegend({{Plot::kRed, QStringLiteral("Собственные колебания")},
                    {Plot::kGreen, QStringLiteral("Вынужденные колебания")},
                    {Plot::kBlue, QStringLiteral("Результирующие колебания")}});
    plot.SetNote(QStringLiteral("Устанавливается…"));
    Series load, natural, forced;
    int first = 0;
    for (auto _ : state) {
        if (first + kWindow > motion.load.Count())
            first = 0;
        for (Series* s : {&load, &natural, &forced})
            s->Clear();
        for (int i = first; i < first + kWindow; ++i) {
            const auto at = static_cast<std::size_t>(i);
            load.Append(motion.load[at].first, motion.load[at].second);
            natural.Append(motion.natural[at].first, motion.natural[at].second);
            forced.Append(motion.forced[at].first, motion.forced[at].second);
        }
        const double start = load[0].first;
        const double end = load[static_cast<std::size_t>(kWindow - 1)].first;
        plot.SetCurves({{&load, Plot::kBlue}, {&natural, Plot::kRed}, {&forced, Plot::kGreen}});
        plot.SetFixedXWindow(std::pair{start, end});
        plot.SetSpan(ZoomRange{start, start, -8.0, 8.0});
        plot.SetTimeMarks({{start + 3.0, QStringLiteral("ω = 1.350")},
                           {start + 3.2, QStringLiteral("F₀ = 2.000")},
                           {start + 12.0, QStringLiteral("c = 0.1000")}});
        plot.Draw(image, kWindow - 1);
        // A tick of 25 ms at step 0.01 moves on by at least a few samples.
        first += 7;
    }
    state.counters["points_per_curve"] = kWindow;
}
BENCHMARK(BM_LiveWindowFrame)->Unit(benchmark::kMillisecond);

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
