#include "parameter_difference.h"

#include <charconv>

#include "parameter_table.h"

namespace {

struct Symbol {
    double Parameters::*member;
    const char* text;
};

constexpr Symbol kSymbols[] = {
    {&Parameters::mass, "m"},
    {&Parameters::stiffness, "k"},
    {&Parameters::friction, "c"},
    {&Parameters::initialPosition, "x₀"},
    {&Parameters::initialVelocity, "v₀"},
    {&Parameters::forceAmplitude, "F₀"},
    {&Parameters::driveFrequency, "ω"},
    {&Parameters::damperMass, "m₂"},
    {&Parameters::damperStiffness, "k₂"},
    {&Parameters::damperFriction, "c₂"},
    {&Parameters::damperInitialPosition, "y₀"},
    {&Parameters::damperInitialVelocity, "v₂₀"},
};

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
    for (const Symbol& symbol : kSymbols)
        if (symbol.member == member)
            return symbol.text;
    return "?";
}

std::string DescribeDifference(SystemType system, const Parameters& pinned, const Parameters& current)
{
    std::string text;
    for (const FieldRule& rule : FormFields(system)) {
        if (pinned.*rule.member == current.*rule.member)
            continue;
        if (!text.empty())
            text += ", ";
        text += ParameterSymbol(rule.member);
        text += " = ";
        text += Shortest(pinned.*rule.member);
    }
    return text;
}
