#include "core/parameter_table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "core/number_syntax.h"

namespace resotron {

namespace {

// The rules of the five forms, built from the catalogue once: the messages
// live as long as the program, as the literals they replace did.
struct BuiltSystem {
    std::vector<std::string> messages;
    std::vector<CheckEntry> checks;
};

BuiltSystem Build(SystemType system)
{
    BuiltSystem built;
    const std::span<const SystemRow> rows = SystemRows(system);
    built.messages.reserve(2 * rows.size());
    for (const SystemRow& row : rows) {
        if (row.IsZeroCheck()) {
            built.checks.push_back({true, FieldRule{}, &Parameters::initialPosition, &Parameters::initialVelocity});
            continue;
        }
        const ResolvedRow resolved = Resolve(row);
        Message syntaxProblem = SyntaxProblem(resolved);
        built.messages.push_back(syntaxProblem.Text());
        const char* syntax = built.messages.back().c_str();
        Message rangeProblem = RangeProblem(resolved);
        built.messages.push_back(rangeProblem.Text());
        const char* range = built.messages.back().c_str();
        built.checks.push_back({false,
                                {row.member, resolved.range.minimum, resolved.range.maximum, syntax, range,
                                 resolved.entry, resolved.symbol, resolved.name, std::move(syntaxProblem),
                                 std::move(rangeProblem)}});
    }
    return built;
}

const BuiltSystem& Built(SystemType system)
{
    static const BuiltSystem systems[] = {Build(SystemType::None),         Build(SystemType::Free),
                                          Build(SystemType::Damped),       Build(SystemType::Driven),
                                          Build(SystemType::DrivenDamped), Build(SystemType::DynamicDamper)};
    const auto index = static_cast<std::size_t>(system);
    return index < std::size(systems) ? systems[index] : systems[0];
}

} // namespace

std::span<const CheckEntry> CheckOrder(SystemType system) { return Built(system).checks; }

const FieldRule* FieldRuleOf(SystemType system, double Parameters::*member)
{
    for (const CheckEntry& e : CheckOrder(system))
        if (!e.zeroCheck && e.field.member == member)
            return &e.field;
    return nullptr;
}

std::vector<FieldRule> FormFields(SystemType system)
{
    std::vector<FieldRule> fields;
    for (const CheckEntry& e : CheckOrder(system))
        if (!e.zeroCheck)
            fields.push_back(e.field);
    return fields;
}

const FieldRule* DriveFrequencyRule(SystemType system) { return FieldRuleOf(system, &Parameters::driveFrequency); }

double FieldValue(std::string_view field)
{
    // atof's prefix conversion, without its dependence on the C locale (a
    // Russian locale would read "0.5" as 0). The first comma is the decimal
    // separator; a second one ends the number as a second point would.
    std::string text(field);
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    const char* first = text.data();
    if (!text.empty() && text.front() == '+')
        ++first;
    double value = 0.0;
    if (std::from_chars(first, text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    // from_chars leaves the value alone when it is out of range. The classic
    // stream tells the two cases apart: an overflow saturates to the largest
    // double (atof gives HUGE_VAL), an underflow comes back as 0.
    std::istringstream in{std::string(first)};
    in.imbue(std::locale::classic());
    in >> value;
    if (std::fabs(value) == std::numeric_limits<double>::max())
        return std::copysign(HUGE_VAL, value);
    return value;
}

ValidationResult ValidateFieldTexts(SystemType system, const FieldTexts& textOf)
{
    for (const CheckEntry& e : CheckOrder(system)) {
        if (e.zeroCheck) {
            if (FieldValue(textOf(e.position)) == 0.0 && FieldValue(textOf(e.velocity)) == 0.0)
                return {false, kZeroStateMessage, MessageIcon::Warning, nullptr,
                        Message{kParameterTextContext, kZeroStateMessage, {}}};
            continue;
        }
        const std::string text = textOf(e.field.member);
        if (!IsValidNumber(text))
            return {false, e.field.syntaxMessage, MessageIcon::Error, e.field.member, e.field.syntaxProblem};
        const double value = FieldValue(text);
        // Written so that NaN (cannot come from a valid text) would fail too.
        if (!(value >= e.field.minimum && value <= e.field.maximum))
            return {false, e.field.rangeMessage, MessageIcon::Warning, e.field.member, e.field.rangeProblem};
    }
    return {};
}

ValidationResult ValidateAndStore(SystemType system, const FieldTexts& textOf,
                                  Parameters& parameters)
{
    ValidationResult result = ValidateFieldTexts(system, textOf);
    if (!result.ok)
        return result;
    for (const FieldRule& f : FormFields(system))
        parameters.*f.member = FieldValue(textOf(f.member));
    return result;
}

} // namespace resotron
