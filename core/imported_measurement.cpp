/*
 * Writes an imported measurement as CSV. WriteMeasurementCsv checks which alternative the variant
 * holds and passes a record to WriteRecord or a curve to WriteCurve. Both write each value through
 * Field, so NaN and infinities become empty cells.
 */
#include "core/imported_measurement.h"

#include <cmath>
#include <string>

#include "core/number_format.h"

namespace resotron {

namespace {

std::string Field(double value) { return std::isfinite(value) ? ExactNumber(value) : std::string(); }

void WriteRecord(std::ostream& out, const MeasuredRecord& r)
{
    out << "t_s,measured,fitted,residual\n";
    const FitWindow& w = r.fit.window;
    // Rows stop at the shorter of times and values.
    for (std::size_t i = 0; i < r.times.size() && i < r.values.size(); ++i) {
        const double t = r.times[i];
        // Samples outside the fit's window are skipped, and so is a NaN time, because it fails
        // both comparisons.
        if (!(t >= w.from && t <= w.to))
            continue;
        const double fitted = FittedValue(r.fit, t);
        const double x = r.values[i];
        out << Field(t) << ',' << Field(x) << ',' << Field(fitted) << ',' << Field(x - fitted) << '\n';
    }
}

void WriteCurve(std::ostream& out, const MeasuredCurve& c)
{
    // An optional column is written only when its vector is non-empty; if that vector is shorter,
    // its cells are blank past its end.
    const bool errors = !c.uncertainties.empty();
    const bool phases = !c.phases.empty();
    out << "omega_rad_per_s,amplitude";
    if (errors)
        out << ",amplitude_error";
    if (phases)
        out << ",phase_rad";
    out << ",fitted_amplitude\n";
    for (std::size_t i = 0; i < c.frequencies.size() && i < c.amplitudes.size(); ++i) {
        const double w = c.frequencies[i];
        out << Field(w) << ',' << Field(c.amplitudes[i]);
        if (errors)
            out << ',' << (i < c.uncertainties.size() ? Field(c.uncertainties[i]) : std::string());
        if (phases)
            out << ',' << (i < c.phases.size() ? Field(c.phases[i]) : std::string());
        // A frequency at or below zero gets a blank fitted cell, and FittedAmplitude is not called
        // for it.
        out << ',' << (w > 0.0 ? Field(FittedAmplitude(c.fit, w)) : std::string()) << '\n';
    }
}

} // namespace

void WriteMeasurementCsv(std::ostream& out, const ImportedMeasurement& measurement)
{
    if (const MeasuredRecord* record = measurement.Record())
        WriteRecord(out, *record);
    else if (const MeasuredCurve* curve = measurement.Curve())
        WriteCurve(out, *curve);
}

} // namespace resotron
