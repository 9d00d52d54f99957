// The window's commands: system types, diagrams, steps, total times, start,
// stop, pause, frame steps and speed, help, the interface styles and the bar
// toggles; and what the window remembers between starts.
#include "main_window.h"

#include <QAction>
#include <QSettings>
#include <QDockWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "form_factory.h"
#include "form_pane.h"
#include "view_list.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "message_box.h"
#include "oscillogram_view.h"
#include "sampling_check.h"
#include "parameter_form.h"
#include "system_table.h"
#include "time_bar.h"
#include "resource_ids.h"
#include "resources.h"
#include "saved_session.h"
#include "total_time_dialog.h"
#include "total_times.h"

namespace {

constexpr int kSystemTypeCommands[] = {ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4,
                                       ID_SYSTEM_TYPE5};
constexpr int kDiagramCommands[] = {ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST};
constexpr int kStyleCommands[] = {ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000};
constexpr int kBarCommands[] = {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR,
                                ID_VIEW_TIMEBAR, ID_VIEW_RESULTS};

struct SpeedCommand {
    int id;
    PlaybackSpeed speed;
};

constexpr SpeedCommand kSpeedCommands[] = {
    {ID_SPEED_QUARTER, PlaybackSpeed::Quarter}, {ID_SPEED_HALF, PlaybackSpeed::Half},
    {ID_SPEED_TIMES1, PlaybackSpeed::Times1},   {ID_SPEED_TIMES2, PlaybackSpeed::Times2},
    {ID_SPEED_TIMES4, PlaybackSpeed::Times4},   {ID_SPEED_REAL_TIME, PlaybackSpeed::RealTime},
};

int CommandOfSpeed(PlaybackSpeed speed)
{
    for (const SpeedCommand& command : kSpeedCommands)
        if (command.speed == speed)
            return command.id;
    return ID_SPEED_TIMES1;
}

SystemType SystemTypeOf(int id)
{
    switch (id) {
    case ID_SYSTEM_TYPE1:
        return SystemType::Free;
    case ID_SYSTEM_TYPE2:
        return SystemType::Damped;
    case ID_SYSTEM_TYPE3:
        return SystemType::Driven;
    case ID_SYSTEM_TYPE4:
        return SystemType::DrivenDamped;
    case ID_SYSTEM_TYPE5:
        return SystemType::DynamicDamper;
    default:
        return SystemType::None;
    }
}

int CommandOfSystem(SystemType type)
{
    for (const int id : kSystemTypeCommands)
        if (SystemTypeOf(id) == type)
            return id;
    return 0;
}

DiagramKind DiagramKindOf(int id)
{
    switch (id) {
    case ID_DIAGRAM_PHASE:
        return DiagramKind::Phase;
    case ID_DIAGRAM_NYQUIST:
        return DiagramKind::Nyquist;
    default:
        return DiagramKind::Amplitude;
    }
}

double StepOfCommand(int id)
{
    switch (id) {
    case ID_STEP_001:
        return 0.01;
    case ID_STEP_01:
        return 0.1;
    default:
        return 0.05;
    }
}

// Seconds of a preset total time; 0 for "Другое...".
double TotalTimeOf(int id)
{
    for (const TotalTimePreset& preset : TotalTimePresets())
        if (preset.id == id)
            return preset.seconds;
    return 0;
}

bool IsPresetTotalTime(double seconds)
{
    for (const TotalTimePreset& preset : TotalTimePresets())
        if (seconds == preset.seconds)
            return true;
    return false;
}

InterfaceStyle StyleOf(int id)
{
    switch (id) {
    case ID_STYLE_OFFICE2003:
        return InterfaceStyle::kOffice2003;
    case ID_STYLE_OFFICEXP:
        return InterfaceStyle::kOfficeXP;
    case ID_STYLE_OFFICE2000:
        return InterfaceStyle::kOffice2000;
    default:
        return InterfaceStyle::kStudio2005;
    }
}

int CommandOfStyle(InterfaceStyle style)
{
    for (const int id : kStyleCommands)
        if (StyleOf(id) == style)
            return id;
    return ID_STYLE_STUDIO2005;
}

} // namespace

QSize FormPaneSize(const View* form)
{
    const auto* formView = qobject_cast<const FormPane*>(form);
    return QSize(360, 350).expandedTo(formView ? formView->FormSize() : QSize());
}

