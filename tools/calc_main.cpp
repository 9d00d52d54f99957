// resotron-calc: one run of the model without a window, for lab reports and
// for checking the core from outside.
#include <cstdio>
#include <string>

#include "calc_options.h"
#include "calc_output.h"
#include "model_run.h"
#include "model_state.h"
#include "parameter_table.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitInvalidInput = 2;

// The text the form's field would hold: the option as given, otherwise the
// default as the form shows it.
std::string FieldText(const CalcRequest& request, const FieldRule& field)
{
    if (const auto given = request.parameterTexts.find(field.variable); given != request.parameterTexts.end())
        return given->second;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", *field.variable);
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

    ApplyModelDefaults();
    g_systemType = request.systemType;
    g_totalTime = request.totalTime;
    g_diagramKind = request.diagramKind;

    const std::vector<FieldRule> fields = FormFields(request.systemType);
    const ValidationResult result = ValidateAndStore(request.systemType, [&](int controlId) {
        for (const FieldRule& f : fields)
            if (f.controlId == controlId)
                return FieldText(request, f);
        return std::string();
    });
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return kExitInvalidInput;
    }

    ReleaseAllSeries();
    double time = 0.0;
    ComputeModelRun(request.step, time);

    if (request.summary)
        PrintSummary(stdout);
    else
        PrintSeries(stdout, *SeriesByName(request.series));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
