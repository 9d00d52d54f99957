#pragma once

#include <QMainWindow>
#include <QPointer>

#include "command.h"
#include "command_router.h"
#include "view.h"

// The top-level window: owns the command router and the active view, and
// routes commands active view → frame → application.
class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CFrameWnd(QWidget* parent = nullptr);

    CView* GetActiveView() const { return m_activeView; }
    // With notify, the old and the new view hear OnActivateView.
    void SetActiveView(CView* view, bool notify = true);

    void SetApplicationTarget(CCmdTarget* app) { m_app = app; }
    CommandRouter* Router() const { return m_router; }

private:
    // A destroyed view drops out of the chain by itself.
    QPointer<CView> m_activeView;
    CCmdTarget* m_app = nullptr;
    CommandRouter* m_router;
};

// The frame that holds a view, or null.
CFrameWnd* GetParentFrame(const QWidget* widget);
