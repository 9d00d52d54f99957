/*
 * Turns a run's energy samples into five time series for the diagram. It also records whether
 * friction dissipated anything, whether a nonzero drive acts, and the largest energy and balance
 * residual.
 */
#include "plot/energy_curves.h"

#include "core/system_table.h"

namespace resotron {

void FillEnergyCurves(const RunResult& run, EnergyCurves& out)
{
    const RunEnergy energy = ComputeRunEnergy(run);
    // Clearing before reserving keeps each series' storage across runs while dropping the previous
    // run's points.
    for (Series* s : {&out.kinetic, &out.potential, &out.total, &out.driveWork, &out.dissipated}) {
        s->Clear();
        s->Reserve(energy.samples.size());
    }
    out.damped = false;
    for (const EnergySample& e : energy.samples) {
        out.kinetic.Append(e.time, e.kinetic);
        out.potential.Append(e.time, e.potential);
        out.total.Append(e.time, e.Total());
        out.driveWork.Append(e.time, e.driveWork);
        out.dissipated.Append(e.time, e.dissipated);
        out.damped = out.damped || e.dissipated > 0.0;
    }
    out.driven = Describe(run.system).driven && run.oscillator.forcePerMass != 0.0;
    out.largestEnergy = energy.LargestEnergy();
    out.largestResidual = energy.LargestResidual();
}

} // namespace resotron
