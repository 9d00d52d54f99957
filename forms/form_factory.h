#pragma once

#include "system_type.h"

class FormPane;
class QWidget;
class RunController;

// The form of a system: the start prompt `StartPrompt` for SystemType::None,
// a `ParameterForm` for each of the five systems, null for any other value.
// A parameter form must not outlive the controller.
FormPane* CreateParameterForm(SystemType system, RunController& controller, QWidget* parent);
