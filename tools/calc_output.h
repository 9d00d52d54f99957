#pragma once

#include <cstdio>
#include <string_view>

#include "series.h"

// The series of the last run by its command-line name, nullptr if unknown.
const Series* SeriesByName(std::string_view name);

// One point a line, "first,second", each with 17 significant digits.
void PrintSeries(std::FILE* out, const Series& series);

// key=value lines: the derived quantities as the run left them, then the
// count of every series.
void PrintSummary(std::FILE* out);
