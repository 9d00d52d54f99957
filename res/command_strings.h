#pragma once

#include <string_view>

// The string table of the commands: under each command number the status
// prompt, then after a line break the tooltip. An entry without a line break
// is a prompt with no tooltip. Texts are UTF-8. A tooltip leaves out the
// command's keys: the bars add them from the shortcuts themselves.
std::string_view CommandString(int id);

// The text before the last line break (the whole entry when there is none).
std::string_view CommandPrompt(int id);
// The text after the last line break; empty when the entry has none.
std::string_view CommandTooltip(int id);
