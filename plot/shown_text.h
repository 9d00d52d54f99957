#pragma once

#include <QString>

namespace resotron {

// A number as every pane and the status bar show it: ShownNumber with the
// interface's decimal sign.
QString ShownText(double value);

// The decimal sign of the interface's numbers.
QString InterfaceDecimalSign();

} // namespace resotron
