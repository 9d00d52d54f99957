/*
 * Tests the two number texts. ExactNumber must read back through strtod bit for bit, in the fewest
 * significant digits and never with a comma. ShownNumber rounds for display and puts the caller's
 * decimal sign in place of the point. The test of shortness compares against FewestDigits, a
 * search over printf precisions, and counts digits with SignificantDigits. Fixed tables pin the
 * texts of zeros, infinities, NaN and the display rounding.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/number_format.h"

using namespace resotron;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares representations rather than values, so -0.0 and 0.0 differ here where == would call
// them equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fewest significant digits with which printf's %g reads back as the
// value: the length a shortest text must have.
int FewestDigits(double value)
{
    // Tries 1 to 17 digits; 17 significant digits read back any double, so the final return only
    // bounds the loop. 0.1 already reads back at one digit.
    for (int digits = 1; digits <= 17; ++digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (SameBits(std::strtod(text, nullptr), value))
            return digits;
    }
    return 17;
}

int SignificantDigits(const std::string& text)
{
    // Drops the exponent, keeps only the digits, then strips leading and trailing zeros:
    // "1.2300e+05" gives "12300" and so 3; an all-zero mantissa counts as 1.
    std::string mantissa = text.substr(0, text.find('e'));
    std::string digits;
    for (const char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 1;
    digits = digits.substr(first);
    return static_cast<int>(digits.find_last_not_of('0') + 1);
}

TEST(ExactNumber, ReadsBackBitForBitInTheFewestDigits)
{
    const double values[] = {0.0,     -0.0,        1e-300,  1e300,   0.1 + 0.2, 0.1,         1.0 / 3.0,
                             -1.5,    M_PI,        DBL_MAX, DBL_MIN, 4.9e-324,  -DBL_TRUE_MIN, 123456789012345680.0,
                             1e21,    1e-7,        5e-324,  0.3,     2.0 / 3.0, 9007199254740993.0, -273.15};
    for (const double value : values) {
        const std::string text = ExactNumber(value);
        SCOPED_TRACE(text);
        EXPECT_TRUE(SameBits(std::strtod(text.c_str(), nullptr), value));
        EXPECT_EQ(text.find(','), std::string::npos);
        // Zeros are left out of the digit count; their sign and read-back are covered by the
        // SameBits check above.
        if (value != 0.0)
            EXPECT_EQ(SignificantDigits(text), FewestDigits(value));
    }
}

TEST(ExactNumber, Texts)
{
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.30000000000000004"}, {0.1, "0.1"}, {-0.0, "-0"},   {0.0, "0"},      {1e300, "1e+300"},
        {1e-300, "1e-300"},                 {kInf, "inf"}, {-kInf, "-inf"}, {2.5, "2.5"}, {-6.0, "-6"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ExactNumber(value), text) << text;
    // The sign of a NaN means nothing.
    EXPECT_EQ(ExactNumber(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(ExactNumber(-std::numeric_limits<double>::quiet_NaN()), "nan");
    // Whatever the text, a NaN must still read back as a NaN.
    EXPECT_TRUE(std::isnan(std::strtod(ExactNumber(std::nan("")).c_str(), nullptr)));
    EXPECT_TRUE(SameBits(std::strtod(ExactNumber(-kInf).c_str(), nullptr), -kInf));

    // AppendExactNumber adds to the end of an existing string and keeps what was already there.
    std::string row = "x=";
    AppendExactNumber(row, 0.1 + 0.2);
    EXPECT_EQ(row, "x=0.30000000000000004");
}

TEST(ShownNumber, FourSignificantDigitsAndTwoDecimalsFromOne)
{
    // From 1 up, trailing zeros stay and there are at least two decimals: 399.99 stays whole and
    // 999.999 rounds to 1000.00. Below 1, the text has four significant digits without trailing
    // zeros, so 0.99996 becomes 1. Tiny values, 1e6 and 1.5e7 take exponent form.
    const std::pair<double, const char*> cases[] = {
        {12.3456, "12.35"},   {1.23456, "1.235"},   {399.99, "399.99"},  {-2.0, "-2.000"},  {0.012345, "0.01235"},
        {0.0, "0"},           {-0.0, "-0"},         {2.5e-5, "2.5e-05"}, {1.5e7, "1.5e+07"}, {1e300, "1e+300"},
        {1e-300, "1e-300"},   {0.1 + 0.2, "0.3"},   {100.05, "100.05"},  {5.0, "5.000"},    {123456.789, "123456.79"},
        {0.5, "0.5"},         {-0.25, "-0.25"},     {999.999, "1000.00"}, {1e6, "1e+06"},   {0.99996, "1"},
        {kInf, "inf"},        {-kInf, "-inf"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShownNumber(value, "."), text) << text;
    EXPECT_EQ(ShownNumber(std::nan(""), "."), "nan");
}

TEST(ShownNumber, TheCallersDecimalSign)
{
    // The sign is a whole string, so the two-byte U+066B replaces the point as a unit, and an
    // empty sign removes it: 100.0 shows as 100.00, which reads 10000.
    const struct {
        double value;
        const char* sign;
        const char* text;
    } cases[] = {
        {12.3456, ",", "12,35"},        {-0.012345, ",", "-0,01235"},       {2.5e-5, ",", "2,5e-05"},
        {1.5e7, ",", "1,5e+07"},        {7.0, ",", "7,000"},                {3.0, "\u066B", "3\u066B000"},
        {0.125, "\u066B", "0\u066B125"}, {100.0, "", "10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownNumber(c.value, c.sign), c.text) << c.text;
}

} // namespace
