#include "shell/measurement_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

#include "core/number_format.h"
#include "files/file_access.h"
#include "forms/fit_dialog.h"
#include "forms/import_dialog.h"
#include "forms/message_box.h"
#include "session/run_controller.h"
#include "shell/actions.h"

namespace resotron {

namespace {
// A system without friction cannot take δ: its damped counterpart can.
SystemType WithFriction(SystemType system)
{
    switch (system) {
    case SystemType::None:
    case SystemType::Free: return SystemType::Damped;
    case SystemType::Driven: return SystemType::DrivenDamped;
    default: return system;
    }
}
} // namespace

MeasurementCommands::MeasurementCommands(QWidget* window, RunController& controller, Actions& actions,
                                         ApplyParameterSet apply)
    : QObject(window), m_window(window), m_controller(controller), m_actions(actions), m_apply(std::move(apply))
{
    m_chooser = [this](const FileRequest& request) {
        QString filter;
        const QString path =
            QFileDialog::getOpenFileName(m_window, request.caption, QString(), request.filters.join(";;"), &filter);
        return FileChoice{path, filter};
    };
    connect(actions.importMeasurement, &QAction::triggered, this, &MeasurementCommands::OnImport);
}

void MeasurementCommands::OnImport()
{
    const FileChoice choice = m_chooser(
        {false, tr("Импорт измерений"), {tr("Таблицы измерений (*.csv *.txt *.tsv *.dat)"), tr("Все файлы (*)")}});
    if (choice.path.isEmpty())
        return;
    const FileBytes read = ReadRegularFile(choice.path, kLargestFile);
    const QString name = QFileInfo(choice.path).fileName();
    if (!read.bytes) {
        ShowMessageBox(m_window, tr("Импорт измерений"), read.problem, QMessageBox::Warning);
        return;
    }
    if (read.bytes->size() > kLargestFile) {
        ShowMessageBox(m_window, tr("Импорт измерений"),
                       tr("Файл «%1» больше %2 МБ: такие записи не читаются.").arg(ShownFromFile(name)).arg(kLargestFile >> 20),
                       QMessageBox::Warning);
        return;
    }
    ImportDialog import(ShownFromFile(name), read.bytes->toStdString(), m_window);
    if (import.exec() != QDialog::Accepted || !import.Table())
        return;
    const MeasurementTable& table = *import.Table();
    const int signal = import.SignalColumn();
    const int time = import.TimeColumn();
    if (signal < 0 || time < 0) {
        ShowMessageBox(m_window, tr("Импорт измерений"), tr("У выбранного столбца нет столбца времени."),
                       QMessageBox::Warning);
        return;
    }
    FitDialog fit(table.columns[std::size_t(time)].values, table.columns[std::size_t(signal)].values,
                  ColumnTitle(table, signal), m_window);
    if (fit.exec() == QDialog::Accepted && fit.Fit())
        ApplyFit(*fit.Fit());
}

bool MeasurementCommands::ApplyFit(const OscillationFit& fit)
{
    if (m_controller.IsPlaying())
        return false;
    RunSettings settings = m_controller.Settings();
    settings.system = WithFriction(settings.system);
    Parameters p = m_controller.CurrentParameters();
    const double w0 = fit.naturalFrequency.value;
    // The screen's digits: about what a measurement knows, and what a form
    // field shows whole.
    const auto fitted = [](double value) { return RoundToSignificant(value, kShownDigits); };
    p.stiffness = fitted(p.mass * w0 * w0);
    p.friction = fitted(2.0 * p.mass * fit.dampingFactor.value);
    // A free swing starts where the record's window does.
    if (settings.system == SystemType::Damped) {
        const FittedStart start = StartOf(fit);
        p.initialPosition = fitted(start.position);
        p.initialVelocity = fitted(start.velocity);
    }
    if (!m_apply(p, settings))
        return false;
    // The form checks the values as for any start: a fitted value out of its
    // range is one message, and the form keeps it for the student to see.
    m_actions.start->trigger();
    return true;
}

} // namespace resotron
