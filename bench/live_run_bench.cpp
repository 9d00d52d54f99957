// The live experiment as the window will drive it: an hour of model time at
// ×4, 25 frames a second of wall time (0.16 s of model time a frame, so
// 22 500 frames), the run's step 0.05, a knob turned and a point recorded
// every minute. The heap in use is taken after the first minute and at the
// end: the goal is memory flat within 5 MB after that minute.
#include <malloc.h>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "session/live_run.h"
#include "session/run_controller.h"
#include "session/recorded_points.h"

using namespace resotron;

namespace {

constexpr double kFrame = 4.0 / 25.0;
constexpr int kFrames = static_cast<int>(3600.0 / kFrame + 0.5);
constexpr int kFramesAMinute = static_cast<int>(60.0 / kFrame + 0.5);

void BM_LiveRunHourAtX4(benchmark::State& state)
{
    const auto system = static_cast<SystemType>(state.range(0));
    Parameters p;
    if (system == SystemType::DynamicDamper)
        p.damperFriction = 0.5;
    double growth = 0.0;
    double historyBytes = 0.0;
    double points = 0.0;
    for (auto _ : state) {
        LiveRun run(system, p, 0.05);
        RecordedPoints kept;
        Parameters knob = p;
        std::size_t afterMinute = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            run.AdvanceTo(frame * kFrame);
            if (frame % kFramesAMinute == 0) {
                if (const LivePointResult taken = run.MeasurePoint(); taken.point)
                    kept.Add(*taken.point);
                knob.driveFrequency = 0.5 + (frame / kFramesAMinute % 7) * 0.25;
                run.Change(knob);
                if (frame == kFramesAMinute)
                    afterMinute = mallinfo2().uordblks;
            }
        }
        growth = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(afterMinute);
        historyBytes = static_cast<double>(run.History().Bytes());
        points = static_cast<double>(kept.All().size());
        benchmark::DoNotOptimize(run.History().Newest().position);
    }
    state.counters["heap_growth_after_minute_bytes"] = growth;
    state.counters["history_bytes"] = historyBytes;
    state.counters["points"] = points;
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_LiveRunHourAtX4)->DenseRange(2, 5)->Unit(benchmark::kMillisecond);

// A clock that leaps a quarter of a second at each look: every tick of the
// experiment finds the longest step a tick takes.
class LeapingPace final : public PlaybackPace {
public:
    Clock::time_point Now() override { return m_now += std::chrono::milliseconds(250); }
    bool WaitUntil(std::unique_lock<std::mutex>&, std::condition_variable_any&, std::stop_token, Clock::time_point,
                   const std::function<bool()>&) override
    {
        return true;
    }

private:
    Clock::time_point m_now{};
};

// A knob turned during an experiment, up to the window the panes draw next:
// the change applied at the instant, the new theory computed, the window of
// the last 20 s at step 0.01 rebuilt and handed to the panes (no panes here:
// the drawing of that window is plot_bench's BM_LiveWindowFrame).
void BM_LiveChangeToWindow(benchmark::State& state)
{
    const auto system = static_cast<SystemType>(state.range(0));
    RunController controller;
    controller.ChooseSystem(system);
    controller.SetStep(0.01);
    controller.SetTotalTime(20.0);
    Parameters p = controller.CurrentParameters();
    if (system == SystemType::DynamicDamper)
        p.damperFriction = 0.5;
    controller.SetParameters(p);
    controller.SetSpeed(PlaybackSpeed::Times4);
    controller.SetPace(std::make_shared<LeapingPace>());
    controller.StartExperiment();
    // Half a minute of history, tick by tick.
    while (controller.Live()->Time() < 30.0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    int turn = 0;
    for (auto _ : state) {
        p.driveFrequency = 0.8 + 0.05 * (turn++ % 10);
        controller.SetParameters(p);
        benchmark::DoNotOptimize(controller.Result().get());
    }
    state.counters["window_points"] = controller.Result()->FrameCount();
    controller.Stop();
}
BENCHMARK(BM_LiveChangeToWindow)->DenseRange(3, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
