#pragma once

// The main window's parts as a test reaches them: widgets by their object
// names, commands through the window's actions.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "forms/parameter_form.h"
#include "forms/results_panel.h"
#include "gl/scene_view.h"
#include "shell/actions.h"
#include "shell/file_commands.h"
#include "shell/pane_columns.h"
#include "shell/help_window.h"
#include "shell/prompt_pane.h"
#include "shell/sweep_commands.h"
#include "shell/time_bar.h"

namespace resotron {

template <typename T>
T* PartOf(const QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The chosen system's form; null before one is chosen.
inline ParameterForm* FormOf(const QWidget* w) { return PartOf<ParameterForm>(w, "parameterForm"); }
inline SceneView* SceneOf(const QWidget* w) { return w->findChild<SceneView*>(); }
inline PaneColumns* SplitterOf(const QWidget* w) { return PartOf<PaneColumns>(w, "panes"); }
// The bar that holds the menu bar.
inline QToolBar* MenuBarBarOf(const QWidget* w) { return PartOf<QToolBar>(w, "menuBar"); }
inline QMenuBar* MainMenuOf(const QWidget* w) { return PartOf<QMenuBar>(w, "mainMenu"); }
inline QToolBar* ToolBarOf(const QWidget* w) { return PartOf<QToolBar>(w, "toolBar"); }
inline QToolBar* StyleBarOf(const QWidget* w) { return PartOf<QToolBar>(w, "styleBar"); }
inline QToolButton* TotalTimeButtonOf(const QWidget* w) { return PartOf<QToolButton>(w, "totalTimeButton"); }
inline QMenu* TotalTimeMenuOf(const QWidget* w) { return TotalTimeButtonOf(w)->menu(); }
inline QToolButton* SpeedButtonOf(const QWidget* w) { return PartOf<QToolButton>(w, "speedButton"); }
inline TimeBar* ScrubberOf(const QWidget* w) { return PartOf<TimeBar>(w, "timeBar"); }
inline PromptPane* PromptOf(const QWidget* w) { return PartOf<PromptPane>(w, "prompt"); }
inline QDockWidget* ResultsDockOf(const QWidget* w) { return PartOf<QDockWidget>(w, "resultsDock"); }
// In its dock or, in a narrow window, in a tab beside the scene.
inline ResultsPanel* ResultsOf(const QWidget* w) { return w->findChild<ResultsPanel*>(); }
inline QTabWidget* SceneTabsOf(const QWidget* w) { return PartOf<QTabWidget>(w, "sceneTabs"); }
// Null until help was asked for.
inline HelpWindow* HelpOf(const QWidget* w) { return w->findChild<HelpWindow*>(); }
inline FileCommands* FilesOf(const QWidget* w) { return PartOf<FileCommands>(w, "fileCommands"); }
inline QProgressBar* SweepProgressOf(const QWidget* w) { return PartOf<QProgressBar>(w, "sweepProgress"); }
inline QPushButton* SweepCancelOf(const QWidget* w) { return PartOf<QPushButton>(w, "sweepCancel"); }

// A command as the student gives it: only when it is available now; false
// when it is not.
inline bool Trigger(QAction* action)
{
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// The action of a preset total time, or «Другое...».
inline QAction* TotalTimeAction(const Actions& actions, double seconds)
{
    for (QAction* action : actions.totalTime)
        if (action->data().toDouble() == seconds)
            return action;
    return actions.totalTimeOther;
}

} // namespace resotron
