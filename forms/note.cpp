/*
 * Builds the note's dialog on the canvas in the dialog font and sizes the form to fit it.
 */
#include "note.h"

#include "dialog_builder.h"

Note::Note(CDocument* document, QWidget* parent) : CFormView(document, parent)
{
    Canvas()->setFont(DialogFont());
    SetFormSize(BuildDialog(Canvas(), NoteTemplate()).size);
}
