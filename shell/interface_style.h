#pragma once

namespace resotron {

// The four looks of the interface. One is installed for the whole
// application at any time; installing another replaces it.
enum class InterfaceStyle {
    kStudio2005,
    kOffice2003,
    kOfficeXP,
    kOffice2000,
};

// Installs the look (widget style, palette and style sheet) even when it is
// the current one; the window keeps track of which one it installed.
void InstallInterfaceStyle(InterfaceStyle style);

} // namespace resotron
