#include "core/live_point.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "core/motion_measurement.h"
#include "core/run_quantities.h"
#include "core/series.h"

namespace resotron {

namespace {

bool HasDrive(SystemType system)
{
    return system == SystemType::Driven || system == SystemType::DrivenDamped || system == SystemType::DynamicDamper;
}

} // namespace

void FillPointTheory(LivePoint& point, const Oscillator& oscillator)
{
    const std::complex<double> k = oscillator.LoadResponse(point.frequency);
    const bool finite = std::isfinite(std::abs(k));
    point.theoryAmplitude = finite ? std::abs(k) : std::numeric_limits<double>::infinity();
    // An undamped load driven at ω₀ lags by a quarter period as its swing grows.
    point.theoryPhaseLag = finite ? LagInRange(-std::arg(k)) : std::numbers::pi / 2.0;
}

LivePointResult MeasureLivePoint(const LiveHistory& history, const Oscillator& oscillator,
                                 const LiveSegment& segment)
{
    LivePointResult result;
    const double w = oscillator.parameters.driveFrequency;
    if (!HasDrive(oscillator.system) || !(w > 0.0) || history.Empty()) {
        result.refusal = HasDrive(oscillator.system) ? LivePointRefusal::TooFewPeriods : LivePointRefusal::NoDrive;
        return result;
    }
    const double period = 2.0 * std::numbers::pi / w;
    const double end = history.Newest().time;
    // Whole periods ending at the newest sample; the tolerance keeps a
    // period that the sample grid ends a rounding short of.
    const auto periodsFrom = [&](double from) { return static_cast<int>(std::floor((end - from) / period + 1e-9)); };
    double from = std::max(segment.start, history[0].time);
    // After settling the transient's modes have all but vanished and would
    // leave the fit singular: the periods since then are fitted alone when
    // there are enough of them, else the whole segment with its modes.
    bool withModes = true;
    if (segment.settled && periodsFrom(std::max(from, segment.settlingTime)) >= kSteadyFitPeriods) {
        from = std::max(from, segment.settlingTime);
        withModes = false;
    }
    const int periods = periodsFrom(from);
    if (periods < kSteadyFitPeriods) {
        result.refusal = LivePointRefusal::TooFewPeriods;
        return result;
    }
    const double first = end - periods * period;

    // Times from the segment's start, where the drive is cos(ωτ + θ₀): an
    // hour's ω·t would cost the fit digits.
    Series load;
    load.Reserve(history.Size() - history.FirstAtOrAfter(first - 1e-9));
    for (std::size_t i = history.FirstAtOrAfter(first - 1e-9); i < history.Size(); ++i)
        load.Append(history[i].time - segment.start, history[i].position);
    const double a = first - segment.start - 1e-9;
    const double b = end - segment.start + 1e-9;

    std::optional<SinusoidFit> fit;
    if (oscillator.system == SystemType::Driven) {
        fit = FitSinusoid(load, w, a, b, oscillator.naturalFrequency);
    } else {
        if (withModes && oscillator.modeCount <= 2)
            fit = FitSinusoid(load, w, a, b, oscillator.NaturalModes());
        if (!fit)
            fit = FitSinusoid(load, w, a, b);
    }
    if (!fit) {
        result.refusal = LivePointRefusal::NoFit;
        return result;
    }
    LivePoint point;
    point.time = end;
    point.frequency = w;
    point.amplitude = fit->amplitude;
    point.phaseLag = LagInRange(fit->phaseLag + segment.startPhase);
    point.phaseResolution = fit->phaseResolution;
    point.periods = periods;
    point.settled = segment.settled;
    FillPointTheory(point, oscillator);
    result.point = point;
    return result;
}

} // namespace resotron
