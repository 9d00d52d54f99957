#pragma once

#include <span>

#include "menus.h"

class CommandRouter;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// Gives the router's action of a command its menu text, status prompt,
// tooltip, image and toolbar label from the resources.
void DescribeCommand(CommandRouter& router, int id, const char* menuText);

// Builds the popups of a menu resource into a menu bar or a menu, binding
// every item to its command's action. The router refreshes each popup before
// it opens.
void BuildMenuBar(CommandRouter& router, QMenuBar* bar, std::span<const MenuEntry> resource);
QMenu* BuildPopup(CommandRouter& router, std::span<const MenuEntry> resource, QWidget* parent);

// Appends the action's keys to its tooltip, as the menus show them beside
// its text: "Пауза (Пробел)".
void ShowKeysInTooltip(QAction* action);

// Adds the buttons of a toolbar resource; 0 gives a separator.
void BuildToolbar(CommandRouter& router, QToolBar* bar, std::span<const int> resource);
