// Random and mutated variant files: one message and nothing taken, or a set
// the form accepts with a variant whose hidden values are on its form, and
// that writes and reads back the same.
#include <QByteArray>
#include <cmath>
#include <cstdint>

#include "core/parameter_table.h"
#include "files/variant_file.h"
#include "tests/fuzz/fuzz_check.h"

using namespace resotron;

// Decodes over a default set: a refusal gives neither set nor variant and one short message; a
// load must pass the form, and a variant must keep its hidden fields on the form, its questions
// and attempts in range, and survive an encode and decode.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParameterSet current;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const VariantFileLoad load = DecodeVariantFile(bytes, current);
    if (!load.set) {
        Require(!load.variant, "a refused file gives no variant");
        Require(!load.message.isEmpty(), "a refused file has its message");
        Require(!load.message.contains(QLatin1Char('\n')) && load.message.size() < 300, "one message, one short line");
        return 0;
    }
    Require(load.message.isEmpty(), "a loaded file has no message");
    const SystemType system = load.set->settings.system;
    // Each value is printed with %.17g, enough digits to give back the same double, so the form
    // judges the stored values themselves.
    const ValidationResult checked = ValidateFieldTexts(system, [&](double Parameters::*member) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", load.set->parameters.*member);
        return std::string(text);
    });
    Require(checked.ok, "every value of a loaded variant passes the form");
    // A file may load a set with no variant; then only the values are checked.
    if (!load.variant)
        return 0;
    const VariantSheet& sheet = *load.variant;
    // Each hidden entry's member must have a field rule for this system.
    for (const ParameterEntry* entry : sheet.hidden)
        Require(FieldRuleOf(system, entry->member) != nullptr, "a hidden value is on the system's form");
    Require(!sheet.questions.empty(), "a variant asks something");
    for (const Question& question : sheet.questions) {
        const ResultKey* key = ResultKeyByName(question.key);
        // The question's key name must resolve to a known result key that this system has.
        Require(key && HasResultKey(*key, system), "each question is a quantity of the system");
        Require(std::isfinite(question.expected), "each expected answer is a number");
        Require(question.tolerancePercent > 0 && question.tolerancePercent <= kMaxTolerancePercent,
                "each tolerance is in range");
    }
    Require(sheet.attempts >= 0 && sheet.attempts <= kMaxAttempts, "the attempts are in range");

    // Writes the loaded set and sheet out and decodes them over the same default set.
    const VariantFileLoad again = DecodeVariantFile(EncodeVariantFile(*load.set, sheet, "fuzz"), current);
    Require(again.set && again.variant, "a loaded variant writes and reads back");
    Require(again.set->parameters == load.set->parameters && again.set->settings == load.set->settings,
            "the values read back the same");
    Require(again.variant->label == sheet.label && again.variant->hidden == sheet.hidden &&
                again.variant->attempts == sheet.attempts && again.variant->questions.size() == sheet.questions.size(),
            "the sheet reads back the same");
    // Expected answers are compared with ==, so each must come back exactly; NaN was already ruled
    // out by the isfinite check above.
    for (std::size_t i = 0; i < sheet.questions.size(); ++i)
        Require(again.variant->questions[i].key == sheet.questions[i].key &&
                    again.variant->questions[i].expected == sheet.questions[i].expected &&
                    again.variant->questions[i].tolerancePercent == sheet.questions[i].tolerancePercent,
                "each question reads back the same");
    return 0;
}
