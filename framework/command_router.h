#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "command_target.h"

class QAction;
class QMenu;
class QTimer;

// Binds command ids to actions and routes commands and update requests along
// a chain of targets (active view, frame, application). A command reaches the
// first target that maps it, and only when its update left it enabled.
//
// Availability: the first target with an update handler decides; when that
// handler leaves the enabled state alone, or no target has one, the command is
// available exactly when some target handles it. Check and radio marks change
// only through update handlers.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    using Chain = std::function<std::vector<CommandTarget*>()>;

    explicit CommandRouter(Chain chain, QObject* parent = nullptr);

    // The one action of a command id, created on first use.
    QAction* Action(int id);
    bool HasAction(int id) const;
    const std::map<int, QAction*>& Actions() const { return m_actions; }

    // Runs the update of one command without an action (for tests and checks).
    CommandState QueryState(int id) const;

    // Delivers a command if it is available now; runs every update after it.
    bool Execute(int id);

    // Runs the update handlers of every bound action.
    void UpdateAll();
    // Runs UpdateAll once on the next turn of the event loop, however often it
    // is asked; safe to call from any thread.
    void RequestUpdate();

    // Updates the menu's actions right before it opens.
    void WatchMenu(QMenu* menu);

private:
    void RouteUpdate(CommandState& ui) const;
    bool AnyTargetHandles(int id) const;

    Chain m_chain;
    std::map<int, QAction*> m_actions;
    QTimer* m_idleTimer;
    bool m_updatePending = false;
};
