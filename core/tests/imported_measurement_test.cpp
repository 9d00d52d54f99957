/*
 * Exports a fitted swing record and a resonance curve through WriteMeasurementCsv, then reads each
 * file back with ParseMeasurementTable under a one-line header. The checks go through the importer
 * rather than comparing text, so the columns are judged as the program itself reads them.
 * PhasesAsArgument is tested apart from the import, on bare vectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/imported_measurement.h"
#include "core/measurement_table.h"

using namespace resotron;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// On a parse failure the check is reported and an empty table comes back, so later Column lookups
// fail with a message instead of dereferencing an empty optional.
MeasurementTable ReadBack(const std::string& csv)
{
    TableDialect dialect;
    dialect.headerLines = 1;
    TableParse parse = ParseMeasurementTable(csv, dialect);
    EXPECT_TRUE(parse.table.has_value()) << csv.substr(0, 200);
    return parse.table ? *parse.table : MeasurementTable{};
}

const std::vector<double>& Column(const MeasurementTable& table, const std::string& header)
{
    for (const MeasuredColumn& c : table.columns)
        if (c.header == header)
            return c.values;
    ADD_FAILURE() << "no column " << header;
    // A static empty vector lets the caller keep a reference after the reported failure; indexing
    // it is still out of range, which is why callers check sizes first.
    static const std::vector<double> none;
    return none;
}

} // namespace

// A noise-free swing fitted and exported: the file holds the window's samples
// only, exactly as measured, the curve agrees with the swing that made the
// data, and each residual is the difference of the two columns beside it.
TEST(MeasurementCsv, RecordWritesTheWindowWithTheFittedCurve)
{
    const double w = 3.0, delta = 0.2, a = 0.25, phi = 0.4, c = -0.01;
    MeasuredRecord record;
    for (int i = 0; i < 800; ++i) {
        // The window 1.0…9.0 holds samples i = 48…560, that is 513 = 8·64 + 1 rows, matching the
        // size expected below.
        const double t = 0.25 + i / 64.0; // exact binary fractions: the window's ends are samples
        const double tau = t - 1.0;
        record.times.push_back(t);
        // Before τ = 0 the swing has not started and the record holds only the offset c.
        record.values.push_back(tau < 0 ? c : a * std::exp(-delta * tau) * std::cos(w * tau + phi) + c);
    }
    // Index 200 lies at t = 0.25 + 200/64 = 3.375, inside the window, so exactly one blank is
    // expected in the export.
    record.values[200] = kNaN; // a blank cell
    OscillationFitOptions options;
    options.from = 1.0;
    options.to = 9.0;
    OscillationFitResult fitted = FitOscillation(record.times, record.values, options);
    ASSERT_TRUE(fitted.fit) << fitted.problem.source;
    record.fit = *fitted.fit;
    std::ostringstream out;
    WriteMeasurementCsv(out, {"swing.csv", "x", record});
    const std::string csv = out.str();
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "t_s,measured,fitted,residual");

    const MeasurementTable table = ReadBack(csv);
    const std::vector<double>& t = Column(table, "t_s");
    const std::vector<double>& x = Column(table, "measured");
    const std::vector<double>& fit = Column(table, "fitted");
    const std::vector<double>& residual = Column(table, "residual");
    ASSERT_EQ(t.size(), std::size_t(8 * 64 + 1));
    EXPECT_EQ(t.front(), 1.0);
    EXPECT_EQ(t.back(), 9.0);
    int blanks = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Inverts t = 0.25 + i/64 to find the source sample; for example t = 1.0 gives i = 48.
        const std::size_t source = std::size_t(std::lround((t[i] - 0.25) * 64));
        EXPECT_EQ(t[i], record.times[source]);
        if (std::isnan(record.values[source])) {
            ++blanks;
            EXPECT_TRUE(std::isnan(x[i]) && std::isnan(residual[i]));
            continue;
        }
        EXPECT_EQ(x[i], record.values[source]);
        const double tau = t[i] - 1.0;
        EXPECT_NEAR(fit[i], a * std::exp(-delta * tau) * std::cos(w * tau + phi) + c, 1e-7) << t[i];
        // Exact equality: the written residual must be the same subtraction of the two written
        // columns, with nothing rounded in between.
        EXPECT_EQ(residual[i], x[i] - fit[i]);
    }
    EXPECT_EQ(blanks, 1);
}

// A curve's optional columns appear exactly when the table had them, and the
// fitted amplitude is h/√((ω₀² − ω²)² + 4δ²ω²) of the fit's values.
TEST(MeasurementCsv, CurveWritesItsColumnsAndTheFittedAmplitude)
{
    struct Case {
        bool errors, phases;
        const char* header;
    };
    const Case cases[] = {
        {false, false, "omega_rad_per_s,amplitude,fitted_amplitude"},
        {true, false, "omega_rad_per_s,amplitude,amplitude_error,fitted_amplitude"},
        {false, true, "omega_rad_per_s,amplitude,phase_rad,fitted_amplitude"},
        {true, true, "omega_rad_per_s,amplitude,amplitude_error,phase_rad,fitted_amplitude"},
    };
    for (const Case& k : cases) {
        MeasuredCurve curve;
        curve.fit.naturalFrequency = {5.0, 0.01};
        curve.fit.dampingFactor = {0.25, 0.01};
        curve.fit.scale = {2.0, 0.1};
        for (int i = 1; i <= 9; ++i) {
            curve.frequencies.push_back(i);
            curve.amplitudes.push_back(0.1 * i);
            if (k.errors)
                curve.uncertainties.push_back(0.01 * i);
            if (k.phases)
                curve.phases.push_back(i == 4 ? kNaN : 0.3 * i);
        }
        std::ostringstream out;
        WriteMeasurementCsv(out, {"curve.csv", "A", curve});
        const std::string csv = out.str();
        EXPECT_EQ(csv.substr(0, csv.find('\n')), k.header);
        const MeasurementTable table = ReadBack(csv);
        const std::vector<double>& w = Column(table, "omega_rad_per_s");
        const std::vector<double>& fitted = Column(table, "fitted_amplitude");
        ASSERT_EQ(w.size(), 9u);
        for (std::size_t i = 0; i < w.size(); ++i) {
            // ω₀ = 5 gives u = ω₀² − ω², δ = 0.25 gives 4δ² = 0.25, and h = 2; at ω = 5, u = 0 and
            // the amplitude is 2/√(0.25·25) = 0.8.
            const double u = 25.0 - w[i] * w[i];
            EXPECT_NEAR(fitted[i], 2.0 / std::sqrt(u * u + 0.25 * w[i] * w[i]), 1e-12) << w[i];
        }
        // Index 2 is the row of ω = 3.
        EXPECT_EQ(Column(table, "amplitude")[2], 0.1 * 3);
        if (k.errors) {
            EXPECT_EQ(Column(table, "amplitude_error")[8], 0.01 * 9);
        }
        if (k.phases) {
            // Index 3 is the row of i = 4, whose phase was left blank.
            EXPECT_TRUE(std::isnan(Column(table, "phase_rad")[3]));
            EXPECT_EQ(Column(table, "phase_rad")[4], 0.3 * 5);
        }
    }
}

// Lags are turned into the phase diagram's arg K; a column already in that
// convention stays as it is.
TEST(MeasurementCsv, PhasesTurnIntoTheDiagramsConvention)
{
    const double pi = std::numbers::pi;
    struct Case {
        std::vector<double> in, out;
    };
    // Columns holding positive lags are negated; a column with none keeps its values; a blank
    // stays NaN; an empty input gives an empty output.
    const Case cases[] = {
        {{0.1, pi / 2, pi}, {-0.1, -pi / 2, -pi}},
        {{-0.1, -pi / 2, 0.0}, {-0.1, -pi / 2, 0.0}},
        {{0.0, 0.5, kNaN}, {-0.0, -0.5, kNaN}},
        {{}, {}},
    };
    for (const Case& k : cases) {
        const std::vector<double> got = PhasesAsArgument(k.in);
        ASSERT_EQ(got.size(), k.out.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == k.out[i] || (std::isnan(got[i]) && std::isnan(k.out[i])));
    }
}
