/*
 * Tells which of a system's form values differ between a pinned and a current Parameters, naming
 * each difference by the form's own symbol and the pinned value in shortest round-trip digits.
 */
#include "core/parameter_difference.h"

#include <charconv>

#include "core/parameter_table.h"

namespace resotron {

namespace {

// The shortest text that reads back as the same value.
std::string Shortest(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

const char* ParameterSymbol(double Parameters::*member)
{
    const ParameterEntry* entry = FindParameter(member);
    return entry ? entry->symbol : "?";
}

std::string DescribeDifference(SystemType system, const Parameters& pinned, const Parameters& current)
{
    std::string text;
    for (const FieldRule& rule : FormFields(system)) {
        // Exact comparison: any change to the last digit counts, and a NaN value always counts as
        // different.
        if (pinned.*rule.member == current.*rule.member)
            continue;
        if (!text.empty())
            text += ", ";
        // The form's symbol, so the damper system writes "m₁" where other systems write "m".
        text += rule.symbol;
        text += " = ";
        text += Shortest(pinned.*rule.member);
    }
    return text;
}

} // namespace resotron
