#include "form_factory.h"

#include "system_table.h"
#include "parameter_form.h"
#include "start_prompt.h"

View* CreateParameterForm(SystemType system, RunController& controller, ViewList* viewList, QWidget* parent)
{
    if (system == SystemType::None)
        return new StartPrompt(viewList, parent);
    if (Describe(system).type != system)
        return nullptr;
    return new ParameterForm(system, controller, viewList, parent);
}
