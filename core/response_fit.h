#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/oscillation_fit.h"
#include "core/translatable.h"

namespace resotron {

// A measured resonance curve: amplitude at each drive frequency, optionally
// with its standard uncertainty and the phase lag behind the drive.
struct ResponseData {
    std::span<const double> frequencies;   // ω, rad/s
    std::span<const double> amplitudes;
    std::span<const double> uncertainties; // empty, or one σ > 0 per point
    // Empty, or the lag in radians in [0, π]; values all ≤ 0 are read as
    // arg K(iω) in [−π, 0], the convention of the program's phase diagram.
    std::span<const double> phases;
};

// A(ω) = h/√((ω₀² − ω²)² + 4δ²ω²) with the scale h = F₀/m free, and the lag
// atan2(2δω, ω₀² − ω²) fitted with it where phases are given. With
// uncertainties the errors follow from them (absolute σ); without, from the
// scatter about the fit.
struct ResponseFit {
    FitValue naturalFrequency; // ω₀
    FitValue dampingFactor;    // δ
    FitValue qualityFactor;    // ω₀/(2δ)
    FitValue scale;            // h = F₀/m
    double rms = 0.0;          // of the amplitude residuals
    int points = 0;
};

struct ResponseFitResult {
    std::optional<ResponseFit> fit;
    Message problem;
};

inline constexpr int kMinResponsePoints = 5;

ResponseFitResult FitResponse(const ResponseData& data);

// The fitted amplitude at ω: |K(iω)|·h of the program's own oscillator.
double FittedAmplitude(const ResponseFit& fit, double w);

// A measured phase as the phase diagram shows it, arg K(iω) in [−π, 0]: the
// column's values are lags when any of them is positive (see ResponseData).
std::vector<double> PhasesAsArgument(std::span<const double> phases);

} // namespace resotron
