#pragma once

#include <span>

#include "parameters.h"

// The stable name of each entered value, as parameter files and the
// remembered settings spell it: it never changes with the forms' labels.
struct ParameterName {
    const char* name;
    double Parameters::*member;
};

// All twelve values.
std::span<const ParameterName> ParameterNames();

// The name of a value; empty for a member not listed.
const char* NameOf(double Parameters::*member);
