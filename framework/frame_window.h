#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "command_target.h"
#include "command_router.h"
#include "view.h"

// The top-level window: owns the command router and the active view, and
// routes commands active view → command groups → frame → application.
class FrameWindow : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);

    View* GetActiveView() const { return m_activeView; }
    // With notify, the old and the new view hear OnActivateView.
    void SetActiveView(View* view, bool notify = true);

    void SetApplicationTarget(CommandTarget* app) { m_app = app; }
    // A group of commands of its own, asked after the active view and before
    // the window; it must outlive the window's use of the router.
    void AddCommandTarget(CommandTarget* target) { m_targets.push_back(target); }
    CommandRouter* Router() const { return m_router; }

private:
    // A destroyed view drops out of the chain by itself.
    QPointer<View> m_activeView;
    CommandTarget* m_app = nullptr;
    std::vector<CommandTarget*> m_targets;
    CommandRouter* m_router;
};

// The frame that holds a view, or null.
FrameWindow* GetParentFrame(const QWidget* widget);
