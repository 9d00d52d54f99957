/*
 * Command handlers and update handlers live in two maps keyed by command id. OnCmdMsg and
 * OnUpdateCmdUI look an id up and report whether a handler ran, which lets a router stop at the
 * first target that answers. Mapping an id again replaces the earlier handler.
 */
#include "command_target.h"

#include <QAction>

CommandState::CommandState(int id, QAction* action) : m_nID(id), m_action(action) {}

void CommandState::Enable(bool on)
{
    m_enabled = on;
    // Marks the enabled state as decided, so the router does not fall back to enabling the command
    // by whether some target handles it.
    m_enableChanged = true;
    if (m_action)
        m_action->setEnabled(on);
}

void CommandState::SetCheck(int check)
{
    m_check = check;
    m_radio = false;
    if (m_action) {
        m_action->setCheckable(true);
        m_action->setChecked(check != 0);
    }
}

void CommandState::SetRadio(bool on)
{
    m_check = on ? 1 : 0;
    m_radio = true;
    if (m_action) {
        m_action->setCheckable(true);
        m_action->setChecked(on);
    }
}

bool CommandTarget::HasCommand(int id) const { return m_commands.count(id) != 0; }

bool CommandTarget::OnCmdMsg(int id)
{
    const auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    it->second(id);
    return true;
}

bool CommandTarget::OnUpdateCmdUI(CommandState& ui)
{
    const auto it = m_updates.find(ui.m_nID);
    if (it == m_updates.end())
        return false;
    it->second(ui);
    return true;
}

void CommandTarget::MapCommand(int id, std::function<void()> handler)
{
    // Wraps the id-less handler so that every entry in the command map has the same signature.
    m_commands[id] = [h = std::move(handler)](int) { h(); };
}

void CommandTarget::MapCommandRange(int first, int last, std::function<void(int)> handler)
{
    // The range is inclusive, and first greater than last maps nothing.
    for (int id = first; id <= last; ++id)
        m_commands[id] = handler;
}

void CommandTarget::MapUpdate(int id, std::function<void(CommandState&)> handler) { m_updates[id] = std::move(handler); }

void CommandTarget::MapUpdateRange(int first, int last, std::function<void(CommandState&)> handler)
{
    for (int id = first; id <= last; ++id)
        m_updates[id] = handler;
}
