#pragma once

#include <span>

// One line of a menu resource. A popup opens with kPopup (its text is the
// popup's title) and closes with kEnd; items carry their command number.
struct MenuEntry {
    enum Kind { kItem, kSeparator, kPopup, kEnd };
    Kind kind;
    const char* text; // UTF-8; '&' marks the mnemonic
    int id;
};

// Menu 128: the main menu, top-level popups in menu-bar order.
std::span<const MenuEntry> MainMenuResource();
// Menu 144: one popup "Общее время расчета" with the total times.
std::span<const MenuEntry> TotalTimeMenuResource();
// Menu 146: one popup "Скорость" with the playback speeds.
std::span<const MenuEntry> SpeedMenuResource();
