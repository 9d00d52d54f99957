#include "form_factory.h"

#include "system_table.h"
#include "parameter_form.h"
#include "start_prompt.h"

FormPane* CreateParameterForm(SystemType system, RunController& controller, QWidget* parent)
{
    if (system == SystemType::None)
        return new StartPrompt(parent);
    if (Describe(system).type != system)
        return nullptr;
    return new ParameterForm(system, controller, parent);
}
