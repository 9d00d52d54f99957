#pragma once

#include <span>

// The preset total times: command, seconds and menu text. Both total-time
// menus and the frame's handlers read this one table.
struct TotalTimePreset {
    int id;
    double seconds;
    const char* text; // UTF-8
};

std::span<const TotalTimePreset> TotalTimePresets();
