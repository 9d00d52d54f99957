#include "command_router.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

CommandRouter::CommandRouter(Chain chain, QObject* parent) : QObject(parent), m_chain(std::move(chain))
{
    // Toolbar buttons have no moment like a menu's opening, so their marks and
    // availability are refreshed a few times a second as well.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(100);
    connect(m_idleTimer, &QTimer::timeout, this, &CommandRouter::UpdateAll);
    m_idleTimer->start();
}

QAction* CommandRouter::Action(int id)
{
    auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions[id] = action;
    return action;
}

bool CommandRouter::HasAction(int id) const { return m_actions.count(id) != 0; }

CCmdUI CommandRouter::QueryState(int id) const
{
    CCmdUI ui(id);
    RouteUpdate(ui);
    return ui;
}

void CommandRouter::RouteUpdate(CCmdUI& ui) const
{
    bool handled = false;
    for (CCmdTarget* target : m_chain()) {
        if (!target)
            continue;
        if (target->OnUpdateCmdUI(ui))
            return;
        handled = handled || target->HasCommand(ui.m_nID);
    }
    // A command that nobody handles is shown unavailable.
    if (!handled)
        ui.Enable(false);
}

void CommandRouter::Update(int id, QAction* action) const
{
    // The handlers act on the action itself, so a mark they leave alone stays.
    CCmdUI ui(id, action);
    RouteUpdate(ui);
}

bool CommandRouter::Execute(int id)
{
    if (!QueryState(id).m_enabled) {
        UpdateAll();
        return false;
    }
    bool handled = false;
    for (CCmdTarget* target : m_chain()) {
        if (target && target->OnCmdMsg(id)) {
            handled = true;
            break;
        }
    }
    UpdateAll();
    return handled;
}

void CommandRouter::UpdateAll()
{
    for (const auto& [id, action] : m_actions)
        Update(id, action);
}

void CommandRouter::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::UpdateAll);
}
