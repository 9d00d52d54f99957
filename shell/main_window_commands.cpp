// What the window's commands do: system types, diagrams, steps, total times,
// start, stop, pause, frame steps and speed, help, the interface styles and
// the bar toggles; and the one refresh of their states.
#include "shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "core/parameter_table.h"
#include "core/sampling_check.h"
#include "core/system_table.h"
#include "forms/answers_panel.h"
#include "forms/form_factory.h"
#include "forms/message_box.h"
#include "forms/parameter_form.h"
#include "gl/scene_view.h"
#include "plot/oscillogram_view.h"
#include "shell/actions.h"
#include "shell/file_commands.h"
#include "shell/pane_columns.h"
#include "shell/dock_placement.h"
#include "shell/help_window.h"
#include "shell/time_bar.h"
#include "shell/total_time_dialog.h"
#include "translations/interface_language.h"

namespace resotron {

void MainWindow::ConnectCommands()
{
    Actions& a = m_actions;
    // Whatever a command did, or refused to do, the marks show the state after it.
    const auto command = [this](QAction* action, std::function<void()> run) {
        connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
            run();
            RefreshCommands();
        });
    };
    for (QAction* action : a.system)
        command(action, [this, action] {
            // Another system, or the same one chosen again, is the student's own work.
            LeaveVariant();
            OnSystemType(static_cast<SystemType>(action->data().toInt()));
        });
    command(a.defaults, [this] { OnDefaults(); });
    for (QAction* action : a.step)
        command(action, [this, action] { m_controller.SetStep(action->data().toDouble()); });
    for (QAction* action : a.totalTime)
        command(action, [this, action] { m_controller.SetTotalTime(action->data().toDouble()); });
    command(a.totalTimeOther, [this] { OnTotalTimeOther(); });
    for (QAction* action : a.diagram)
        command(action, [this, action] { m_controller.SetDiagram(static_cast<DiagramKind>(action->data().toInt())); });
    command(a.driveForce, [this] { OnDriveForce(); });
    command(a.energyBars, [this] { m_scene->SetShowsEnergyBars(!m_scene->ShowsEnergyBars()); });
    command(a.start, [this] { OnModelStart(); });
    command(a.experiment, [this] { OnExperimentStart(); });
    command(a.recordPoint, [this] { OnRecordPoint(); });
    command(a.stop, [this] { m_controller.Stop(); });
    command(a.pause, [this] { OnModelPause(); });
    command(a.frameBack, [this] { m_controller.StepFrame(-1); });
    command(a.frameForward, [this] { m_controller.StepFrame(1); });
    for (QAction* action : a.speed)
        command(action, [this, action] { m_controller.SetSpeed(static_cast<PlaybackSpeed>(action->data().toInt())); });
    for (QAction* action : a.style)
        command(action, [this, action] { OnStyle(static_cast<InterfaceStyle>(action->data().toInt())); });
    for (QAction* toggle : a.BarToggles())
        command(toggle, [this, toggle] {
            if (toggle == m_actions.showResults)
                m_resultsPlacement->SetShown(!m_resultsPlacement->IsShown());
            else if (QWidget* bar = BarOf(toggle))
                bar->setVisible(bar->isHidden());
        });
    command(a.helpContents, [this] { OnHelpContents(); });

    // Each command's state follows what it reads, at the moment it changes.
    const auto refresh = [this] { RefreshCommands(); };
    for (auto signal : {&RunController::runStarted, &RunController::runEnded, &RunController::runPaused,
                        &RunController::runResumed, &RunController::settingsChanged, &RunController::resultChanged})
        connect(&m_controller, signal, this, refresh);
    connect(&m_controller, &RunController::speedChanged, this, refresh);
    connect(&m_controller, &RunController::systemChanged, this, refresh);
    connect(&m_controller, &RunController::diagramChanged, this, refresh);
    connect(&m_controller.Sweep(), &SweepRunner::started, this, refresh);
    connect(&m_controller.Sweep(), &SweepRunner::ended, this, refresh);
    connect(&m_controller.Pins(), &PinnedRuns::changed, this, refresh);
    connect(&m_controller.Recorded(), &RecordedPoints::changed, this, refresh);
    connect(m_fileCommands, &FileCommands::recentFilesChanged, this, refresh);
    // A bar can also go by its own close button or the bars' context menu.
    for (QToolBar* bar : {m_menuBarBar, m_toolBar, m_styleBar, static_cast<QToolBar*>(m_timeBar)})
        connect(bar, &QToolBar::visibilityChanged, this, refresh);
    connect(m_resultsPlacement, &DockPlacement::shownChanged, this, refresh);

    connect(&m_controller, &RunController::speedChanged, this, &MainWindow::ShowSpeed);
    connect(&m_controller, &RunController::resultChanged, this, &MainWindow::ShowSamplingWarning);
    ShowSpeed();
}

