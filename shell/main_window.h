#pragma once

#include <QMainWindow>
#include <QPointer>

#include <optional>

#include "core/variant.h"
#include "session/run_controller.h"
#include "shell/help_window.h"
#include "shell/interface_style.h"
#include "translations/interface_language.h"

class QDockWidget;
class QSettings;
class QToolBar;
class QToolButton;

namespace resotron {

class Actions;
class AnswersPanel;
class FileCommands;
class SweepCommands;
class ParameterForm;
class ResultsPanel;
class SceneView;
class PaneColumns;
class DockPlacement;
class TimeBar;

// The program's only top-level window: the fixed title, the menu bar, the
// main and style toolbars, the time scrubber, the status bar, the panes in
// two columns and the results (docked, or tabbed with the form when narrow), laid out with the commands of `actions`,
// which it connects to the run controller.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `store` keeps the recent files; it and `actions` must outlive the window.
    MainWindow(RunController& controller, Actions& actions, QSettings& store);
    ~MainWindow() override;

    // Builds the bars and the panes; false when the window cannot be made
    // (the program then ends).
    bool Create();
    // The panes drawn once the window is built, and the commands' states.
    void InitialUpdateFrame();

    // Shows a help page in the program's help window; a message when it
    // cannot be shown.
    void ShowHelp(const QString& page);

    // The system through its command (the form is built anew), then the
    // step, time, diagram and values, in the controller and on the form; a
    // variant open is left. False, with nothing changed, while a playback runs.
    bool ApplyParameterSet(const Parameters& parameters, const RunSettings& settings);

    // A class's variant as ApplyParameterSet takes values, its hidden ones
    // locked and kept out of sight, its questions in «Ответы»; it replaces
    // one open before. False, with nothing changed, while a playback runs.
    bool OpenVariant(const Parameters& parameters, const RunSettings& settings, const VariantSheet& sheet);
    // Back to plain values: the hidden ones go with the run and the sweep,
    // the system's fields show their defaults.
    void LeaveVariant();
    const VariantSheet* Variant() const { return m_variant ? &*m_variant : nullptr; }
    // Shows «Ответы» exactly while a variant is open (a restored layout
    // may have it shown).
    void FollowVariant();

    // The look this window installed last.
    InterfaceStyle Style() const { return m_style; }

    QMenu* createPopupMenu() override;

    // The language of the help pages; the texts follow the translators
    // installed in the application.
    void SetLanguage(InterfaceLanguage language);
    InterfaceLanguage Language() const { return m_language; }
    // The title, in the interface's language.
    static QString WindowTitle();

signals:
    // The window is closing: what it shows is about to go.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool CreateBars();
    void CreateMenus();
    void CreateToolBars();
    void CreatePanels();
    bool CreateClient();
    void ConnectCommands();
    void RefreshCommands();
    void ApplySizeLimits();
    void Retranslate();
    QWidget* BarOf(const QAction* toggle) const;

    // Before a start: the form's texts read through its checks into the
    // controller; false, with the form's message, when one is refused.
    bool TakeFormValues();
    void OnModelStart();
    void OnExperimentStart();
    void OnRecordPoint();
    void OnModelPause();
    void ShowSpeed();
    void OnSystemType(SystemType type);
    void OnDefaults();
    void OnTotalTimeOther();
    void OnHelpContents();
    void OnDriveForce();
    void ShowSamplingWarning();
    void OnStyle(InterfaceStyle style);
    bool TakeParameterSet(const Parameters& parameters, const RunSettings& settings);
    void OnSaveAnswers();
    // The fixed title, and the variant's label after it.
    QString TitleNow() const;

    RunController& m_controller;
    Actions& m_actions;
    QSettings& m_store;
    QPointer<ParameterForm> m_form;
    SceneView* m_scene = nullptr;
    QToolBar* m_menuBarBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_styleBar = nullptr;
    TimeBar* m_timeBar = nullptr;
    QDockWidget* m_resultsDock = nullptr;
    QDockWidget* m_answersDock = nullptr;
    AnswersPanel* m_answers = nullptr;
    std::optional<VariantSheet> m_variant;
    // The variant's values as opened: «Значения по умолчанию» goes back to them.
    Parameters m_variantParameters;
    PaneColumns* m_panes = nullptr;
    DockPlacement* m_resultsPlacement = nullptr;
    DockPlacement* m_answersPlacement = nullptr;
    QPointer<HelpWindow> m_help;
    SweepCommands* m_sweepCommands = nullptr;
    ResultsPanel* m_results = nullptr;
    FileCommands* m_fileCommands = nullptr;
    InterfaceStyle m_style = InterfaceStyle::kStudio2005;
    InterfaceLanguage m_language = InterfaceLanguage::Russian;
    // Every part made and not yet going.
    bool m_built = false;
};

// The smallest client size at which everything in the window shows whole; a
// smaller work area lowers it.
QSize MainWindowMinimumSize();

} // namespace resotron
