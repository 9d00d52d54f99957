#pragma once

#include <cstdio>
#include <string_view>

#include "run_result.h"

// A series of the run by its command-line name, nullptr if unknown.
const Series* SeriesByName(const RunResult& run, std::string_view name);

// One point a line, "first,second", each with 17 significant digits.
void PrintSeries(std::FILE* out, const Series& series);

// key=value lines: the derived quantities of the run, then the count of
// every series.
void PrintSummary(std::FILE* out, const RunResult& run);
