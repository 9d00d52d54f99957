#pragma once

#include <QPointer>

#include "frame_window.h"
#include "help_window.h"
#include "interface_style.h"
#include "run_controller.h"

class View;
class FileCommands;
class SweepCommands;
class ViewList;
class ParameterForm;
class ResultsPanel;
class SceneView;
class GridSplitter;
class PromptPane;
class TimeBar;
class QDockWidget;
class QMenu;
class QMenuBar;
class QSettings;
class QToolBar;
class QToolButton;

// The program's only top-level window: the fixed title, the menu bar, the
// main and style toolbars, the time scrubber, the status bar, the 2 × 2
// panes, the results dock, the interface styles, the keys, and the commands
// that drive the run controller.
class MainWindow : public FrameWindow {
    Q_OBJECT
public:
    // `settings` keeps what the program remembers between starts; it must
    // outlive the window.
    MainWindow(RunController& controller, ViewList* viewList, QSettings& settings);
    ~MainWindow() override;

    // Builds the bars and the panes; false when the window cannot be made
    // (the program then ends).
    bool Create();
    // Every view's initial update, in the order of the view list.
    void InitialUpdateFrame();

    ViewList* Views() const { return m_viewList; }
    RunController& Controller() const { return m_controller; }
    // The parameter form of the chosen system; null before a system is chosen.
    ParameterForm* Form() const;
    SceneView* Scene() const { return m_scene; }
    GridSplitter* Splitter() const { return m_splitter; }
    QToolBar* MenuBarBar() const { return m_menuBarBar; }
    QMenuBar* MainMenu() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QToolBar* StyleBar() const { return m_styleBar; }
    QToolButton* TotalTimeButton() const { return m_totalTimeButton; }
    QMenu* TotalTimeMenu() const { return m_totalTimeMenu; }
    QToolButton* SpeedButton() const { return m_speedButton; }
    TimeBar* Scrubber() const { return m_timeBar; }
    PromptPane* Prompt() const { return m_prompt; }
    // The dock «Результаты» with the results panel.
    QDockWidget* ResultsDock() const { return m_resultsDock; }
    HelpWindow* Help() const { return m_help; }
    SweepCommands* Sweeps() const { return m_sweepCommands; }
    FileCommands* Files() const { return m_fileCommands; }
    // The look this window installed last.
    InterfaceStyle Style() const { return m_style; }

    // Shows a help page in the program's help window; a message when it
    // cannot be shown.
    void ShowHelp(const QString& page);

    // The system through its command (the form is built anew), then the
    // step, time, diagram and values, in the controller and on the form.
    // False, with nothing changed, while a playback runs.
    bool ApplyParameterSet(const Parameters& parameters, const RunSettings& settings);
    // What the last close remembered: the style, the system with its values
    // and settings, the playback speed, the bars and the window's place.
    // False when no place of the window was remembered.
    bool RestoreSettings();

    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool CreateBars();
    bool CreatePlaybackControls();
    bool CreateClient();
    void ApplySizeLimits();
    QWidget* BarOf(int id) const;
    void SaveSettings();

    void MapFrameCommands();
    void MapRunCommands();
    void OnModelStart();
    void OnModelPause();
    void ShowSpeed();
    void OnSystemType(int id);
    void OnUpdateSystemType(CommandState& ui);
    void OnDiagram(int id);
    void OnUpdateDiagram(CommandState& ui);
    void OnTotalTime(int id);
    void OnUpdateTotalTime(CommandState& ui);
    void OnHelpContents();
    void OnDriveForce();
    void OnUpdateDriveForce(CommandState& ui);
    void ShowSamplingWarning();
    void OnStyle(int id);
    void OnUpdateStyle(CommandState& ui);
    void OnBarToggle(int id);
    void OnUpdateBarToggle(CommandState& ui);

    RunController& m_controller;
    ViewList* m_viewList;
    QSettings& m_settings;
    QPointer<ParameterForm> m_form;
    SceneView* m_scene = nullptr;
    QToolBar* m_menuBarBar = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_styleBar = nullptr;
    QToolButton* m_totalTimeButton = nullptr;
    QMenu* m_totalTimeMenu = nullptr;
    QToolButton* m_speedButton = nullptr;
    TimeBar* m_timeBar = nullptr;
    PromptPane* m_prompt = nullptr;
    QDockWidget* m_resultsDock = nullptr;
    GridSplitter* m_splitter = nullptr;
    QPointer<HelpWindow> m_help;
    SweepCommands* m_sweepCommands = nullptr;
    ResultsPanel* m_results = nullptr;
    FileCommands* m_fileCommands = nullptr;
    InterfaceStyle m_style = InterfaceStyle::kStudio2005;
};

// The window's fixed title.
QString MainWindowTitle();
// The ideal size of the form pane for a form: 360 × 350, or more where the
// form needs it.
QSize FormPaneSize(const View* form);
// The smallest client size at which everything in the window shows whole; a
// smaller work area lowers it.
QSize MainWindowMinimumSize();
