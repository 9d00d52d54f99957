#pragma once

#include <cstdio>

namespace resotron {

// resotron-calc's class modes: --variants makes a class's variant files,
// answers.csv and the Moodle quiz; --grade checks students' answer files
// against answers.csv.

// Whether the command line asks for one of them (then RunClassMode runs it).
bool IsClassMode(int argc, const char* const* argv);

// Exit statuses as RunCalc's: 0, 2 invalid value or data (an unwritable
// folder too), 64 usage, 74 a file or the output not written.
int RunClassMode(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

} // namespace resotron
