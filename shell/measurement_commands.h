#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/imported_measurement.h"
#include "core/oscillation_fit.h"
#include "core/parameters.h"
#include "core/run_settings.h"
#include "shell/file_commands.h"

class QWidget;

namespace resotron {

class Actions;
class RunController;

// «Импорт измерений...»: a logger's export read through the import dialog,
// a free damped oscillation fitted to the column chosen, and, on «Подставить
// в модель», the fitted ω₀ and δ taken into the form (keeping its mass) and
// the model started, so that measurement and theory can be compared.
class MeasurementCommands : public QObject {
    Q_OBJECT
public:
    using ApplyParameterSet = std::function<bool(const Parameters&, const RunSettings&)>;

    MeasurementCommands(QWidget* window, RunController& controller, Actions& actions, ApplyParameterSet apply);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // The largest export read, in bytes.
    static constexpr qint64 kLargestFile = 50LL << 20;

    // The fit into the form of the chosen system (a damped one where the
    // chosen one has no friction), then a run; false when nothing changed.
    bool ApplyFit(const OscillationFit& fit, std::shared_ptr<const ImportedMeasurement> measurement = nullptr);
    // A resonance curve's fit, measured from `lowest` to `highest` rad/s, into
    // the driven and damped system (the one whose amplitude response the
    // fitted |K|·F₀/m is), then a run.
    bool ApplyResponse(const ResponseFit& fit, double lowest, double highest,
                       std::shared_ptr<const ImportedMeasurement> measurement = nullptr);
    // Either fit into the model, the measurement kept beside the run.
    bool Apply(std::shared_ptr<const ImportedMeasurement> measurement);

private:
    void OnImport();
    bool StartApplied(const Parameters& p, const RunSettings& settings,
                      std::shared_ptr<const ImportedMeasurement> measurement);

    QWidget* m_window;
    RunController& m_controller;
    Actions& m_actions;
    ApplyParameterSet m_apply;
    FileChooser m_chooser;
};

} // namespace resotron
