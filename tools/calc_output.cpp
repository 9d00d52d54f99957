/*
 * Turns a computed run into the text resotron-calc prints: series as two-column lines, energy and
 * power as CSV with a header, and key=value blocks for a summary or for the theory and measured
 * quantities. Every number goes through ExactNumber. One table maps command-line names to member
 * pointers of RunResult: SeriesByName looks names up in it, and PrintSummary walks it to print the
 * counts in its order. The functions write to the given FILE and never check it for errors
 * themselves.
 */
#include "tools/calc_output.h"

#include <iterator>
#include <sstream>

#include "core/number_format.h"
#include "core/state_words.h"
#include "core/sweep_csv.h"

namespace resotron {

namespace {

// Pairs a command-line name with a pointer to the RunResult member that holds that series.
struct NamedSeries {
    std::string_view name;
    Series RunResult::*series;
};

// Lookup returns the first matching name. "energy" and "power" are not in this table because they
// are computed from a run rather than stored in it.
const NamedSeries kSeries[] = {
    {"load", &RunResult::load},
    {"natural", &RunResult::natural},
    {"forced", &RunResult::forced},
    {"diagram", &RunResult::diagram},
    {"amplitude", &RunResult::amplitudeResponse},
    {"phase", &RunResult::phaseResponse},
    {"nyquist", &RunResult::nyquist},
    // Last: it came after the others, and a summary keeps their order.
    {"damper", &RunResult::damper},
};

void PrintNumber(std::FILE* out, double value) { std::fputs(ExactNumber(value).c_str(), out); }

void PrintKeyValue(std::FILE* out, const char* key, double value)
{
    std::fprintf(out, "%s=", key);
    PrintNumber(out, value);
    std::fputc('\n', out);
}

} // namespace

// A linear search over kSeries. Any name outside the table, including "energy" and "power", gives
// nullptr, so the result must be tested before it is dereferenced.
const Series* SeriesByName(const RunResult& run, std::string_view name)
{
    for (const NamedSeries& s : kSeries)
        if (s.name == name)
            return &(run.*s.series);
    return nullptr;
}

void PrintSeries(std::FILE* out, const Series& series)
{
    // An empty series prints nothing at all: there is no header line.
    for (int i = 0; i < series.Count(); ++i) {
        PrintNumber(out, series[i].first);
        std::fputc(',', out);
        PrintNumber(out, series[i].second);
        std::fputc('\n', out);
    }
}

bool IsEnergySeriesName(std::string_view name) { return name == "energy" || name == "power"; }

void PrintEnergy(std::FILE* out, const RunEnergy& energy)
{
    // The header is printed even with no samples, so an empty run still gives one line.
    std::fputs("t,kinetic,potential,total,drive_work,dissipated\n", out);
    for (const EnergySample& s : energy.samples) {
        // Total() is computed per sample, not stored. The order of this array must match the six
        // header columns.
        const double values[] = {s.time, s.kinetic, s.potential, s.Total(), s.driveWork, s.dissipated};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            if (i > 0)
                std::fputc(',', out);
            PrintNumber(out, values[i]);
        }
        std::fputc('\n', out);
    }
}

void PrintPower(std::FILE* out, const PowerResponse& power)
{
    std::fputs("omega,power\n", out);
    for (const PowerPoint& point : power.points) {
        PrintNumber(out, point.frequency);
        std::fputc(',', out);
        PrintNumber(out, point.drive);
        std::fputc('\n', out);
    }
}

void PrintSummary(std::FILE* out, const RunResult& run)
{
    const Oscillator& d = run.oscillator;
    // ω₀, δ and h come from the stored oscillator; only ν is computed from the theory for the
    // run's system.
    const struct {
        const char* key;
        double value;
    } derived[] = {
        {"naturalFrequency", d.naturalFrequency},
        {"dampingFactor", d.dampingFactor},
        // As --results gives it: the damper's two masses have no single ν.
        {"dampedFrequency", ComputeTheory(d.parameters, run.system).dampedFrequency},
        {"forcePerMass", d.forcePerMass},
    };
    for (const auto& q : derived)
        PrintKeyValue(out, q.key, q.value);
    // %.*s takes the length explicitly because a string_view's data need not end in a null. For
    // example, a load series of 3 points prints count.load=3.
    for (const NamedSeries& s : kSeries)
        std::fprintf(out, "count.%.*s=%d\n", static_cast<int>(s.name.size()), s.name.data(), (run.*s.series).Count());
}

// sweepQuality is passed in on its own because it comes from a frequency sweep, not from the run's
// quantities. It is printed last.
void PrintResults(std::FILE* out, const RunQuantities& quantities, double sweepQuality, const SteadyEnergy& steady)
{
    const TheoryQuantities& t = quantities.theory;
    const MeasuredQuantities& m = quantities.measured;
    const struct {
        const char* key;
        double value;
    } theory[] = {
        {"naturalFrequency", t.naturalFrequency},
        {"dampingFactor", t.dampingFactor},
        {"dampingRatio", t.dampingRatio},
        {"dampedFrequency", t.dampedFrequency},
        {"dampedPeriod", t.dampedPeriod},
        {"logDecrement", t.logDecrement},
        {"qualityFactor", t.qualityFactor},
        {"resonanceFrequency", t.resonanceFrequency},
        {"resonancePeak", t.resonancePeak},
        {"steadyAmplitude", t.steadyAmplitude},
        {"phaseLag", t.phaseLag},
        {"tuningFrequency", t.tuningFrequency},
        {"damperAmplitude", t.damperAmplitude},
    };
    for (const auto& q : theory)
        PrintKeyValue(out, q.key, q.value);
    PrintKeyValue(out, "theory.storedEnergy", steady.stored);
    PrintKeyValue(out, "theory.meanPower", steady.meanPower);
    PrintKeyValue(out, "theory.energyQualityFactor", steady.quality);
    PrintKeyValue(out, "measured.period", m.period);
    PrintKeyValue(out, "measured.logDecrement", m.logDecrement);
    // The steady state is a category, so it is printed by name, not as a number.
    std::fprintf(out, "measured.steadyState=%s\n", SteadyStateName(m.steadyState));
    PrintKeyValue(out, "measured.settlingTime", m.settlingTime);
    PrintKeyValue(out, "measured.steadyAmplitude", m.steadyAmplitude);
    PrintKeyValue(out, "measured.phaseLag", m.phaseLag);
    PrintKeyValue(out, "measured.damperAmplitude", m.damperAmplitude);
    PrintKeyValue(out, "measured.qualityFactor", sweepQuality);
}

void PrintSweep(std::FILE* out, const FrequencySweep& sweep)
{
    // WriteSweepCsv writes to a stream, so the CSV is built in memory first and then copied to the
    // FILE with a single fputs.
    std::ostringstream text;
    WriteSweepCsv(text, sweep.points);
    std::fputs(text.str().c_str(), out);
}

} // namespace resotron
