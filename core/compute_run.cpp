#include "core/compute_run.h"

#include "core/closed_forms.h"
#include "core/damper_run.h"
#include "core/frequency_response.h"

namespace resotron {

namespace {

void Clear(RunResult& result)
{
    for (Series* s : {&result.load, &result.loadVelocity, &result.natural, &result.forced, &result.damper, &result.damperVelocity,
                      &result.driveWork, &result.dissipated, &result.diagram,
                      &result.amplitudeResponse, &result.phaseResponse, &result.nyquist})
        s->Clear();
    result.oscillator = {};
    result.endTime = 0.0;
}

} // namespace

void ComputeRun(const Parameters& p, const RunSettings& settings, RunResult& result)
{
    Clear(result);
    result.system = settings.system;
    const double step = settings.step;
    const double total = settings.totalTime;
    switch (settings.system) {
    case SystemType::None:
        break;
    case SystemType::Free:
        result.endTime = ComputeFreeMotion(p, step, total, result);
        break;
    case SystemType::Damped:
        result.endTime = ComputeDampedMotion(p, step, total, result);
        break;
    case SystemType::Driven:
        result.endTime = ComputeDrivenMotion(p, step, total, result);
        if (settings.diagram == DiagramKind::Amplitude)
            ComputeUndampedAmplitudeResponse(result.oscillator, result.diagram);
        break;
    case SystemType::DrivenDamped: {
        // All three, whatever the diagram: the diagram pane picks one later.
        result.endTime = ComputeDrivenDampedMotion(p, step, total, result);
        const Oscillator& oscillator = result.oscillator;
        ComputeAmplitudeResponse(oscillator, result.amplitudeResponse);
        ComputePhaseResponse(oscillator, result.phaseResponse);
        ComputeNyquist(oscillator, result.nyquist);
        break;
    }
    case SystemType::DynamicDamper:
        result.oscillator = DescribeOscillator(p, SystemType::DynamicDamper);
        ComputeDamperRun(p, step, total, result);
        if (settings.diagram == DiagramKind::Amplitude)
            ComputeDamperAmplitudeResponse(result.oscillator, result.diagram);
        break;
    }
}

RunResult ComputeRun(const Parameters& parameters, const RunSettings& settings)
{
    RunResult result;
    ComputeRun(parameters, settings, result);
    return result;
}

} // namespace resotron
