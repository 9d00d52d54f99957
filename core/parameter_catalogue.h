#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/parameters.h"
#include "core/system_type.h"
#include "core/translatable.h"

namespace resotron {

// Everything said about the twelve entered values, once: the names the
// command line and the files use, how the forms, the report and the legends
// show them, and what each form accepts. The Russian texts are plain
// literals of the context "Parameters", so that a translation can be put
// in front of them (see TextLookup).

// Grammatical gender of a value's Russian name: the messages agree with it
// ("задана масса", "задан коэффициент", "задано положение").
enum class Gender { Masculine, Feminine, Neuter };

// Whose value it is: the load's or the second mass's (the damper form shows
// them in two boxes).
enum class ParameterGroup { Load, Damper };

struct ValueRange {
    double minimum;
    double maximum;
};

struct ParameterEntry {
    double Parameters::*member;
    const char* option;  // resotron-calc's --option
    const char* fileKey; // parameter files and the remembered session; never changes
    const char* symbol;  // as the equations write it
    const char* label;   // the form's row
    const char* unit;
    const char* name;    // the full name the messages and the report give
    Gender gender;
    ValueRange range;
    ParameterGroup group;
};

// One row of a system's form in its order of checks, or the zero check of
// the load's position and velocity. What is null is the catalogue's own.
struct SystemRow {
    double Parameters::*member; // null for the zero check
    const char* name = nullptr;
    Gender gender = Gender::Feminine; // with name only
    const char* symbol = nullptr;
    const ValueRange* range = nullptr;

    bool IsZeroCheck() const { return member == nullptr; }
};

// The twelve values in the order of Parameters, which is also the order in
// which a form shows its rows.
std::span<const ParameterEntry> ParameterCatalogue();
// The entry of a member of Parameters; null for anything else.
const ParameterEntry* FindParameter(double Parameters::*member);
// The entry whose fileKey or option is `key`; null when none is.
const ParameterEntry* ParameterByFileKey(std::string_view key);
const ParameterEntry* ParameterByOption(std::string_view option);
// The values the experiment's knobs turn while the motion runs: the drive
// frequency, the force amplitude and the two frictions (resotron-calc's
// --change sets them too).
bool IsLiveParameter(double Parameters::*member);

// A system's rows in its form's order of checks; empty for SystemType::None.
std::span<const SystemRow> SystemRows(SystemType system);

// A row with the system's exceptions applied.
struct ResolvedRow {
    const ParameterEntry* entry;
    const char* name;
    Gender gender;
    const char* symbol;
    ValueRange range;
};
ResolvedRow Resolve(const SystemRow& row);

// The context of the catalogue's texts (see translatable.h).
inline constexpr const char* kParameterTextContext = "Parameters";

// The form's two messages about a row, for a translation to fill in:
// "Неверно задана %1" and "%1 должна быть в диапазоне %2 ... %3", the name
// translatable, the ends of the range as numbers.
Message SyntaxProblem(const ResolvedRow& row);
Message RangeProblem(const ResolvedRow& row);

// "Неверно задана масса груза".
std::string SyntaxMessage(const ResolvedRow& row, const TextLookup& lookup = UntranslatedText);
// "Масса груза должна быть в диапазоне 0.1 ... 50"; a range below zero is
// written with signs on both ends, "-50 ... +50".
std::string RangeMessage(const ResolvedRow& row, const TextLookup& lookup = UntranslatedText);
// The range as the messages write it: "0.1 ... 50", "-50 ... +50".
std::string RangeText(const ValueRange& range);

} // namespace resotron
