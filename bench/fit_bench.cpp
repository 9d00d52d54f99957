// The fits of measured data at their largest: a million samples of a free
// oscillation, and the import of a 50 MB logger file. bench/fit_vs_scipy.sh
// sets the fit beside SciPy's curve_fit on the same samples.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/measurement_table.h"
#include "core/number_format.h"
#include "core/oscillation_fit.h"

using namespace resotron;

namespace {

// The samples of bench/fit_scipy.py, bit for bit: splitmix64 draws, four
// uniform ones summed for the noise, then rounded to the sensor's resolution.
struct Record {
    std::vector<double> t;
    std::vector<double> x;
};

double Uniform(std::uint64_t i)
{
    std::uint64_t z = (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1p-53;
}

Record Swing(std::size_t count)
{
    constexpr double rate = 10000.0, w = 3.14159, delta = 0.03, amplitude = 1.0, phase = 0.4, offset = 0.05;
    constexpr double noise = 0.01, resolution = 0.001;
    Record r;
    r.t.resize(count);
    r.x.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = Uniform(4 * i) + Uniform(4 * i + 1) + Uniform(4 * i + 2) + Uniform(4 * i + 3) - 2.0;
        const double x = amplitude * std::exp(-delta * t) * std::cos(w * t + phase) + offset + std::sqrt(3.0) * noise * u;
        r.t[i] = t;
        r.x[i] = std::floor(x / resolution + 0.5) * resolution;
    }
    return r;
}

void BM_FitOscillation(benchmark::State& state)
{
    const Record record = Swing(static_cast<std::size_t>(state.range(0)));
    OscillationFitResult result;
    for (auto _ : state) {
        result = FitOscillation(record.t, record.x);
        benchmark::DoNotOptimize(result.fit);
    }
    if (!result.fit) {
        state.SkipWithError(result.problem.Text().c_str());
        return;
    }
    state.counters["omega_d"] = result.fit->dampedFrequency.value;
    state.counters["delta"] = result.fit->dampingFactor.value;
    state.counters["points"] = result.fit->points;
}
BENCHMARK(BM_FitOscillation)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A phyphox export of 50 MB: time and three accelerations in E-notation.
void BM_ParseMeasurementTable(benchmark::State& state)
{
    std::string text = "\"Time (s)\",\"Acceleration x (m/s^2)\",\"Acceleration y (m/s^2)\",\"Acceleration z (m/s^2)\"\n";
    const std::size_t limit = 50u << 20;
    char line[160];
    for (std::size_t i = 0; text.size() < limit; ++i)
        text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "%.9E,%.9E,%.9E,%.9E\n",
                                                                 i * 0.004995, 0.1 * Uniform(i), -9.81 + Uniform(i + 7),
                                                                 0.2 * Uniform(i + 13))));
    std::size_t rows = 0;
    for (auto _ : state) {
        const TableGuess guess = DetectTableDialect(text);
        const TableParse parse = ParseMeasurementTable(text, guess.dialect, [](double) { return true; });
        rows = parse.table ? parse.table->Rows() : 0;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["megabytes"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseMeasurementTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
