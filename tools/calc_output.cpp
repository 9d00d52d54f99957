#include "calc_output.h"

#include <cmath>

namespace {

struct NamedSeries {
    std::string_view name;
    Series RunResult::*series;
};

const NamedSeries kSeries[] = {
    {"load", &RunResult::load},
    {"natural", &RunResult::natural},
    {"forced", &RunResult::forced},
    {"diagram", &RunResult::diagram},
    {"amplitude", &RunResult::amplitudeResponse},
    {"phase", &RunResult::phaseResponse},
    {"nyquist", &RunResult::nyquist},
};

void PrintNumber(std::FILE* out, double value)
{
    // A damped frequency outside the under-damped regime is NaN; its sign
    // means nothing.
    if (std::isnan(value))
        std::fputs("nan", out);
    else
        std::fprintf(out, "%.17g", value);
}

} // namespace

const Series* SeriesByName(const RunResult& run, std::string_view name)
{
    for (const NamedSeries& s : kSeries)
        if (s.name == name)
            return &(run.*s.series);
    return nullptr;
}

void PrintSeries(std::FILE* out, const Series& series)
{
    for (int i = 0; i < series.Count(); ++i) {
        PrintNumber(out, series[i].first);
        std::fputc(',', out);
        PrintNumber(out, series[i].second);
        std::fputc('\n', out);
    }
}

void PrintSummary(std::FILE* out, const RunResult& run)
{
    const DerivedQuantities& d = run.derived;
    const struct {
        const char* key;
        double value;
    } derived[] = {
        {"naturalFrequency", d.naturalFrequency},
        {"dampingFactor", d.dampingFactor},
        {"dampedFrequency", d.dampedFrequency},
        {"forcePerMass", d.forcePerMass},
    };
    for (const auto& q : derived) {
        std::fprintf(out, "%s=", q.key);
        PrintNumber(out, q.value);
        std::fputc('\n', out);
    }
    for (const NamedSeries& s : kSeries)
        std::fprintf(out, "count.%.*s=%d\n", static_cast<int>(s.name.size()), s.name.data(), (run.*s.series).Count());
}
