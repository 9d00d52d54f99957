#pragma once

namespace resotron {

// Registers the built-in resources (images, help pages); call once before
// any of them is used.
void InitResources();

// Resource paths of the program icon and the help contents page.
inline constexpr const char* kProgramIconPath = ":/images/resotron.svg";
inline constexpr const char* kHelpContentsPath = ":/help/index.html";

} // namespace resotron
