#pragma once

#include <regex.h>

#include <cstdlib>
#include <string>
#include <string_view>

// The grammar of a number field written the other way, as a POSIX extended
// regular expression, to check the hand-written recogniser against.
inline bool MatchesNumberGrammar(std::string_view text)
{
    // The expression sees a C string: a NUL, outside the grammar anyway,
    // would end it early.
    if (text.find('\0') != std::string_view::npos)
        return false;
    regex_t grammar;
    if (regcomp(&grammar, "^[+-]?[0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?$", REG_EXTENDED | REG_NOSUB) != 0)
        std::abort();
    const std::string copy(text);
    const bool matches = regexec(&grammar, copy.c_str(), 0, nullptr, 0) == 0;
    regfree(&grammar);
    return matches;
}

// The value the C library reads from the text with the comma as a point.
inline double ReferenceValue(std::string_view text)
{
    std::string copy(text);
    for (char& c : copy)
        if (c == ',')
            c = '.';
    return std::strtod(copy.c_str(), nullptr);
}
