// Start-up: from making the application object to the main window shown on
// the screen with every pane drawn once, and the window closed again. Each
// iteration starts with no remembered settings, as a student's first start
// does (run under xvfb-run).
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>

#include "shell/application.h"
#include "shell/main_window.h"

using namespace resotron;

namespace {

void BM_StartToFirstWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        {
            Application app(dir.filePath(QStringLiteral("settings.ini")));
            if (!app.InitInstance()) {
                state.SkipWithError("the main window could not be created");
                return;
            }
            if (!QTest::qWaitForWindowExposed(app.Window(), 10000)) {
                state.SkipWithError("the main window was never shown");
                return;
            }
            // The first paint of every pane.
            QCoreApplication::processEvents();
            state.PauseTiming();
            app.Window()->close();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
