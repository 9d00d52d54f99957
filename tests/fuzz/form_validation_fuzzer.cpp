// Random texts in every field of one of the five forms: either exactly the
// first failing check's message and nothing stored, or every value stored.
// The first line picks the system; each further line is one field's text in
// the order of checks, missing ones keep the program's default.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/number_grammar.h"

using namespace resotron;

namespace {

// The texts by the file key of the parameter each field holds.
class FieldTextMap {
public:
    std::string& operator[](double Parameters::*m) { return m_texts[FindParameter(m)->fileKey]; }
    const std::string& at(double Parameters::*m) const { return m_texts.at(FindParameter(m)->fileKey); }

private:
    std::map<std::string, std::string> m_texts;
};

bool SameBits(const Parameters& a, const Parameters& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string DefaultText(const FieldRule& field)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", Parameters{}.*field.member);
    return text;
}

// The first check that fails, found from the grammar and the ranges alone;
// null when all pass.
const CheckEntry* FirstFailure(SystemType system, const FieldTextMap& texts)
{
    for (const CheckEntry& entry : CheckOrder(system)) {
        if (entry.zeroCheck) {
            if (ReferenceValue(texts.at(entry.position)) == 0.0 && ReferenceValue(texts.at(entry.velocity)) == 0.0)
                return &entry;
            continue;
        }
        const std::string& text = texts.at(entry.field.member);
        if (!MatchesNumberGrammar(text))
            return &entry;
        const double value = ReferenceValue(text);
        if (!(value >= entry.field.minimum && value <= entry.field.maximum))
            return &entry;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = SplitLines(data, size);
    const SystemType system = Systems()[static_cast<unsigned char>(lines[0].empty() ? 0 : lines[0][0]) % Systems().size()].type;

    FieldTextMap texts;
    std::size_t next = 1;
    for (const FieldRule& field : FormFields(system))
        texts[field.member] = next < lines.size() ? lines[next++] : DefaultText(field);
    const auto textOf = [&texts](double Parameters::*member) { return texts.at(member); };

    // Values no form field can hold, so that a partial store shows.
    constexpr double kNoField = -1e300;
    Parameters stored{kNoField, kNoField, kNoField, kNoField, kNoField, kNoField,
                      kNoField, kNoField, kNoField, kNoField, kNoField, kNoField};
    const Parameters before = stored;
    const ValidationResult result = ValidateAndStore(system, textOf, stored);
    const ValidationResult checkedOnly = ValidateFieldTexts(system, textOf);
    Require(result.ok == checkedOnly.ok && result.message == checkedOnly.message &&
                result.member == checkedOnly.member,
            "checking alone reports what checking and storing reports");

    const CheckEntry* failure = FirstFailure(system, texts);
    Require(result.ok == (failure == nullptr), "accepted exactly when every check passes");
    if (!result.ok) {
        Require(SameBits(stored, before), "a refused form stores nothing");
        Require(result.icon != MessageIcon::None, "a refusal has its icon");
        if (failure->zeroCheck) {
            Require(result.member == nullptr && result.message == kZeroStateMessage, "the zero check's message");
        } else {
            const FieldRule& field = failure->field;
            const bool syntax = !MatchesNumberGrammar(texts.at(field.member));
            Require(result.member == field.member, "the first failing field is named");
            Require(result.message == (syntax ? field.syntaxMessage : field.rangeMessage),
                    "the field's own message, and only it");
        }
        return 0;
    }
    Require(result.message.empty(), "an accepted form has no message");
    Parameters expected = before;
    for (const FieldRule& field : FormFields(system)) {
        const double value = ReferenceValue(texts.at(field.member));
        Require(std::isfinite(value), "an accepted value is finite");
        expected.*field.member = value;
    }
    Require(SameBits(stored, expected), "an accepted form stores every field and nothing else");
    return 0;
}