void MainWindow::RefreshCommands()
{
    if (!m_built)
        return;
    WindowFacts state;
    state.hasForm = m_form != nullptr;
    state.hasPicturePane = m_fileCommands && m_fileCommands->ActivePane() != nullptr;
    state.inVariant = m_variant.has_value();
    state.hasExport = m_fileCommands && m_fileCommands->HasExport();
    if (const auto* oscillogram = qobject_cast<OscillogramView*>(m_panes ? m_panes->Pane(1, 1) : nullptr))
        state.drawsDriveForce = oscillogram->ShowsDriveForce();
    if (m_scene)
        state.showsEnergyBars = m_scene->ShowsEnergyBars();
    state.style = m_style;
    const std::array<QAction*, 6> toggles = m_actions.BarToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const QWidget* bar = BarOf(toggles[i]);
        state.barsShown[i] = toggles[i] == m_actions.showResults ? m_resultsPlacement->IsShown() : bar && !bar->isHidden();
    }
    m_actions.Refresh(m_controller, state);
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
    m_actions.speedButton->setIconText(m_actions.SpeedAction(m_controller.Speed())->text());
}

bool MainWindow::TakeFormValues()
{
    if (!m_form || m_controller.State() != RunState::Idle)
        return false;
    // A refused start keeps the run shown, marked as not describing the form.
    const std::optional<Parameters> parameters = m_form->ReadParameters();
    if (!parameters) {
        m_controller.RefuseFormTexts();
        return false;
    }
    m_controller.SetParameters(*parameters);
    return true;
}

void MainWindow::OnModelStart()
{
    if (TakeFormValues())
        m_controller.Start();
}

void MainWindow::OnExperimentStart()
{
    if (TakeFormValues())
        m_controller.StartExperiment();
}

void MainWindow::OnRecordPoint()
{
    const LivePointResult taken = m_controller.RecordPoint();
    if (taken.point) {
        // Kept and marked: the student sees how far off an early point is.
        if (!taken.point->settled)
            ShowMessageBox(this, tr("Записать точку"),
                           tr("Колебания ещё не установились: точка записана и отмечена в таблице «Мои "
                              "измерения». Дождитесь надписи «Установилось», чтобы амплитуда была точной."),
                           QMessageBox::Warning);
        return;
    }
    QString why;
    switch (taken.refusal) {
    case LivePointRefusal::NoDrive:
        why = tr("В системе нет внешней силы: точку АЧХ записать нельзя.");
        break;
    case LivePointRefusal::TooFewPeriods:
        why = tr("После изменения прошло слишком мало периодов силы: подождите немного и запишите точку снова.");
        break;
    case LivePointRefusal::NoFit:
        why = tr("Установившихся колебаний нет: без трения на собственной частоте амплитуда растёт без предела.");
        break;
    }
    ShowMessageBox(this, tr("Записать точку"), why, QMessageBox::Information);
}

void MainWindow::OnSystemType(SystemType type)
{
    m_controller.ChooseSystem(type);

    // The old form goes; the new one undoes any dragging, and a form taller
    // than the pane gets the height it needs.
    QWidget* form = CreateParameterForm(type, m_controller, m_panes);
    m_panes->SetForm(form);
    m_form = qobject_cast<ParameterForm*>(form);
    if (m_form) {
        m_form->LoadParameters(m_controller.CurrentParameters());
        m_form->setObjectName(QStringLiteral("parameterForm"));
        // Through the command, so Enter starts only when it is available.
        connect(m_form, &ParameterForm::startRequested, m_actions.start, &QAction::trigger);
    }
    RefreshCommands();
}

void MainWindow::OnDefaults()
{
    if (!m_form || m_controller.IsPlaying())
        return;
    // Only the chosen system's fields: the values the other forms keep stay.
    // A variant's defaults are its own values, the hidden ones among them.
    const Parameters defaults = m_variant ? m_variantParameters : Parameters{};
    Parameters parameters = m_controller.CurrentParameters();
    for (const FieldRule& rule : FormFields(m_controller.Settings().system))
        parameters.*rule.member = defaults.*rule.member;
    m_controller.SetParameters(parameters);
    m_form->LoadParameters(parameters);
}

void MainWindow::OnTotalTimeOther()
{
    TotalTimeDialog dialog(m_controller.Settings().totalTime, this);
    if (dialog.exec() == QDialog::Accepted)
        m_controller.SetTotalTime(dialog.Seconds());
}

// The guide opens at the chosen system's page, and at its contents before one.
void MainWindow::OnHelpContents() { ShowHelp(HelpPageOf(m_controller.Settings().system)); }

void MainWindow::OnDriveForce()
{
    if (auto* oscillogram = qobject_cast<OscillogramView*>(m_panes->Pane(1, 1)))
        oscillogram->SetShowsDriveForce(!oscillogram->ShowsDriveForce());
}

