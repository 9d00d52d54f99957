/*
 * Tests IsValidNumber on the whole string. An optional sign comes first, then at least one digit
 * before an optional point or single decimal comma, then an optional exponent that has digits.
 * Surrounding space, a second separator, letters, non-ASCII and control bytes all reject the text.
 */
#include <gtest/gtest.h>

#include "core/number_syntax.h"

using namespace resotron;

TEST(IsValidNumber, AcceptsAndRejects)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"5", true},     {"5.", true},    {"+5", true},    {"-0", true},   {"1e1", true},
        {"1E+2", true},  {"0.0e5", true}, {"-3.25e-4", true},
        {".5", false},   {" 5", false},   {"5 ", false},   {"1e", false},
        {"", false},     {"+", false},    {"1e+", false},  {"1.2.3", false}, {"--1", false},
        {"1e5.", false}, {"abc", false},  {"\t5", false},  {"5f", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidNumber(c.text), c.valid) << '"' << c.text << '"';
}

TEST(IsValidNumber, RejectsCyrillicAndControlBytes)
{
    EXPECT_FALSE(IsValidNumber("5\xd0\xb0"));  // "5а" in UTF-8
    // The string_view keeps the embedded NUL, so the check must look at it rather than stop there
    // as a C string would.
    EXPECT_FALSE(IsValidNumber(std::string_view("5\0", 2)));
    EXPECT_FALSE(IsValidNumber("\x7f"));
}

// A Russian keyboard types a decimal comma; it stands for the point, once.
TEST(IsValidNumber, DecimalCommaIsAPoint)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The comma is valid only where a point could stand, and mixing it with a point fails: "1.2,3"
    // and "1,2.3" are both refused.
    const Case cases[] = {
        {"0,5", true},  {"-1,25", true}, {"5,", true},    {"5,5", true},    {"1,5e-3", true}, {"+0,0", true},
        {",5", false},  {"1,2,3", false}, {"1.2,3", false}, {"1,2.3", false}, {"1e5,", false},  {",", false},
        {"-,5", false}, {"5 ,5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidNumber(c.text), c.valid) << '"' << c.text << '"';
}
