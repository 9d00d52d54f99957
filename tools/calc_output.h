#pragma once

#include <cstdio>
#include <string_view>

#include "core/frequency_sweep.h"
#include "core/mean_power.h"
#include "core/run_energy.h"
#include "core/run_quantities.h"
#include "core/run_result.h"

namespace resotron {

// A series of the run by its command-line name, nullptr if unknown.
const Series* SeriesByName(const RunResult& run, std::string_view name);

// One point a line, "first,second", each the shortest text that reads back
// as the same double.
void PrintSeries(std::FILE* out, const Series& series);

// The series that are computed from a run rather than kept in it: "energy"
// and "power".
bool IsEnergySeriesName(std::string_view name);

// CSV with the header t,kinetic,potential,total,drive_work,dissipated.
void PrintEnergy(std::FILE* out, const RunEnergy& energy);

// CSV with the header omega,power: the drive's mean power.
void PrintPower(std::FILE* out, const PowerResponse& power);

// key=value lines: ω₀, δ, ν and h of the run's oscillator, then the count
// of every series.
void PrintSummary(std::FILE* out, const RunResult& run);

// key=value lines: the theory's quantities under their own names, the steady
// state's energy prefixed "theory.", then the measurements prefixed
// "measured." (the last, Q from the half-power width of a sweep); a quantity
// that does not apply is nan.
void PrintResults(std::FILE* out, const RunQuantities& quantities, double sweepQuality,
                  const SteadyEnergy& steady = {});

// The points of a sweep as CSV, the program's export of them.
void PrintSweep(std::FILE* out, const FrequencySweep& sweep);

} // namespace resotron
