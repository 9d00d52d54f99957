#include "calc_output.h"

#include <cmath>

#include "model_state.h"

namespace {

struct NamedSeries {
    std::string_view name;
    const Series* series;
};

const NamedSeries kSeries[] = {
    {"load", &g_seriesLoad},
    {"natural", &g_seriesNatural},
    {"forced", &g_seriesForced},
    {"diagram", &g_seriesDiagram},
    {"amplitude", &g_seriesAmplitudeResponse},
    {"phase", &g_seriesPhaseResponse},
    {"nyquist", &g_seriesNyquist},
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

const Series* SeriesByName(std::string_view name)
{
    for (const NamedSeries& s : kSeries)
        if (s.name == name)
            return s.series;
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

void PrintSummary(std::FILE* out)
{
    const struct {
        const char* key;
        double value;
    } derived[] = {
        {"naturalFrequency", g_naturalFrequency},
        {"dampingFactor", g_dampingFactor},
        {"dampedFrequency", g_dampedFrequency},
        {"forcePerMass", g_forcePerMass},
    };
    for (const auto& d : derived) {
        std::fprintf(out, "%s=", d.key);
        PrintNumber(out, d.value);
        std::fputc('\n', out);
    }
    for (const NamedSeries& s : kSeries)
        std::fprintf(out, "count.%.*s=%d\n", static_cast<int>(s.name.size()), s.name.data(), s.series->Count());
}
