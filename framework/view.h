#pragma once

#include <QWidget>

#include "command.h"

class CDocument;
class QPainter;

// A pane of the document: told of model changes through OnUpdate.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    // Appends itself to the document's view list; leaves it when destroyed.
    explicit CView(CDocument* document, QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_document; }
    void DetachDocument() { m_document = nullptr; }

    virtual void OnInitialUpdate();
    // Default: schedule a repaint (from any thread).
    virtual void OnUpdate(CView* sender, int hint, void* hintObject);
    virtual void OnDraw(QPainter* painter);
    // Called by the frame when the active view changes.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CDocument* m_document;
};
