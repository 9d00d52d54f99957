#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parameters.h"
#include "system_type.h"

// One edit field of a parameter form: its control id, the parameter it
// exchanges, its inclusive range and its two messages.
struct FieldRule {
    int controlId;
    double Parameters::*member;
    double minimum;
    double maximum;
    const char* syntaxMessage;
    const char* rangeMessage;
};

// One entry of a form's order of checks: a field, or the zero check of the
// position and velocity fields named by their ids (the undriven systems: a
// load at rest there would never move).
struct CheckEntry {
    bool zeroCheck;
    FieldRule field;        // valid when !zeroCheck
    int positionId;         // valid when zeroCheck
    int velocityId;         // valid when zeroCheck
};

enum class MessageIcon { None, Error, Warning };

struct ValidationResult {
    bool ok = true;
    std::string message;    // empty when ok
    MessageIcon icon = MessageIcon::None;
    int controlId = 0;      // the failing field, 0 for the zero check
};

inline constexpr const char* kInputErrorCaption = "Ошибка входных данных";
inline constexpr const char* kZeroStateMessage = "Начальное положение и скорость груза равны 0";

// The form's order of checks and stores; empty for SystemType::None.
std::span<const CheckEntry> CheckOrder(SystemType system);

// The fields of the form in order of checks (zero check left out).
std::vector<FieldRule> FormFields(SystemType system);

// The drive frequency's field of a driven system's form; null on the others.
const FieldRule* DriveFrequencyRule(SystemType system);

// Checks the texts (looked up by control id) in the form's order and reports
// the first failure. Stores nothing.
ValidationResult ValidateFieldTexts(SystemType system, const std::function<std::string(int controlId)>& textOf);

// Validates and, only when everything passes, stores every value of the form
// into `parameters`; on failure `parameters` is left as it was.
ValidationResult ValidateAndStore(SystemType system, const std::function<std::string(int controlId)>& textOf,
                                  Parameters& parameters);

// The C library's atof of the text, independent of the locale, with a
// decimal comma read as a point.
double FieldValue(std::string_view text);
