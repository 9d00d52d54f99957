#include "shell/sweep_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <limits>
#include <memory>

#include "core/parameter_table.h"
#include "forms/parameter_form.h"
#include "forms/sweep_dialog.h"
#include "forms/sweep_table_dialog.h"
#include "session/run_controller.h"
#include "shell/actions.h"

namespace resotron {

namespace {

// How long the end of a sweep stays in the status bar.
constexpr int kEndMessageMs = 8000;

} // namespace

SweepCommands::SweepCommands(RunController& controller, QMainWindow& window, Actions& actions,
                             std::function<ParameterForm*()> form)
    : QObject(&window), m_controller(controller), m_window(window), m_form(std::move(form)),
      m_progress(new QProgressBar(&window)), m_cancel(new QPushButton(&window))
{
    m_progress->setObjectName(QStringLiteral("sweepProgress"));
    m_cancel->setObjectName(QStringLiteral("sweepCancel"));
    Retranslate();
    m_window.statusBar()->addPermanentWidget(m_progress);
    m_window.statusBar()->addPermanentWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, &m_controller.Sweep(), &SweepRunner::Cancel);

    SweepRunner& sweep = m_controller.Sweep();
    connect(&sweep, &SweepRunner::started, this, &SweepCommands::OnStarted);
    connect(&sweep, &SweepRunner::progressChanged, this, &SweepCommands::OnProgress);
    connect(&sweep, &SweepRunner::ended, this, &SweepCommands::OnEnded);

    connect(actions.sweep, &QAction::triggered, this, &SweepCommands::OnTakeSweep);
    connect(actions.pin, &QAction::triggered, this, [this] { m_controller.PinCurrentRun(); });
    connect(actions.clearPins, &QAction::triggered, this, [this] { m_controller.Pins().Clear(); });
}

void SweepCommands::Retranslate()
{
    m_cancel->setText(tr("Отменить снятие АЧХ"));
    m_progress->setFormat(tr("АЧХ: %v из %m"));
    FitProgressText();
}

void SweepCommands::OnTakeSweep()
{
    ParameterForm* form = m_form();
    if (!form || m_controller.State() != RunState::Idle)
        return;
    // The values on the form, checked as a start checks them.
    const std::optional<Parameters> parameters = form->ReadParameters();
    if (!parameters)
        return;
    // The range proposed for a variant's values would be cut around its
    // hidden ω₀: the student gets every frequency the form accepts instead.
    SweepRange proposed = DefaultSweepRange(*parameters, m_controller.Settings().system);
    if (const FieldRule* rule = DriveFrequencyRule(m_controller.Settings().system); rule && m_controller.HidesTheory())
        proposed = {rule->minimum, rule->maximum, kDefaultSweepPoints};
    SweepDialog dialog(proposed, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The points go over the characteristic of the same values: without a run
    // of them, one is started beside the sweep.
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    FrequencySweep probe;
    probe.system = m_controller.Settings().system;
    probe.parameters = *parameters;
    const bool runShowsThem = run && probe.Describes(run->system, m_controller.RunParameters());
    m_controller.SetParameters(*parameters);
    if (!runShowsThem)
        m_controller.Start();
    m_controller.StartSweep(dialog.Range());
}

void SweepCommands::ShowPoints(std::shared_ptr<const FrequencySweep> sweep)
{
    if (!sweep)
        return;
    if (m_controller.HidesTheory()) {
        // The theory beside the points is a variant's hidden values' own.
        auto measured = std::make_shared<FrequencySweep>(*sweep);
        for (SweepPoint& point : measured->points)
            point.theoryAmplitude = point.theoryPhaseLag = std::numeric_limits<double>::quiet_NaN();
        sweep = std::move(measured);
    }
    auto* table = new SweepTableDialog(std::move(sweep), &m_window);
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->show();
}

void SweepCommands::FitProgressText()
{
    // As wide as its text with the largest count, so that it never wraps or
    // cuts, and no wider: the status bar's prompt keeps the rest.
    const int total = m_progress->maximum();
    const QString widest =
        m_progress->format().replace(QStringLiteral("%v"), QString::number(total)).replace(QStringLiteral("%m"),
                                                                                          QString::number(total));
    m_progress->setFixedWidth(m_progress->fontMetrics().horizontalAdvance(widest) + 6 * m_progress->fontMetrics().averageCharWidth());
}

void SweepCommands::OnStarted()
{
    m_progress->setRange(0, m_controller.Sweep().Total());
    FitProgressText();
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
}

void SweepCommands::OnProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void SweepCommands::OnEnded(bool completed)
{
    m_progress->hide();
    m_cancel->hide();
    if (!completed) {
        m_window.statusBar()->showMessage(tr("Снятие АЧХ отменено"), kEndMessageMs);
        return;
    }
    const std::shared_ptr<const FrequencySweep>& sweep = m_controller.Sweep().Result();
    int measured = 0;
    for (const SweepPoint& point : sweep->points)
        measured += point.state == SweepPointState::Measured ? 1 : 0;
    m_window.statusBar()->showMessage(
        tr("АЧХ снята: измерено точек %1 из %2").arg(measured).arg(sweep->points.size()), kEndMessageMs);
}

} // namespace resotron
