/*
 * Turns a double into text in two ways, and rounds a double to a number of significant digits. The
 * exact form is the shortest text std::to_chars gives. The shown form picks fixed or general
 * notation and then puts the caller's decimal sign in place of the point. Both spell infinities
 * and NaN through NonFinite. RoundToSignificant writes the value in scientific notation and reads
 * it back.
 */
#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace resotron {

namespace {

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "nan";
    return value < 0.0 ? "-inf" : "inf";
}

} // namespace

void AppendExactNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += NonFinite(value);
        return;
    }
    char buffer[32];
    // to_chars ignores the locale: always a decimal point.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

std::string ExactNumber(double value)
{
    std::string text;
    AppendExactNumber(text, value);
    return text;
}

std::string ShownNumber(double value, std::string_view decimalSign)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    char buffer[48];
    char* end = nullptr;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1.0 && magnitude < 1e6) {
        // The count of integer digits sets the decimals: 1234.5 gives floor(3.09)+1 = 4 and max(2,
        // 0) = 2 decimals, "1234.50"; 1.5 gives 4−1 = 3 decimals, "1.500".
        const int digits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                            std::max(2, kShownDigits - digits))
                  .ptr;
    } else {
        // Below 1 or from a million up, general format with four significant digits chooses
        // between fixed and exponent form itself.
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kShownDigits).ptr;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer) + decimalSign.size());
    // Each point becomes the whole decimalSign, which may take several UTF-8 bytes.
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.')
            text += decimalSign;
        else
            text += *c;
    }
    return text;
}

double RoundToSignificant(double value, int digits)
{
    // Zero, infinities, NaN and a digit count below one come back unchanged.
    if (!std::isfinite(value) || value == 0.0 || digits < 1)
        return value;
    char text[64];
    // A precision of digits−1 in scientific form leaves `digits` significant figures: 0.012345
    // with 3 digits writes "1.23e-02", which reads back as 0.0123.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1).ptr;
    double rounded = value;
    std::from_chars(text, end, rounded);
    return rounded;
}

} // namespace resotron
