#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/oscillation_fit.h"
#include "core/response_fit.h"

namespace resotron {

// A record over time and the free oscillation fitted to it.
struct MeasuredRecord {
    std::vector<double> times;
    std::vector<double> values;
    OscillationFit fit;
};

// A resonance curve and |K|·h fitted to it; the uncertainties and phases are
// empty when the table had none.
struct MeasuredCurve {
    std::vector<double> frequencies;
    std::vector<double> amplitudes;
    std::vector<double> uncertainties;
    std::vector<double> phases; // as the table gave them: see PhasesAsArgument
    ResponseFit fit;
};

// A measurement taken into the model: kept beside the runs it was taken
// into, drawn over them, and written into the report and the export.
struct ImportedMeasurement {
    std::string source; // the file's name
    std::string signal; // the column fitted
    std::variant<MeasuredRecord, MeasuredCurve> data;

    const MeasuredRecord* Record() const { return std::get_if<MeasuredRecord>(&data); }
    const MeasuredCurve* Curve() const { return std::get_if<MeasuredCurve>(&data); }
};

// A record's samples inside the fit's window, each with the fitted value and
// the residual; a curve's points, each with the fitted amplitude. CSV with a
// header row, a decimal point, values that read back exactly, blank for a
// sample the table left blank.
void WriteMeasurementCsv(std::ostream& out, const ImportedMeasurement& measurement);

} // namespace resotron
