#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/translatable.h"

namespace resotron {

// A fitted value and its standard error.
struct FitValue {
    double value = 0.0;
    double error = 0.0;
};

// The part of a record a fit takes, in the record's time.
struct FitWindow {
    double from = 0.0;
    double to = 0.0;
};

// x(t) = A·e^(−δτ)·cos(ω_d·τ + φ) + c [+ s·τ], τ = t − from: the amplitude and
// phase belong to the window's first instant, where a model run would start.
struct OscillationFit {
    FitValue dampedFrequency;  // ω_d
    FitValue dampingFactor;    // δ
    FitValue naturalFrequency; // ω₀ = √(ω_d² + δ²)
    FitValue qualityFactor;    // Q = ω₀/(2δ)
    FitValue logDecrement;     // Λ = 2πδ/ω_d
    FitValue amplitude;        // A ≥ 0
    FitValue phase;            // φ in (−π, π]
    FitValue offset;           // c
    FitValue drift;            // s, 0 without it
    double rms = 0.0;          // of the residuals
    int points = 0;
    FitWindow window;
    // Measured minus fitted, at the samples' times, for a plot beside the fit.
    std::vector<double> residualTimes;
    std::vector<double> residuals;
};

struct OscillationFitOptions {
    // Explicit ends of the window; the default window's where not given.
    std::optional<double> from;
    std::optional<double> to;
    bool drift = false; // a slow linear drift of the sensor's zero
};

struct OscillationFitResult {
    std::optional<OscillationFit> fit;
    Message problem; // why there is no fit
};

inline constexpr const char* kFitTextContext = "Fit";
inline constexpr int kMinFitPoints = 20;

// Fits a free damped oscillation to samples x at times t (equal lengths; a
// NaN in either leaves that sample out, as a blank cell does).
OscillationFitResult FitOscillation(std::span<const double> t, std::span<const double> x,
                                    const OscillationFitOptions& options = {});

// The fitted x at time t: the curve a plot draws over the record.
double FittedValue(const OscillationFit& fit, double t);

// The window a fit takes when not told: from the largest swing to the end of
// the record, leaving out a flat dead band at the end where the reading no
// longer changes. Nullopt for fewer than two usable samples.
std::optional<FitWindow> DefaultFitWindow(std::span<const double> t, std::span<const double> x);

} // namespace resotron
