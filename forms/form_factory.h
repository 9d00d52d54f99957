#pragma once

#include "system_type.h"

class ViewList;
class View;
class QWidget;
class RunController;

// The form of a system: the start prompt `StartPrompt` for SystemType::None,
// a `ParameterForm` for each of the five systems, null for any other value.
// The view appends itself to the view list; a parameter form must
// not outlive the controller.
View* CreateParameterForm(SystemType system, RunController& controller, ViewList* viewList, QWidget* parent);
