#pragma once

#include <string>
#include <string_view>

namespace resotron {

// The two ways the program writes a number.

// For files, CSV and resotron-calc: the shortest text that reads back as the
// same double, with a decimal point whatever the locale ("0.1", "-0",
// "1e+300", "inf"); every NaN is "nan", its sign meaning nothing.
std::string ExactNumber(double value);
// The same appended to `out`, for long files.
void AppendExactNumber(std::string& out, double value);

// For the screen: four significant digits, and at least two decimals from 1
// up to a million, so that times a hundredth apart stay apart ("0.1235",
// "12.35", "1234.50", "1.235e+06"), with `decimalSign` (UTF-8) in place of
// the point. Infinities and NaN as "inf", "-inf", "nan".
std::string ShownNumber(double value, std::string_view decimalSign);

inline constexpr int kShownDigits = 4;

// `value` rounded to `digits` significant digits, as decimal text would
// write it (to_chars rounds correctly on every platform).
double RoundToSignificant(double value, int digits);

} // namespace resotron
