#pragma once

#include "system_type.h"

class CDocument;
class CView;
class QWidget;
class RunController;

// The form of a system: the start prompt `StartPrompt` for SystemType::None,
// a `ParameterForm` for each of the five systems, null for any other value.
// The view appends itself to the document's view list; a parameter form must
// not outlive the controller.
CView* CreateParameterForm(SystemType system, RunController& controller, CDocument* document, QWidget* parent);