void MainWindow::MapFrameCommands()
{
    for (const int id : kSystemTypeCommands) {
        MapCommand(id, [this, id] { OnSystemType(id); });
        MapUpdate(id, [this](CommandState& ui) { OnUpdateSystemType(ui); });
    }
    for (const int id : kDiagramCommands) {
        MapCommand(id, [this, id] { OnDiagram(id); });
        MapUpdate(id, [this](CommandState& ui) { OnUpdateDiagram(ui); });
    }
    for (const TotalTimePreset& preset : TotalTimePresets()) {
        MapCommand(preset.id, [this, id = preset.id] { OnTotalTime(id); });
        MapUpdate(preset.id, [this](CommandState& ui) { OnUpdateTotalTime(ui); });
    }
    MapCommand(ID_TOTAL_TIME_OTHER, [this] { OnTotalTime(ID_TOTAL_TIME_OTHER); });
    MapUpdate(ID_TOTAL_TIME_OTHER, [this](CommandState& ui) { OnUpdateTotalTime(ui); });
    for (const int id : kStyleCommands) {
        MapCommand(id, [this, id] { OnStyle(id); });
        MapUpdate(id, [this](CommandState& ui) { OnUpdateStyle(ui); });
    }
    for (const int id : kBarCommands) {
        MapCommand(id, [this, id] { OnBarToggle(id); });
        MapUpdate(id, [this](CommandState& ui) { OnUpdateBarToggle(ui); });
    }
    MapCommand(ID_HELP_CONTENTS, [this] { OnHelpContents(); });
    MapCommand(ID_DRIVE_FORCE, [this] { OnDriveForce(); });
    MapUpdate(ID_DRIVE_FORCE, [this](CommandState& ui) { OnUpdateDriveForce(ui); });
}

void MainWindow::MapRunCommands()
{
    MapCommandRange(ID_STEP_001, ID_STEP_01, [this](int id) { m_controller.SetStep(StepOfCommand(id)); });
    MapUpdateRange(ID_STEP_001, ID_STEP_01, [this](CommandState& ui) {
        // During a playback the marks stay as they were.
        if (m_controller.IsPlaying()) {
            ui.Enable(false);
            return;
        }
        ui.Enable(true);
        ui.SetCheck(m_controller.Settings().step == StepOfCommand(ui.m_nID) ? 1 : 0);
    });

    // The drop-down of total times hangs on this button.
    MapCommand(ID_TOTAL_TIME_BUTTON, [] {});
    MapUpdate(ID_TOTAL_TIME_BUTTON, [this](CommandState& ui) { ui.Enable(!m_controller.IsPlaying()); });

    MapCommand(ID_MODEL_START, [this] { OnModelStart(); });
    MapUpdate(ID_MODEL_START, [this](CommandState& ui) { ui.Enable(m_controller.State() == RunState::Idle); });

    MapCommand(ID_MODEL_STOP, [this] { m_controller.Stop(); });
    MapUpdate(ID_MODEL_STOP, [this](CommandState& ui) { ui.Enable(m_controller.IsPlaying()); });

    MapCommand(ID_MODEL_PAUSE, [this] { OnModelPause(); });
    MapUpdate(ID_MODEL_PAUSE, [this](CommandState& ui) {
        ui.Enable(m_controller.IsPlaying());
        ui.SetCheck(m_controller.IsPaused() ? 1 : 0);
    });
    MapCommand(ID_FRAME_BACK, [this] { m_controller.StepFrame(-1); });
    MapUpdate(ID_FRAME_BACK, [this](CommandState& ui) { ui.Enable(m_controller.IsPaused()); });
    MapCommand(ID_FRAME_FORWARD, [this] { m_controller.StepFrame(1); });
    MapUpdate(ID_FRAME_FORWARD, [this](CommandState& ui) { ui.Enable(m_controller.IsPaused()); });

    // The drop-down of speeds hangs on this button.
    MapCommand(ID_SPEED_BUTTON, [] {});
    for (const SpeedCommand& command : kSpeedCommands) {
        MapCommand(command.id, [this, speed = command.speed] { m_controller.SetSpeed(speed); });
        MapUpdate(command.id, [this, speed = command.speed](CommandState& ui) {
            ui.Enable(true);
            ui.SetRadio(m_controller.Speed() == speed);
        });
    }
}

