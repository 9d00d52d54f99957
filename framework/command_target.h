#pragma once

#include <functional>
#include <map>

class QAction;

// State handed to an update handler: enable, check and radio marks of one
// command, applied to its action when one is bound. A mark the handler does
// not set stays as it was.
class CommandState {
public:
    explicit CommandState(int id, QAction* action = nullptr);

    void Enable(bool on = true);
    void SetCheck(int check = 1);
    void SetRadio(bool on = true);

    int m_nID;
    bool m_enabled = true;
    bool m_enableChanged = false;
    int m_check = 0;
    bool m_radio = false;
    QAction* m_action;
};

// A class that handles numbered commands and their update requests, each
// registered once in its constructor (the message map).
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    bool HasCommand(int id) const;
    // True when a handler took the command.
    bool OnCmdMsg(int id);
    // True when an update handler exists and ran.
    bool OnUpdateCmdUI(CommandState& ui);

protected:
    void MapCommand(int id, std::function<void()> handler);
    void MapCommandRange(int first, int last, std::function<void(int id)> handler);
    void MapUpdate(int id, std::function<void(CommandState&)> handler);
    void MapUpdateRange(int first, int last, std::function<void(CommandState&)> handler);

private:
    std::map<int, std::function<void(int)>> m_commands;
    std::map<int, std::function<void(CommandState&)>> m_updates;
};
