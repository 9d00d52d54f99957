#include "start_prompt.h"

#include "dialog_builder.h"

StartPrompt::StartPrompt(CDocument* document, QWidget* parent) : CFormView(document, parent)
{
    Canvas()->setFont(DialogFont());
    SetFormSize(BuildDialog(Canvas(), StartPromptTemplate()).size);
}
