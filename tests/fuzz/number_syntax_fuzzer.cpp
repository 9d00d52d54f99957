// The number syntax of every field against the grammar as a regular
// expression, and the value read against the C library's.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/number_syntax.h"
#include "core/parameter_table.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_grammar.h"

using namespace resotron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool valid = IsValidNumber(text);
    Require(valid == MatchesNumberGrammar(text), "the recogniser and the grammar agree");
    if (valid) {
        const double value = FieldValue(text);
        const double reference = ReferenceValue(text);
        Require(std::memcmp(&value, &reference, sizeof value) == 0, "a valid text reads as strtod reads it");
    }
    return 0;
}
