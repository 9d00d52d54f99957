#include "form_factory.h"

#include "note.h"
#include "type1_form.h"
#include "type2_form.h"
#include "type3_form.h"
#include "type4_form.h"
#include "type5_form.h"

CView* CreateParameterForm(int systemType, CDocument* document, QWidget* parent)
{
    switch (systemType) {
    case 0: return new Note(document, parent);
    case 1: return new CType1(document, parent);
    case 2: return new CType2(document, parent);
    case 3: return new CType3(document, parent);
    case 4: return new CType4(document, parent);
    case 5: return new CType5(document, parent);
    default: return nullptr;
    }
}
