#pragma once

class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace resotron {

class Actions;

// The menus and bars of the main window, made of its actions.

// «Файл», «Тип системы», «Шаг интегрирования», «Время расчета», «Диаграммы»,
// «Старт/Стоп», «Настройки» (with «Язык / Language»), «Справка».
void FillMainMenu(QMenuBar* bar, const Actions& actions);
// Nineteen buttons in six groups: systems, steps, the total time, diagrams
// with the sweep, the run with its speed, help.
void FillMainToolBar(QToolBar* bar, const Actions& actions);
// The four interface styles, each named beside its image.
void FillStyleBar(QToolBar* bar, const Actions& actions);
// The drop-downs of the total-time and the speed buttons.
QMenu* NewTotalTimeMenu(const Actions& actions, QWidget* parent);
QMenu* NewSpeedMenu(const Actions& actions, QWidget* parent);
// The titles of every menu above under `root` in the interface's language.
void RetranslateMenus(const QWidget* root);

} // namespace resotron
