#pragma once

#include <string>
#include <utility>
#include <vector>

#include "parameters.h"
#include "run_settings.h"

// What one call of resotron-calc asks for.
struct CalcRequest {
    // The system, step, total time and diagram; the system stays None until
    // --system is given.
    RunSettings settings;
    // Texts of the parameter options given, with the parameter each sets.
    std::vector<std::pair<double Parameters::*, std::string>> parameterTexts;
    std::string series;  // empty with --summary and --results
    bool summary = false;
    bool results = false;
    // Points of a sweep, 0 without --sweep; its range's texts, empty for the
    // program's default range.
    int sweepPoints = 0;
    std::string sweepFrom;
    std::string sweepTo;

    // The text given for a parameter, nullptr when its option was not given.
    const std::string* TextOf(double Parameters::*member) const;
};

enum class ParseOutcome { Run, Help, UsageError };

// Reads the command line; on a usage error `error` says what was wrong.
// Parameter values are only collected here: the system's form checks them.
ParseOutcome ParseCalcArguments(int argc, const char* const* argv, CalcRequest& request, std::string& error);

extern const char* const kCalcUsage;
