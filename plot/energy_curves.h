#pragma once

#include "core/run_energy.h"
#include "core/series.h"

namespace resotron {

// The energy of a run as the diagram draws it against time: one series per
// quantity at the run's frames, so that they grow with the playback, and how
// far the balance E − E₀ − (W − D) misses at worst.
struct EnergyCurves {
    Series kinetic;
    Series potential;
    Series total;
    Series driveWork;
    Series dissipated;
    // Whether a drive does work and friction takes any: a curve that stays at
    // zero throughout says nothing.
    bool driven = false;
    bool damped = false;
    double largestEnergy = 0.0;
    double largestResidual = 0.0;
};

// Into `out`, whose storage is reused.
void FillEnergyCurves(const RunResult& run, EnergyCurves& out);

} // namespace resotron
