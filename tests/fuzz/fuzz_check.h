#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep; a broken one is a finding, so it aborts
// for libFuzzer to keep the input (and fails the corpus replay).
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
