// resotron-calc: one run of the model without a window, for lab reports and
// for checking the core from outside.
#include <cstdio>
#include <string>

#include "calc_options.h"
#include "calc_output.h"
#include "compute_run.h"
#include "parameter_table.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitInvalidInput = 2;

// The text the form's field would hold: the option as given, otherwise the
// default as the form shows it.
std::string FieldText(const CalcRequest& request, const FieldRule& field)
{
    if (const std::string* given = request.TextOf(field.member))
        return *given;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", Parameters{}.*field.member);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    CalcRequest request;
    std::string error;
    switch (ParseCalcArguments(argc, argv, request, error)) {
    case ParseOutcome::Help:
        std::fputs(kCalcUsage, stdout);
        return 0;
    case ParseOutcome::UsageError:
        std::fprintf(stderr, "resotron-calc: %s\n%s", error.c_str(), kCalcUsage);
        return kExitUsage;
    case ParseOutcome::Run:
        break;
    }

    const SystemType system = request.settings.system;
    const std::vector<FieldRule> fields = FormFields(system);
    Parameters parameters;
    const ValidationResult validation = ValidateAndStore(
        system,
        [&](int controlId) {
            for (const FieldRule& f : fields)
                if (f.controlId == controlId)
                    return FieldText(request, f);
            return std::string();
        },
        parameters);
    if (!validation.ok) {
        std::fprintf(stderr, "%s\n", validation.message.c_str());
        return kExitInvalidInput;
    }

    const RunResult run = ComputeRun(parameters, request.settings);
    if (request.summary)
        PrintSummary(stdout, run);
    else if (request.results)
        PrintResults(stdout, ComputeRunQuantities(parameters, run));
    else
        PrintSeries(stdout, *SeriesByName(run, request.series));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
