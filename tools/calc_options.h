#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/parameters.h"
#include "core/run_settings.h"
#include "tools/calc_changes.h"
#include "translations/interface_language.h"

namespace resotron {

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
    // Every --change, in the order given.
    std::vector<ChangeText> changes;

    // The text given for a parameter, nullptr when its option was not given.
    const std::string* TextOf(double Parameters::*member) const;
};

enum class ParseOutcome { Run, Help, UsageError };

// Reads the command line; on a usage error `error` says what was wrong.
// Parameter values are only collected here: the system's form checks them.
ParseOutcome ParseCalcArguments(int argc, const char* const* argv, CalcRequest& request, std::string& error);

// The usage, in the language installed.
std::string CalcUsage();

// resotron-calc's own texts, of the context kCalcTextContext, are written in
// Russian as the forms' messages it passes on are, so that both come out in
// the one language installed.
inline constexpr const char* kCalcTextContext = "Calc";
// A text of the context, translated, with %1, %2 … filled in.
std::string CalcText(const char* source, const std::vector<std::string>& arguments = {});

// The language --lang names, if given; nullopt as well when it names none
// (the parser then reports it).
std::optional<InterfaceLanguage> LanguageOption(int argc, const char* const* argv);

} // namespace resotron