void MainWindow::ShowSamplingWarning()
{
    // Said where the student looks after a start, as long as the run is shown.
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    const std::string warning =
        run && !run->load.Empty()
            ? SamplingWarning(CheckSampling(run->system, m_controller.RunParameters(), m_controller.Settings().step), TranslatedText)
            : std::string();
    if (warning.empty())
        statusBar()->clearMessage();
    else if (m_controller.HidesTheory())
        // The frequency it names would be a variant's hidden one.
        statusBar()->showMessage(tr("Шаг расчёта слишком велик для собственных колебаний: кривая искажена"));
    else
        statusBar()->showMessage(QString::fromStdString(warning));
}

void MainWindow::ShowHelp(const QString& page)
{
    if (!m_help)
        m_help = new HelpWindow(this);
    // The same page in the interface's language.
    if (!m_help->ShowPage(HelpPageIn(page, m_language)))
        ShowMessageBox(this, QStringLiteral("Resotron"), tr("Failed to launch help."), QMessageBox::Warning);
}

void MainWindow::OnStyle(InterfaceStyle style)
{
    if (m_style != style) {
        // Qt lays the bars out again and repaints every window for the new style.
        InstallInterfaceStyle(style);
        m_style = style;
    }
}

QWidget* MainWindow::BarOf(const QAction* toggle) const
{
    const std::pair<const QAction*, QWidget*> bars[] = {
        {m_actions.showMenuBar, m_menuBarBar}, {m_actions.showToolBar, m_toolBar},
        {m_actions.showStyleBar, m_styleBar},  {m_actions.showStatusBar, statusBar()},
        {m_actions.showTimeBar, m_timeBar},    {m_actions.showResults, m_resultsDock},
    };
    for (const auto& [action, bar] : bars)
        if (action == toggle)
            return bar;
    return nullptr;
}

bool MainWindow::ApplyParameterSet(const Parameters& parameters, const RunSettings& settings)
{
    if (m_controller.IsPlaying())
        return false;
    LeaveVariant();
    // Values from a file or a fit: a measurement drawn so far belongs no longer.
    m_controller.SetMeasurement(nullptr);
    return TakeParameterSet(parameters, settings);
}

bool MainWindow::OpenVariant(const Parameters& parameters, const RunSettings& settings, const VariantSheet& sheet)
{
    if (m_controller.IsPlaying())
        return false;
    LeaveVariant();
    m_controller.SetMeasurement(nullptr);
    std::vector<double Parameters::*> hidden;
    for (const ParameterEntry* entry : sheet.hidden)
        hidden.push_back(entry->member);
    // Locked before the form is built, so that no field shows a hidden value
    // for a moment.
    m_controller.SetHiddenValues(std::move(hidden));
    m_variant = sheet;
    m_variantParameters = parameters;
    TakeParameterSet(parameters, settings);
    m_answers->ShowVariant(sheet);
    setWindowTitle(TitleNow());
    FollowVariant();
    RefreshCommands();
    return true;
}

void MainWindow::LeaveVariant()
{
    if (!m_variant)
        return;
    // The run, the sweep and the pins were made of the hidden values, and
    // the stale note would name them against the defaults.
    m_controller.Stop();
    m_controller.ClearResult();
    Parameters parameters = m_controller.CurrentParameters();
    const Parameters defaults;
    for (const ParameterEntry* entry : m_variant->hidden)
        parameters.*entry->member = defaults.*entry->member;
    m_controller.SetParameters(parameters);
    m_variant.reset();
    m_controller.SetHiddenValues({});
    m_answers->Clear();
    setWindowTitle(TitleNow());
    FollowVariant();
    RefreshCommands();
}

void MainWindow::FollowVariant()
{
    const bool shown = m_variant.has_value();
    if (shown == m_answersPlacement->IsShown())
        return;
    m_answersPlacement->SetShown(shown);
    // The results keep the height their rows need; the questions take no
    // more than theirs.
    if (shown && m_answersPlacement->IsDocked() && !m_answersDock->isFloating() && m_resultsDock->isVisible())
        resizeDocks({m_resultsDock, m_answersDock},
                    {std::max(1, m_resultsDock->height() + m_answersDock->height() - m_answers->sizeHint().height()),
                     m_answers->sizeHint().height()},
                    Qt::Vertical);
}

void MainWindow::OnSaveAnswers()
{
    if (m_variant)
        m_fileCommands->SaveAnswers(m_variant->label, m_answers->Answers(), m_answers->ChecksUsed());
}

bool MainWindow::TakeParameterSet(const Parameters& parameters, const RunSettings& settings)
{
    if (m_controller.IsPlaying())
        return false;
    if (settings.system != SystemType::None)
        OnSystemType(settings.system);
    m_controller.SetStep(settings.step);
    m_controller.SetTotalTime(settings.totalTime);
    m_controller.SetDiagram(settings.diagram);
    m_controller.SetParameters(parameters);
    if (m_form)
        m_form->LoadParameters(parameters);
    return true;
}

} // namespace resotron
