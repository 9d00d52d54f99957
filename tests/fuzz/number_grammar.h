#pragma once

#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

// The grammar of a number field written the other way, as a regular
// expression, to check the hand-written recogniser against.
inline bool MatchesNumberGrammar(std::string_view text)
{
    static const std::regex grammar("[+-]?[0-9]+([.,][0-9]*)?([eE][+-]?[0-9]+)?");
    return std::regex_match(text.begin(), text.end(), grammar);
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
