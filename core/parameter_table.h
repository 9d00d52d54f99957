#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parameter_catalogue.h"
#include "core/parameters.h"
#include "core/system_type.h"
#include "core/translatable.h"

namespace resotron {

// One edit field of a parameter form, as the parameter catalogue and the
// system's row make it: the parameter it exchanges, its inclusive range, its
// two messages and how the form and the legends name it.
struct FieldRule {
    double Parameters::*member;
    double minimum;
    double maximum;
    const char* syntaxMessage;
    const char* rangeMessage;
    const ParameterEntry* entry;
    const char* symbol; // the system's symbol for the value
    const char* name;   // the system's full name of the value, as the messages give it
    // The two messages for a translation to fill in (see translatable.h).
    Message syntaxProblem;
    Message rangeProblem;
};

// One entry of a form's order of checks: a field, or the zero check of the
// load's position and velocity (the undriven systems: a load at rest there
// would never move).
struct CheckEntry {
    bool zeroCheck;
    FieldRule field;                        // valid when !zeroCheck
    double Parameters::*position = nullptr; // valid when zeroCheck
    double Parameters::*velocity = nullptr; // valid when zeroCheck
};

enum class MessageIcon { None, Error, Warning };

struct ValidationResult {
    bool ok = true;
    std::string message;    // empty when ok
    MessageIcon icon = MessageIcon::None;
    double Parameters::*member = nullptr; // the failing field, null for the zero check
    // The message for a translation to fill in; `message` is its Russian text.
    Message problem;
};

// Both of the context kParameterTextContext.
inline constexpr const char* kInputErrorCaption = TRANSLATABLE("Parameters", "Ошибка входных данных");
inline constexpr const char* kZeroStateMessage =
    TRANSLATABLE("Parameters", "Начальное положение и скорость груза равны 0");

// The text of a field, looked up by the parameter it holds.
using FieldTexts = std::function<std::string(double Parameters::*member)>;

// The form's order of checks and stores; empty for SystemType::None.
std::span<const CheckEntry> CheckOrder(SystemType system);

// The fields of the form in order of checks (zero check left out).
std::vector<FieldRule> FormFields(SystemType system);

// The field of `member` on the system's form; null when the form has none.
const FieldRule* FieldRuleOf(SystemType system, double Parameters::*member);

// The drive frequency's field of a driven system's form; null on the others.
const FieldRule* DriveFrequencyRule(SystemType system);

// Checks the texts in the form's order and reports the first failure.
// Stores nothing.
ValidationResult ValidateFieldTexts(SystemType system, const FieldTexts& textOf);

// Validates and, only when everything passes, stores every value of the form
// into `parameters`; on failure `parameters` is left as it was.
ValidationResult ValidateAndStore(SystemType system, const FieldTexts& textOf, Parameters& parameters);

// The C library's atof of the text, independent of the locale, with a
// decimal comma read as a point.
double FieldValue(std::string_view text);

} // namespace resotron
