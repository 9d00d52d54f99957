#include "tools/calc_run.h"

#include <QCoreApplication>

#include <cerrno>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/compute_run.h"
#include "core/frequency_sweep.h"
#include "core/mean_power.h"
#include "core/number_format.h"
#include "core/number_syntax.h"
#include "core/piecewise_motion.h"
#include "core/parameter_table.h"
#include "core/run_energy.h"
#include "files/file_access.h"
#include "tools/calc_fit.h"
#include "tools/calc_options.h"
#include "tools/calc_output.h"
#include "tools/calc_variants.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitInvalidInput = 2;
constexpr int kExitOutputError = 74;

// Prints through `print` and checks that all of it reached `out`: data lost
// to a full disk, a closed pipe or descriptor must not pass for a result.
// The failure shows at some write or only at the flush; the printing calls
// nothing but stdio, so errno then holds the failed write's reason.
int WriteOutput(std::FILE* out, std::FILE* err, const std::function<void()>& print)
{
    errno = 0;
    print();
    const bool flushed = std::fflush(out) == 0;
    const int reason = errno;
    if (flushed && !std::ferror(out))
        return 0;
    const QString text = QCoreApplication::translate(kCalcTextContext, QT_TRANSLATE_NOOP("Calc", "resotron-calc: вывод не записан: %1"))
                             .arg(reason != 0 ? SystemErrorText(reason) : SystemErrorText(EIO));
    std::fprintf(err, "%s\n", text.toUtf8().constData());
    return kExitOutputError;
}

// The forms' texts in the language installed.
// The text the form's field would hold: the option as given, otherwise the
// default as the form shows it.
std::string FieldText(const CalcRequest& request, const FieldRule& field)
{
    if (const std::string* given = request.TextOf(field.member))
        return *given;
    return ExactNumber(Parameters{}.*field.member);
}

// A frequency of --from or --to as a form field reads it; the default where
// none was given.
bool ReadFrequency(const std::string& text, double fallback, double& w)
{
    if (text.empty()) {
        w = fallback;
        return true;
    }
    if (!IsValidNumber(text))
        return false;
    w = FieldValue(text);
    return true;
}

// Q from the half-power width of the default sweep the window takes; NaN
// for a system without a drive.
double DefaultSweepQuality(const Parameters& parameters, const RunSettings& settings)
{
    const SystemType system = settings.system;
    if (!CanSweep(system))
        return std::numeric_limits<double>::quiet_NaN();
    const SweepRange range = DefaultSweepRange(parameters, system);
    std::vector<SweepPoint> points;
    for (const double w : SweepFrequencies(range, parameters, system))
        points.push_back(MeasureSweepPoint(parameters, system, settings.step, w));
    return HalfPowerQuality(points);
}

int RunSweep(const CalcRequest& request, const Parameters& parameters, std::FILE* out, std::FILE* err)
{
    const SystemType system = request.settings.system;
    SweepRange range = DefaultSweepRange(parameters, system);
    range.count = request.sweepPoints;
    if (!ReadFrequency(request.sweepFrom, range.from, range.from) || !ReadFrequency(request.sweepTo, range.to, range.to)) {
        std::fprintf(err, "%s\n", TranslatedText(kSweepTextContext, SweepRangeProblem({-1.0, -1.0, range.count})).c_str());
        return kExitInvalidInput;
    }
    if (const char* problem = SweepRangeProblem(range); *problem != '\0') {
        std::fprintf(err, "%s\n", TranslatedText(kSweepTextContext, problem).c_str());
        return kExitInvalidInput;
    }
    FrequencySweep sweep{system, parameters, request.settings.step, range, {}};
    for (const double w : SweepFrequencies(range, parameters, system))
        sweep.points.push_back(MeasureSweepPoint(parameters, system, request.settings.step, w));
    return WriteOutput(out, err, [&] { PrintSweep(out, sweep); });
}

