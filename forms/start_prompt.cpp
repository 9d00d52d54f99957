#include "start_prompt.h"

#include "dialog_builder.h"

StartPrompt::StartPrompt(ViewList* viewList, QWidget* parent) : FormView(viewList, parent)
{
    Canvas()->setFont(DialogFont());
    SetFormSize(BuildDialog(Canvas(), StartPromptTemplate()).size);
}
