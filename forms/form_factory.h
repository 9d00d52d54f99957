#pragma once

#include "core/system_type.h"

class QWidget;

namespace resotron {

class FormPane;
class RunController;

// The form of a system: the start prompt `StartPrompt` for SystemType::None,
// a `ParameterForm` for each of the five systems, null for any other value.
// A parameter form must not outlive the controller.
FormPane* CreateParameterForm(SystemType system, RunController& controller, QWidget* parent);

} // namespace resotron