void MainWindow::OnModelPause()
{
    if (m_controller.IsPaused())
        m_controller.Resume();
    else
        m_controller.Pause();
}

void MainWindow::ShowSpeed()
{
    // The button names the speed chosen, as its menu item does.
    m_speedButton->setText(Router()->Action(CommandOfSpeed(m_controller.Speed()))->text());
}

void MainWindow::OnModelStart()
{
    if (!m_form || m_controller.State() != RunState::Idle)
        return;
    // A refused start leaves no run behind: every pane clears.
    const std::optional<Parameters> parameters = m_form->ReadParameters();
    if (!parameters) {
        m_controller.ClearResult();
        return;
    }
    m_controller.SetParameters(*parameters);
    m_controller.Start();
}

void MainWindow::OnSystemType(int id)
{
    const SystemType type = SystemTypeOf(id);
    m_controller.ChooseSystem(type);

    // The old form goes; its ideal size undoes any dragging, and a form
    // taller than the pane gets the height it needs.
    m_splitter->DeletePane(0, 0);
    View* form = CreateParameterForm(type, m_controller, m_viewList, m_splitter);
    m_splitter->SetPane(0, 0, form, FormPaneSize(form));
    m_splitter->RecalcLayout();
    m_form = qobject_cast<ParameterForm*>(form);
    if (m_form) {
        m_form->LoadParameters(m_controller.CurrentParameters());
        // Through the router, so Enter starts only when the command is available.
        connect(m_form, &ParameterForm::startRequested, this, [this] { Router()->Execute(ID_MODEL_START); });
    }
}

void MainWindow::OnUpdateSystemType(CommandState& ui)
{
    ui.SetCheck(m_controller.Settings().system == SystemTypeOf(ui.m_nID) ? 1 : 0);
    ui.Enable(!m_controller.IsPlaying());
}

void MainWindow::OnDiagram(int id) { m_controller.SetDiagram(DiagramKindOf(id)); }

void MainWindow::OnUpdateDiagram(CommandState& ui)
{
    const SystemDescription& system = Describe(m_controller.Settings().system);
    if (system.type != SystemType::None && system.diagrams.empty()) {
        // A free oscillator shows its phase portrait.
        ui.SetCheck(0);
        ui.Enable(false);
        return;
    }
    if (m_controller.State() != RunState::Idle) {
        ui.Enable(false); // the mark stays as it was
        return;
    }
    const DiagramKind kind = DiagramKindOf(ui.m_nID);
    const bool offered = system.Offers(kind);
    ui.SetCheck(offered && kind == m_controller.Settings().diagram ? 1 : 0);
    ui.Enable(offered);
}

void MainWindow::OnTotalTime(int id)
{
    if (id == ID_TOTAL_TIME_OTHER) {
        TotalTimeDialog dialog(m_controller.Settings().totalTime, this);
        if (dialog.exec() == QDialog::Accepted)
            m_controller.SetTotalTime(dialog.Seconds());
        return;
    }
    m_controller.SetTotalTime(TotalTimeOf(id));
}

void MainWindow::OnUpdateTotalTime(CommandState& ui)
{
    // Exact comparison: a preset is marked only at its own value.
    const double seconds = m_controller.Settings().totalTime;
    const bool marked =
        ui.m_nID == ID_TOTAL_TIME_OTHER ? !IsPresetTotalTime(seconds) : seconds == TotalTimeOf(ui.m_nID);
    ui.SetCheck(marked ? 1 : 0);
    ui.Enable(!m_controller.IsPlaying());
}

// The guide opens at the chosen system's page, and at its contents before one.
void MainWindow::OnHelpContents() { ShowHelp(HelpPageOf(m_controller.Settings().system)); }

void MainWindow::OnDriveForce()
{
    if (auto* oscillogram = qobject_cast<OscillogramView*>(m_splitter->Pane(1, 1)))
        oscillogram->SetShowsDriveForce(!oscillogram->ShowsDriveForce());
}

void MainWindow::OnUpdateDriveForce(CommandState& ui)
{
    const auto* oscillogram = qobject_cast<OscillogramView*>(m_splitter ? m_splitter->Pane(1, 1) : nullptr);
    ui.Enable(oscillogram && Describe(m_controller.Settings().system).driven);
    ui.SetCheck(oscillogram && oscillogram->ShowsDriveForce() ? 1 : 0);
}

