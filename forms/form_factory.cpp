/*
 * Picks the pane for a system: the start prompt for None, a parameter form for a type the system
 * table describes, otherwise null.
 */
#include "forms/form_factory.h"

#include "core/system_table.h"
#include "forms/parameter_form.h"
#include "forms/start_prompt.h"

namespace resotron {

FormPane* CreateParameterForm(SystemType system, RunController& controller, QWidget* parent)
{
    if (system == SystemType::None)
        return new StartPrompt(parent);
    if (Describe(system).type != system)
        return nullptr;
    return new ParameterForm(system, controller, parent);
}

} // namespace resotron
