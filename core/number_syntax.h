#pragma once

#include <string_view>

namespace resotron {

// Optional sign, at least one digit, optional decimal separator with
// digits, optional exponent (e/E, optional sign, at least one digit). The
// separator is a point or a comma, as a Russian keyboard types it; there is at
// most one. Nothing else: no blanks, no leading separator, no empty text.
bool IsValidNumber(std::string_view text);

} // namespace resotron
