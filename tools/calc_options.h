#pragma once

#include <map>
#include <string>

// What one call of resotron-calc asks for.
struct CalcRequest {
    int systemType = 0;
    // Texts of the parameter options given, by the model variable they set.
    std::map<double*, std::string> parameterTexts;
    double step = 0.05;
    int totalTime = 20;
    int diagramKind = 1;
    std::string series;  // empty with --summary
    bool summary = false;
};

enum class ParseOutcome { Run, Help, UsageError };

// Reads the command line; on a usage error `error` says what was wrong.
// Parameter values are only collected here: the system's form checks them.
ParseOutcome ParseCalcArguments(int argc, const char* const* argv, CalcRequest& request, std::string& error);

extern const char* const kCalcUsage;
