#pragma once

#include <QWidget>

#include "command.h"

class CDocument;

// A pane of the window: a command target in the routing chain while it is the
// active view, listed in the document in the order of creation.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    // Appends itself to the document's view list; leaves it when destroyed.
    explicit CView(CDocument* document, QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_document; }
    void DetachDocument() { m_document = nullptr; }

    // Once the window is built. Default: schedule a repaint.
    virtual void OnInitialUpdate();
    // Called by the frame when the active view changes.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

private:
    CDocument* m_document;
};
