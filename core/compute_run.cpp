/*
 * Fills a RunResult for one run. ComputeRun first empties the result, then dispatches on the
 * system type to the motion computation, which sets result.oscillator and fills the motion series.
 * Last, it derives the frequency characteristics from that oscillator, so that step must come
 * after the motion. The returning overload wraps the in-place one with a fresh result.
 */
#include "core/compute_run.h"

#include "core/closed_forms.h"
#include "core/damper_run.h"
#include "core/frequency_response.h"

namespace resotron {

void ClearRun(RunResult& result)
{
    for (Series* s : {&result.load, &result.loadVelocity, &result.natural, &result.forced, &result.damper, &result.damperVelocity,
                      &result.driveWork, &result.dissipated, &result.diagram,
                      &result.amplitudeResponse, &result.phaseResponse, &result.nyquist})
        s->Clear();
    // A default oscillator and an end time of 0 are what a SystemType::None run keeps.
    result.oscillator = {};
    result.endTime = 0.0;
}

void ComputeCharacteristics(const RunSettings& settings, RunResult& result)
{
    const Oscillator& oscillator = result.oscillator;
    switch (settings.system) {
    case SystemType::Driven:
        // Only the amplitude diagram has a characteristic for this system; any other diagram kind
        // leaves result.diagram empty.
        if (settings.diagram == DiagramKind::Amplitude)
            ComputeUndampedAmplitudeResponse(oscillator, result.diagram);
        break;
    case SystemType::DrivenDamped:
        // All three, whatever the diagram: the diagram pane picks one later.
        ComputeAmplitudeResponse(oscillator, result.amplitudeResponse);
        ComputePhaseResponse(oscillator, result.phaseResponse);
        ComputeNyquist(oscillator, result.nyquist);
        break;
    case SystemType::DynamicDamper:
        if (settings.diagram == DiagramKind::Amplitude)
            ComputeDamperAmplitudeResponse(oscillator, result.diagram);
        break;
    default:
        break;
    }
}

void ComputeRun(const Parameters& p, const RunSettings& settings, RunResult& result)
{
    // The motion functions extend their series from the start and need them empty, so a reused
    // result is cleared before anything is written.
    ClearRun(result);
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
        break;
    case SystemType::DrivenDamped:
        result.endTime = ComputeDrivenDampedMotion(p, step, total, result);
        break;
    case SystemType::DynamicDamper:
        // ComputeDamperRun does not set the oscillator itself, and ComputeCharacteristics below
        // reads it, so it is described here first.
        result.oscillator = DescribeOscillator(p, SystemType::DynamicDamper);
        ComputeDamperRun(p, step, total, result);
        break;
    }
    ComputeCharacteristics(settings, result);
}

RunResult ComputeRun(const Parameters& parameters, const RunSettings& settings)
{
    RunResult result;
    ComputeRun(parameters, settings, result);
    return result;
}

} // namespace resotron
