#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "command.h"

class QAction;
class QMenu;
class QTimer;

// Binds command ids to actions and routes commands and update requests along
// a chain of targets (active view, frame, application). A command reaches the
// first target that maps it, and only when its update left it enabled.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    using Chain = std::function<std::vector<CCmdTarget*>()>;

    explicit CommandRouter(Chain chain, QObject* parent = nullptr);

    // The one action of a command id, created on first use.
    QAction* Action(int id);
    bool HasAction(int id) const;
    const std::map<int, QAction*>& Actions() const { return m_actions; }

    // Runs the update of one command without an action (for tests and checks).
    CCmdUI QueryState(int id) const;

    // Delivers a command if it is available now; runs every update after it.
    bool Execute(int id);

    // Runs the update handlers of every bound action.
    void UpdateAll();

    // Updates the menu's actions right before it opens.
    void WatchMenu(QMenu* menu);

private:
    void RouteUpdate(CCmdUI& ui) const;
    void Update(int id, QAction* action) const;

    Chain m_chain;
    std::map<int, QAction*> m_actions;
    QTimer* m_idleTimer;
};
