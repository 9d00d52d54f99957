#include "command_router.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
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
    connect(action, &QAction::triggered, this, [this, action, id](bool checked) {
        // Qt flips a checkable action before it reports the trigger; the marks
        // belong to the update handlers, so undo the flip.
        if (action->isCheckable())
            action->setChecked(!checked);
        Execute(id);
    });
    m_actions[id] = action;
    return action;
}

bool CommandRouter::HasAction(int id) const { return m_actions.count(id) != 0; }

CommandState CommandRouter::QueryState(int id) const
{
    CommandState ui(id);
    RouteUpdate(ui);
    return ui;
}

bool CommandRouter::AnyTargetHandles(int id) const
{
    for (CommandTarget* target : m_chain())
        if (target && target->HasCommand(id))
            return true;
    return false;
}

void CommandRouter::RouteUpdate(CommandState& ui) const
{
    for (CommandTarget* target : m_chain()) {
        if (target && target->OnUpdateCmdUI(ui))
            break;
    }
    // A command that nobody handles is shown unavailable.
    if (!ui.m_enableChanged)
        ui.Enable(AnyTargetHandles(ui.m_nID));
}

bool CommandRouter::Execute(int id)
{
    if (!QueryState(id).m_enabled) {
        UpdateAll();
        return false;
    }
    bool handled = false;
    for (CommandTarget* target : m_chain()) {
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
    m_updatePending = false;
    for (const auto& [id, action] : m_actions) {
        // The handlers act on the action itself, so a mark they leave alone stays.
        CommandState ui(id, action);
        RouteUpdate(ui);
    }
}

void CommandRouter::RequestUpdate()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_updatePending)
                return;
            m_updatePending = true;
            QTimer::singleShot(0, this, &CommandRouter::UpdateAll);
        },
        Qt::AutoConnection);
}

void CommandRouter::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::UpdateAll);
}

