#pragma once

#include <cstdio>
#include <string>

namespace resotron {

// resotron-calc --fit and --fit-response: measured data from a file, fitted.
// Whether the command line asks for one of them.
bool AsksForFit(int argc, const char* const* argv);

// Reads the options, the file and the table, fits and prints key=value lines;
// the exit status as RunCalc's.
int RunFitCalc(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// The part of the usage that describes the two.
std::string FitUsage();

} // namespace resotron
