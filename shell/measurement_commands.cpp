/*
 * Imports a measured table, lets the student fit it, and turns the fit into model values that
 * start a run. OnImport reads the file, and ImportDialog says whether it holds a frequency
 * response or a time record. A response goes through ResponseFitDialog to ApplyResponse; a record
 * goes through FitDialog to ApplyFit; Apply chooses between them by what the measurement holds.
 * Both end in StartApplied, which hands the values to the `apply` callback, attaches the
 * measurement to the controller and then triggers the start command, in that order.
 */
#include "shell/measurement_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/measurement_columns.h"
#include "core/number_format.h"
#include "files/file_access.h"
#include "forms/fit_dialog.h"
#include "forms/import_dialog.h"
#include "forms/message_box.h"
#include "forms/response_fit_dialog.h"
#include "session/run_controller.h"
#include "shell/actions.h"

namespace resotron {

namespace {
// A system without friction cannot take δ: its damped counterpart can.
SystemType WithFriction(SystemType system)
{
    // None and Free become Damped, Driven becomes DrivenDamped; any other system is returned as it
    // is.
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
    // The chooser returns the chosen path with the filter picked; an empty path means the dialog
    // was cancelled.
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
    // Shifting by 20 turns bytes into whole mebibytes for the message, e.g. 8388608 >> 20 = 8.
    if (read.bytes->size() > kLargestFile) {
        ShowMessageBox(m_window, tr("Импорт измерений"),
                       tr("Файл «%1» больше %2 МБ: такие записи не читаются.").arg(ShownFromFile(name)).arg(kLargestFile >> 20),
                       QMessageBox::Warning);
        return;
    }
    ImportDialog import(ShownFromFile(name), read.bytes->toStdString(), m_window);
    // A cancelled dialog, or one that parsed no table, leaves everything as it was.
    if (import.exec() != QDialog::Accepted || !import.Table())
        return;
    const MeasurementTable& table = *import.Table();
    if (import.TableKind() == ImportDialog::Kind::Curve) {
        // A negative index means no column was chosen and gives an empty vector. Frequency and
        // phase columns are scaled by RadianFactor of the column's name; amplitudes and
        // uncertainties are taken unscaled.
        const auto column = [&](int c, bool radians) {
            std::vector<double> values;
            if (c < 0)
                return values;
            const MeasuredColumn& source = table.columns[std::size_t(c)];
            const double factor = radians ? RadianFactor(source.name) : 1.0;
            values.reserve(source.values.size());
            for (const double v : source.values)
                values.push_back(v * factor);
            return values;
        };
        MeasuredCurve curve;
        curve.frequencies = column(import.FrequencyColumn(), true);
        curve.amplitudes = column(import.AmplitudeColumn(), false);
        curve.uncertainties = column(import.UncertaintyColumn(), false);
        curve.phases = column(import.PhaseColumn(), true);
        const QString signal = ColumnTitle(table, import.AmplitudeColumn());
        ResponseFitDialog fit(std::move(curve), signal, m_window);
        if (fit.exec() == QDialog::Accepted && fit.HasFit())
            Apply(std::make_shared<const ImportedMeasurement>(
                ImportedMeasurement{name.toStdString(), signal.toStdString(), fit.Curve()}));
        return;
    }
    const int signal = import.SignalColumn();
    const int time = import.TimeColumn();
    // A record fit needs both columns, so a missing time column is refused here rather than
    // indexing with -1.
    if (signal < 0 || time < 0) {
        ShowMessageBox(m_window, tr("Импорт измерений"), tr("У выбранного столбца нет столбца времени."),
                       QMessageBox::Warning);
        return;
    }
    FitDialog fit(table.columns[std::size_t(time)].values, table.columns[std::size_t(signal)].values,
                  ColumnTitle(table, signal), m_window);
    if (fit.exec() == QDialog::Accepted && fit.Fit())
        Apply(std::make_shared<const ImportedMeasurement>(ImportedMeasurement{
            name.toStdString(), ColumnTitle(table, signal).toStdString(),
            MeasuredRecord{table.columns[std::size_t(time)].values, table.columns[std::size_t(signal)].values,
                           *fit.Fit()}}));
}

bool MeasurementCommands::Apply(std::shared_ptr<const ImportedMeasurement> measurement)
{
    if (!measurement)
        return false;
    // Anything that is not a record is taken to be a curve. If no frequency is finite, lowest
    // stays +∞ and highest −∞, so no drive frequency is inside the range.
    if (const MeasuredRecord* record = measurement->Record())
        return ApplyFit(record->fit, measurement);
    const MeasuredCurve& curve = *measurement->Curve();
    double lowest = INFINITY, highest = -INFINITY;
    for (const double w : curve.frequencies)
        if (std::isfinite(w)) {
            lowest = std::min(lowest, w);
            highest = std::max(highest, w);
        }
    return ApplyResponse(curve.fit, lowest, highest, measurement);
}

bool MeasurementCommands::ApplyResponse(const ResponseFit& fit, double lowest, double highest,
                                        std::shared_ptr<const ImportedMeasurement> measurement)
{
    if (m_controller.IsPlaying())
        return false;
    RunSettings settings = m_controller.Settings();
    settings.system = SystemType::DrivenDamped;
    Parameters p = m_controller.CurrentParameters();
    const double w0 = fit.naturalFrequency.value;
    const double delta = fit.dampingFactor.value;
    const auto fitted = [](double value) { return RoundToSignificant(value, kShownDigits); };
    // k = m·ω₀² and b = 2m·δ; for example, m = 2, ω₀ = 3 and δ = 0.5 give k = 18 and b = 2.
    p.stiffness = fitted(p.mass * w0 * w0);
    p.friction = fitted(2.0 * p.mass * delta);
    // F₀ = m·h: the model's amplitudes are the measured ones.
    p.forceAmplitude = fitted(p.mass * fit.scale.value);
    // A drive outside the measured curve would run where nothing was
    // measured: it moves to the fitted peak.
    if (!(p.driveFrequency >= lowest && p.driveFrequency <= highest)) {
        // The amplitude peak lies at √(ω₀² − 2δ²): ω₀ = 3 and δ = 0.5 give √8.5 ≈ 2.915. When that
        // is not positive, ω₀ is used instead. A NaN drive frequency also fails the range test
        // above.
        const double peak = w0 * w0 - 2.0 * delta * delta;
        p.driveFrequency = fitted(peak > 0.0 ? std::sqrt(peak) : w0);
    }
    return StartApplied(p, settings, std::move(measurement));
}

bool MeasurementCommands::StartApplied(const Parameters& p, const RunSettings& settings,
                                       std::shared_ptr<const ImportedMeasurement> measurement)
{
    // When the callback refuses, nothing is attached and no run is started.
    if (!m_apply(p, settings))
        return false;
    // After the system and the values are in: a change of system drops it.
    m_controller.SetMeasurement(std::move(measurement));
    // The form checks the values as for any start: a fitted value out of its
    // range is one message, and the form keeps it for the student to see.
    m_actions.start->trigger();
    return true;
}

bool MeasurementCommands::ApplyFit(const OscillationFit& fit, std::shared_ptr<const ImportedMeasurement> measurement)
{
    if (m_controller.IsPlaying())
        return false;
    RunSettings settings = m_controller.Settings();
    // The fitted δ needs a friction term, so the system switches to its damped counterpart.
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
    return StartApplied(p, settings, std::move(measurement));
}

} // namespace resotron
