#pragma once

class CDocument;
class CView;
class QWidget;

// The form of a system type: 0 gives the start prompt `Note`, 1..5 give
// `CType1` .. `CType5`; any other type gives null. The view appends itself to
// the document's view list.
CView* CreateParameterForm(int systemType, CDocument* document, QWidget* parent);
