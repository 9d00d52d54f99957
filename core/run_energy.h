#pragma once

#include <vector>

#include "core/run_result.h"

namespace resotron {

// The energy of the motion at one sample of a run: T (both masses of the
// damper), U (every spring; the damper's coupling spring stretched by y − x),
// and since the start the drive's work W = ∫F·v dt and the loss to friction
// D = ∫c·v² dt (with the damper's c₂·v₂²).
struct EnergySample {
    double time = 0.0;
    double kinetic = 0.0;
    double potential = 0.0;
    double driveWork = 0.0;
    double dissipated = 0.0;

    double Total() const { return kinetic + potential; }
};

// The energy at every sample of a run, one per playback frame.
struct RunEnergy {
    std::vector<EnergySample> samples;

    // The largest total energy over the run; 0 for none.
    double LargestEnergy() const;
    // E(t) − E(0) − (W(t) − D(t)) at sample i: zero for the exact motion.
    double Residual(int i) const;
    // The largest |Residual| over the run.
    double LargestResidual() const;
};

// The energy of `run`, computed on demand rather than kept in every
// RunResult: the single-mass systems re-evaluate their closed forms at the
// samples, and W and D are their exact integrals from the start, read off
// the exponentials at each sample (no running sum, so no rounding gathered
// over a long run). The damper reads the velocity and the integrals its
// integration kept, since only it knows them. Empty for a run without a
// system.
RunEnergy ComputeRunEnergy(const RunResult& run);
// The same into `out`, whose storage is reused.
void ComputeRunEnergy(const RunResult& run, RunEnergy& out);

} // namespace resotron
