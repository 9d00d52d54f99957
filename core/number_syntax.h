#pragma once

#include <string_view>

// Optional sign, at least one digit, optional point with digits, optional
// exponent (e/E, optional sign, at least one digit). Nothing else: no blanks,
// no comma, no leading point, no empty text.
bool IsValidNumber(std::string_view text);