void MainWindow::ShowSamplingWarning()
{
    // Said where the student looks after a start, as long as the run is shown.
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    const std::string warning =
        run && !run->load.Empty()
            ? SamplingWarning(CheckSampling(run->system, m_controller.RunParameters(), m_controller.Settings().step))
            : std::string();
    if (warning.empty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(QString::fromStdString(warning));
}

void MainWindow::ShowHelp(const QString& page)
{
    if (!m_help)
        m_help = new HelpWindow(this);
    if (!m_help->ShowPage(page))
        ShowMessageBox(this, QStringLiteral("Resotron"), QStringLiteral("Failed to launch help."), QMessageBox::Warning);
}

void MainWindow::OnStyle(int id)
{
    const InterfaceStyle style = StyleOf(id);
    if (m_style == style)
        return;
    // Qt lays the bars out again and repaints every window for the new style.
    InstallInterfaceStyle(style);
    m_style = style;
}

void MainWindow::OnUpdateStyle(CommandState& ui)
{
    ui.Enable(true);
    ui.SetRadio(m_style == StyleOf(ui.m_nID));
}

QWidget* MainWindow::BarOf(int id) const
{
    switch (id) {
    case ID_VIEW_MENUBAR:
        return m_menuBarBar;
    case ID_VIEW_TOOLBAR:
        return m_toolBar;
    case ID_VIEW_STYLEBAR:
        return m_styleBar;
    case ID_VIEW_STATUS_BAR:
        return statusBar();
    case ID_VIEW_TIMEBAR:
        return m_timeBar;
    case ID_VIEW_RESULTS:
        return m_resultsDock;
    default:
        return nullptr;
    }
}

void MainWindow::OnBarToggle(int id)
{
    if (QWidget* bar = BarOf(id))
        bar->setVisible(bar->isHidden());
}

void MainWindow::OnUpdateBarToggle(CommandState& ui)
{
    const QWidget* bar = BarOf(ui.m_nID);
    ui.Enable(true);
    ui.SetCheck(bar && !bar->isHidden() ? 1 : 0);
}

bool MainWindow::ApplyParameterSet(const Parameters& parameters, const RunSettings& settings)
{
    if (m_controller.IsPlaying())
        return false;
    const int system = CommandOfSystem(settings.system);
    if (system != 0 && !Router()->Execute(system))
        return false;
    m_controller.SetStep(settings.step);
    m_controller.SetTotalTime(settings.totalTime);
    m_controller.SetDiagram(settings.diagram);
    m_controller.SetParameters(parameters);
    if (m_form)
        m_form->LoadParameters(parameters);
    Router()->UpdateAll();
    return true;
}

void MainWindow::SaveSettings()
{
    m_settings.setValue(QString::fromLatin1(settings_keys::kWindowGeometry), saveGeometry());
    m_settings.setValue(QString::fromLatin1(settings_keys::kWindowState), saveState());
    m_settings.setValue(QString::fromLatin1(settings_keys::kInterfaceStyle), static_cast<int>(m_style));
    WriteSavedSession(m_settings, {m_controller.CurrentParameters(), m_controller.Settings(),
                                   static_cast<int>(m_controller.Speed())});
    m_settings.sync();
}

bool MainWindow::RestoreSettings()
{
    // Whatever is damaged or missing keeps what a plain start has.
    bool known = false;
    const int style = m_settings.value(QString::fromLatin1(settings_keys::kInterfaceStyle)).toInt(&known);
    const int styleCount = static_cast<int>(std::size(kStyleCommands));
    if (known && style >= 0 && style < styleCount)
        Router()->Execute(CommandOfStyle(static_cast<InterfaceStyle>(style)));

    const int speedCount = static_cast<int>(std::size(kSpeedCommands));
    const SavedSession session = ReadSavedSession(
        m_settings,
        {m_controller.CurrentParameters(), m_controller.Settings(), static_cast<int>(m_controller.Speed())},
        speedCount);
    if (session.settings.system != SystemType::None)
        ApplyParameterSet(session.parameters, session.settings);
    m_controller.SetSpeed(static_cast<PlaybackSpeed>(session.playbackSpeed));

    restoreState(m_settings.value(QString::fromLatin1(settings_keys::kWindowState)).toByteArray());
    return restoreGeometry(m_settings.value(QString::fromLatin1(settings_keys::kWindowGeometry)).toByteArray());
}