// --series energy and --series power: computed from the run, not kept in it.
int RunEnergySeries(const CalcRequest& request, const Parameters& parameters, std::FILE* out, std::FILE* err)
{
    const SystemType system = request.settings.system;
    if (request.series == "energy") {
        const RunEnergy energy = ComputeRunEnergy(ComputeRun(parameters, request.settings));
        return WriteOutput(out, err, [&] { PrintEnergy(out, energy); });
    }
    const PowerResponse power = ComputePowerResponse(DescribeOscillator(parameters, system));
    if (power.kind == PowerKind::None) {
        std::fprintf(err, "%s\n",
                     CalcText(QT_TRANSLATE_NOOP("Calc", "у системы %1 нет внешней силы: нет и её мощности"),
                              {std::to_string(static_cast<int>(system))})
                         .c_str());
        return kExitInvalidInput;
    }
    if (power.kind == PowerKind::UnboundedAtResonance)
        std::fprintf(err, "%s\n",
                     CalcText(QT_TRANSLATE_NOOP("Calc", "без трения средняя мощность равна нулю при ω ≠ ω₀, а при ω = ω₀ "
                                                        "установившегося движения нет и мощность не ограничена"))
                         .c_str());
    return WriteOutput(out, err, [&] { PrintPower(out, power); });
}

} // namespace

int RunCalc(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    if (IsClassMode(argc, argv))
        return RunClassMode(argc, argv, out, err);
    // Measured data has options of its own and no model to run.
    if (AsksForFit(argc, argv))
        return RunFitCalc(argc, argv, out, err);
    CalcRequest request;
    std::string error;
    switch (ParseCalcArguments(argc, argv, request, error)) {
    case ParseOutcome::Help:
        return WriteOutput(out, err, [out] { std::fputs(CalcUsage().c_str(), out); });
    case ParseOutcome::UsageError:
        std::fprintf(err, "resotron-calc: %s\n%s", error.c_str(), CalcUsage().c_str());
        return kExitUsage;
    case ParseOutcome::Run:
        break;
    }

    const SystemType system = request.settings.system;
    Parameters parameters;
    const ValidationResult validation = ValidateAndStore(
        system,
        [&](double Parameters::*member) {
            const FieldRule* field = FieldRuleOf(system, member);
            return field ? FieldText(request, *field) : std::string();
        },
        parameters);
    if (!validation.ok) {
        std::fprintf(err, "%s\n", validation.problem.Text(TranslatedText).c_str());
        return kExitInvalidInput;
    }

    if (request.sweepPoints > 0)
        return RunSweep(request, parameters, out, err);

    if (request.series == "power" || request.series == "energy")
        return RunEnergySeries(request, parameters, out, err);

    std::vector<ParameterChange> changes;
    if (std::string problem; !ResolveChanges(request.changes, request.settings, parameters, changes, problem)) {
        std::fprintf(err, "%s\n", problem.c_str());
        return kExitInvalidInput;
    }
    // After changes the system is the one the last leaves.
    const Parameters& described = changes.empty() ? parameters : changes.back().parameters;
    const RunResult run = changes.empty() ? ComputeRun(parameters, request.settings)
                                          : ComputeRunWithChanges(parameters, request.settings, changes);
    // Computed before the printing: its errno must be the writes' alone.
    const RunQuantities quantities =
        request.results ? ComputeRunQuantitiesWithChanges(parameters, run, changes) : RunQuantities{};
    const double sweepQuality = request.results ? DefaultSweepQuality(described, request.settings)
                                                : std::numeric_limits<double>::quiet_NaN();
    return WriteOutput(out, err, [&] {
        if (request.summary)
            PrintSummary(out, run);
        else if (request.results)
            PrintResults(out, quantities, sweepQuality, SteadyEnergyAt(run.oscillator, parameters.driveFrequency));
        else
            // "diagram" is the characteristic chosen with --diagram, as the pane shows it.
            PrintSeries(out, request.series == "diagram" ? run.Diagram(request.settings.diagram)
                                                         : *SeriesByName(run, request.series));
    });
}

} // namespace resotron
