/*
 * One table of preset totals, each pairing its command with its seconds and menu text, in menu
 * order from 5 to 400 seconds. The ids do not rise with the seconds, so look a preset up by id,
 * not by offset.
 */
#include "total_times.h"

#include "resource_ids.h"

namespace {

constexpr TotalTimePreset kPresets[] = {
    {ID_TOTAL_TIME_5, 5, "5 сек"},       {ID_TOTAL_TIME_10, 10, "10 сек"},   {ID_TOTAL_TIME_15, 15, "15 сек"},
    {ID_TOTAL_TIME_20, 20, "20 сек"},    {ID_TOTAL_TIME_50, 50, "50 сек"},   {ID_TOTAL_TIME_75, 75, "75 сек"},
    {ID_TOTAL_TIME_100, 100, "100 сек"}, {ID_TOTAL_TIME_150, 150, "150 сек"}, {ID_TOTAL_TIME_200, 200, "200 сек"},
    {ID_TOTAL_TIME_400, 400, "400 сек"},
};

} // namespace

std::span<const TotalTimePreset> TotalTimePresets() { return kPresets; }
