#pragma once

#include <cstdio>

namespace resotron {

// One call of resotron-calc: reads the options, checks the values as the
// system's form does, computes and prints. Returns the exit status: 0, 2 for
// an invalid value (its message on `err`), 64 for a usage error, 74 when
// `out` could not be written (one line on `err` saying why).
int RunCalc(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

} // namespace resotron
