#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace resotron {

// What a measured column's header says of it: Capstone's
// "Angle, Ch 1+2 (rad) Run #3" is the quantity "Angle, Ch 1+2", the unit
// "rad" and run 3.
struct ColumnName {
    std::string quantity;
    std::string unit;
    int run = 0; // 0 where the header names no run
};
ColumnName ReadColumnName(std::string_view header);

// A time column by its quantity's name, whatever the logger's language:
// Time, Zeit, Время or t.
bool NamesTime(const ColumnName& name);

// The factor taking a frequency or an angle in the column's unit into rad/s
// or rad: 2π for Hz (Гц), π/180 for degrees, 1 for anything else.
double RadianFactor(const ColumnName& name);

// For every column, the time column its samples were taken at: the time
// column of its own run, else the nearest time column to its left; -1 for a
// time column itself and for a column with no time before it.
std::vector<int> PairWithTimes(const std::vector<ColumnName>& names, const std::vector<bool>& isTime);

} // namespace resotron
