#include "form_factory.h"

#include "dialog_template.h"
#include "parameter_form.h"
#include "start_prompt.h"

CView* CreateParameterForm(SystemType system, RunController& controller, CDocument* document, QWidget* parent)
{
    if (system == SystemType::None)
        return new StartPrompt(document, parent);
    if (!ParameterTemplate(system))
        return nullptr;
    return new ParameterForm(system, controller, document, parent);
}
