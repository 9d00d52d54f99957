// Random and mutated measurement files: one short message and no table, or a
// table whose columns agree in length and whose pairs point at time columns;
// a fit of what was read, as a record or as a resonance curve, either gives
// finite values or says why not, and its export reads back whole.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "core/imported_measurement.h"
#include "core/measurement_table.h"
#include "core/oscillation_fit.h"
#include "tests/fuzz/fuzz_check.h"

using namespace resotron;

namespace {

// True for a message that is not empty, has no newline and is under 300 characters, as every
// refusal checked here must be.
bool OneShortLine(const Message& message)
{
    const std::string text = message.Text();
    return !text.empty() && text.find('\n') == std::string::npos && text.size() < 300;
}

// Checks the shape of one parse: a refusal carries only a message, while a table carries no
// message, at least one row and run, a bounded column count, equal column lengths and pair indices
// that land on time columns.
void CheckParse(const TableParse& parse)
{
    // Every parse passed here was made without a stop callback, so none may report a cancel.
    Require(!parse.cancelled, "nothing cancels without being asked");
    if (!parse.table) {
        Require(OneShortLine(parse.problem), "a refused text has one short message");
        return;
    }
    Require(parse.problem.Empty(), "a table comes without a message");
    const MeasurementTable& table = *parse.table;
    Require(!table.columns.empty() && table.columns.size() <= kMaxMeasuredColumns, "a table has a bounded number of columns");
    Require(table.Rows() > 0, "a table has a row");
    Require(table.runs >= 1, "a table has a run");
    for (const MeasuredColumn& column : table.columns) {
        Require(column.values.size() == table.Rows(), "every column is as long as the table");
        // A negative time column means the column is unpaired; a non-negative one must be a valid
        // index naming a time column.
        if (column.timeColumn >= 0)
            Require(static_cast<std::size_t>(column.timeColumn) < table.columns.size() &&
                        table.columns[static_cast<std::size_t>(column.timeColumn)].isTime,
                    "a signal is paired with a time column");
        Require(!column.isTime || column.timeColumn == -1, "a time column has no time of its own");
    }
}

// The export read back by the importer: a header and one row per entry.
void CheckExport(const ImportedMeasurement& measurement, std::size_t rows, std::size_t columns)
{
    std::ostringstream out;
    WriteMeasurementCsv(out, measurement);
    // The export is read back in the dialect it is written in: comma separators, point decimals
    // and one header line.
    TableParse back = ParseMeasurementTable(out.str(), {ColumnSeparator::Comma, DecimalMark::Point, 1});
    // With zero rows no table is required, since a header alone has no row to read.
    Require(rows == 0 || (back.table && back.table->Rows() == rows && back.table->columns.size() == columns),
            "an export reads back with a row per entry");
}

// Takes the first column as frequencies, the second as amplitudes and an optional third as phases,
// fits a resonance curve to them, and expects either a short refusal or finite fitted values and
// an export that reads back whole.
void CheckCurve(const MeasurementTable& table)
{
    // A curve needs at least a frequency and an amplitude column.
    if (table.columns.size() < 2)
        return;
    MeasuredCurve curve;
    curve.frequencies = table.columns[0].values;
    curve.amplitudes = table.columns[1].values;
    if (table.columns.size() > 2)
        curve.phases = PhasesAsArgument(table.columns[2].values);
    const ResponseFitResult result = FitResponse({curve.frequencies, curve.amplitudes, {}, curve.phases});
    if (!result.fit) {
        Require(OneShortLine(result.problem), "a refused curve has one short message");
        return;
    }
    const ResponseFit& fit = *result.fit;
    for (const FitValue& v : {fit.naturalFrequency, fit.dampingFactor, fit.scale})
        Require(std::isfinite(v.value), "a curve's fitted values are finite");
    curve.fit = fit;
    // The export has 3 columns, or 4 when phases were read; e.g. a two-column table of 50 rows
    // must read back as 50 rows by 3 columns.
    CheckExport({"fuzz.csv", "A", curve}, curve.frequencies.size(), curve.phases.empty() ? 3 : 4);
}

// Fits a damped oscillation to the first signal against its paired time column, then checks the
// fit's values, errors, residual count and export.
void CheckFit(const MeasurementTable& table)
{
    const std::optional<int> signal = table.FirstSignal();
    // A signal with no paired time column has nothing to be fitted against.
    if (!signal || table.columns[static_cast<std::size_t>(*signal)].timeColumn < 0)
        return;
    const MeasuredColumn& x = table.columns[static_cast<std::size_t>(*signal)];
    const OscillationFitResult result =
        FitOscillation(table.columns[static_cast<std::size_t>(x.timeColumn)].values, x.values);
    if (!result.fit) {
        Require(OneShortLine(result.problem), "a refused fit has one short message");
        return;
    }
    const OscillationFit& fit = *result.fit;
    for (const FitValue& v : {fit.dampedFrequency, fit.dampingFactor, fit.amplitude, fit.phase, fit.offset})
        Require(std::isfinite(v.value) && std::isfinite(v.error), "a fit's values and errors are finite");
    Require(fit.dampedFrequency.value > 0.0 && fit.amplitude.value > 0.0, "a fit has a frequency and an amplitude");
    // The fit must use at least kMinFitPoints points and keep exactly one residual for each.
    Require(fit.points >= kMinFitPoints && fit.residuals.size() == static_cast<std::size_t>(fit.points),
            "a fit keeps a residual per point");
    const std::vector<double>& t = table.columns[static_cast<std::size_t>(x.timeColumn)].values;
    // Only samples inside the fit window are expected in the export, both ends included; e.g.
    // times 0, 1, 2, 3 with a window from 1 to 2 expect 2 rows.
    std::size_t inWindow = 0;
    for (const double time : t)
        inWindow += time >= fit.window.from && time <= fit.window.to;
    CheckExport({"fuzz.csv", "x", MeasuredRecord{t, x.values, fit}}, inWindow, 4);
}

} // namespace

// Runs the detected dialect, then every offered dialect, then a parse that stops at once, all over
// the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TableGuess guess = DetectTableDialect(text);
    const TableParse parse = ParseMeasurementTable(text, guess.dialect);
    CheckParse(parse);
    // When detection finds no dialect, parsing with the dialect it returns anyway must give no
    // table.
    Require(guess.found || !parse.table, "a text with no dialect that reads numbers gives no table");
    if (parse.table) {
        CheckFit(*parse.table);
        CheckCurve(*parse.table);
    }
    // Every dialect a student may pick reads the text or refuses it.
    for (const ColumnSeparator separator :
         {ColumnSeparator::Comma, ColumnSeparator::Semicolon, ColumnSeparator::Tab, ColumnSeparator::Spaces})
        for (const DecimalMark mark : {DecimalMark::Point, DecimalMark::Comma})
            for (const int header : {0, 1, 3})
                CheckParse(ParseMeasurementTable(text, {separator, mark, header}));
    // The progress callback returns false on every call; the check below expects exactly the texts
    // that gave a table to come back cancelled, and a refusal to stay an uncancelled refusal.
    const TableParse stopped = ParseMeasurementTable(text, guess.dialect, [](double) { return false; });
    Require(!stopped.table && stopped.cancelled == parse.table.has_value(), "a cancelled parse gives no table");
    return 0;
}
