/*
 * Splits fuzz bytes at each newline into strings, dropping the newlines themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An input cut into texts at each newline.
inline std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size)
{
    // Starts with one empty line, so empty input gives one empty string and a final newline adds
    // an empty last one.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}
