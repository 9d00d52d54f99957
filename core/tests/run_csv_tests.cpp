/*
 * Checks RunCsv and DiagramCsv, which turn a ComputeRun result into CSV text. Parse reads that
 * text back into a header and numeric rows with std::from_chars, which ignores the locale, so a
 * field written with a decimal comma breaks the column count. The tests compare columns bit for
 * bit with the stored series and check the written velocity against a numerical slope of x. They
 * also check the energy balance, the steady power formula, and the Nyquist points against the
 * transfer function. Further tests expect empty output when data is missing or a kind is not
 * offered, and a decimal point under comma locales.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/compute_run.h"
#include "core/run_csv.h"

using namespace resotron;

namespace {

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<double>> rows;

    // Gives the index of the first matching name, or −1 when the column is absent; the tests use
    // −1 to skip columns that a system does not write.
    int Column(const std::string& name) const
    {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name)
                return static_cast<int>(i);
        return -1;
    }
};

// Splits on every comma with no quoting, so "0,05" becomes two fields; a trailing comma gives no
// empty last field.
std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// Reads the CSV back; every field of a data row must be a whole number text.
Table Parse(const std::string& csv)
{
    Table table;
    std::istringstream in(csv);
    std::string line;
    // Empty text gives a table with no header and no rows.
    if (!std::getline(in, line))
        return table;
    table.header = SplitFields(line);
    while (std::getline(in, line)) {
        std::vector<double> row;
        for (const std::string& field : SplitFields(line)) {
            double value = 0.0;
            // The whole field must be consumed; from_chars also accepts "inf", which the Nyquist
            // test needs for its last frequency.
            const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
            EXPECT_TRUE(ec == std::errc() && end == field.data() + field.size()) << "field '" << field << "'";
            row.push_back(value);
        }
        // A short or long row is reported, but it is still kept.
        EXPECT_EQ(row.size(), table.header.size()) << line;
        table.rows.push_back(row);
    }
    return table;
}

struct RunCase {
    const char* name;
    SystemType system;
    double step;
    Parameters parameters;
    std::vector<std::string> header;
};

// Starts from default Parameters and applies one change; the capture-less lambdas below convert to
// this function pointer.
Parameters With(void (*change)(Parameters&))
{
    Parameters p;
    change(p);
    return p;
}

// Each case names its system, step, parameters and expected header; driven systems write six
// columns, the damper five with y_m last.
std::vector<RunCase> RunCases()
{
    using enum SystemType;
    const std::vector<std::string> single{"t_s", "x_m", "v_m_per_s"};
    const std::vector<std::string> driven{"t_s", "x_m", "natural_m", "forced_m", "v_m_per_s", "F_N"};
    return {
        {"free", Free, 0.01, {}, single},
        {"damped", Damped, 0.01, {}, single},
        {"over-damped", Damped, 0.01, With([](Parameters& p) { p.friction = 2.0; }), single},
        {"driven", Driven, 0.01, With([](Parameters& p) { p.driveFrequency = 2.3; }), driven},
        // ω = ω₀ = √(k/m): the forced part grows linearly.
        {"driven at resonance", Driven, 0.01, With([](Parameters& p) { p.mass = 1.0; p.stiffness = 4.0; p.driveFrequency = 2.0; }), driven},
        {"driven damped", DrivenDamped, 0.01, With([](Parameters& p) { p.driveFrequency = 1.7; }), driven},
        {"driven over-damped", DrivenDamped, 0.01, With([](Parameters& p) { p.friction = 2.5; }), driven},
        {"damper", DynamicDamper, 0.05, {}, {"t_s", "x_m", "v_m_per_s", "F_N", "y_m"}},
        {"damper, coarse step", DynamicDamper, 0.1, With([](Parameters& p) { p.damperFriction = 0.5; }), {"t_s", "x_m", "v_m_per_s", "F_N", "y_m"}},
    };
}

TEST(RunCsv, EveryColumnIsTheRunOrItsDerivative)
{
    for (const RunCase& c : RunCases()) {
        SCOPED_TRACE(c.name);
        const RunSettings settings{c.system, c.step, 20.0, DiagramKind::Amplitude};
        const Parameters& p = c.parameters;
        const RunResult run = ComputeRun(p, settings);
        const Table table = Parse(RunCsv(run, p));
        ASSERT_EQ(table.header, c.header);
        // One row per frame of the run.
        ASSERT_EQ(static_cast<int>(table.rows.size()), run.FrameCount());

        const int v = table.Column("v_m_per_s");
        const int force = table.Column("F_N");
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const auto& row = table.rows[i];
            const int n = static_cast<int>(i);
            // The stored series come back bit for bit.
            ASSERT_EQ(row[0], run.load[n].first);
            ASSERT_EQ(row[1], run.load[n].second);
            // natural_m and forced_m sit at indices 2 and 3 only in the driven header.
            if (table.Column("natural_m") >= 0) {
                ASSERT_EQ(row[2], run.natural[n].second);
                ASSERT_EQ(row[3], run.forced[n].second);
            }
            if (table.Column("y_m") >= 0) {
                // On the damper, v_m_per_s is found by name (index 2) and must equal the stored
                // load velocity exactly.
                ASSERT_EQ(row[static_cast<std::size_t>(table.Column("y_m"))], run.damper[n].second);
                ASSERT_EQ(row[static_cast<std::size_t>(v)], run.loadVelocity[n].second);
            }
            if (force >= 0) {
                // The force column must be F₀·cos(Ωt) at the written time, to 1e-12 absolute.
                ASSERT_NEAR(row[static_cast<std::size_t>(force)],
                            p.forceAmplitude * std::cos(p.driveFrequency * row[0]), 1e-12);
            }
        }
        // The velocity starts at v₀ and is the slope of x: the three-point
        // derivative over neighbouring samples (spaced unevenly on the damper)
        // agrees to the order of the spacing squared.
        const auto vAt = [&](std::size_t i) { return table.rows[i][static_cast<std::size_t>(v)]; };
        EXPECT_NEAR(vAt(0), p.initialVelocity, 1e-12);
        double worst = 0.0;
        double largest = 0.0;
        // The damper's integration takes the entered state as the state at
        // 0.01, which puts a kink between its first two samples.
        const std::size_t first = c.system == SystemType::DynamicDamper ? 2 : 1;
        for (std::size_t i = first; i + 1 < table.rows.size(); ++i) {
            const auto& [t0, x0] = std::pair(table.rows[i - 1][0], table.rows[i - 1][1]);
            const auto& [t1, x1] = std::pair(table.rows[i][0], table.rows[i][1]);
            const auto& [t2, x2] = std::pair(table.rows[i + 1][0], table.rows[i + 1][1]);
            const double back = t1 - t0;
            const double ahead = t2 - t1;
            // Slope at the middle point of the parabola through three samples with spacings back
            // and ahead; with even spacing h it reduces to (x2 − x0)/(2h), the central difference.
            const double slope =
                (back * back * (x2 - x1) + ahead * ahead * (x1 - x0)) / (back * ahead * (back + ahead));
            worst = std::max(worst, std::fabs(slope - vAt(i)));
            largest = std::max(largest, std::fabs(vAt(i)));
        }
        // Allowed error is 0.1 % of the largest |v| seen, or 0.5 % on the damper.
        EXPECT_LT(worst, (c.system == SystemType::DynamicDamper ? 5e-3 : 1e-3) * largest);
    }
}

TEST(RunCsv, PhasePortraitVelocityIsTheStoredOne)
{
    const RunSettings settings{SystemType::Damped, 0.05, 20.0, DiagramKind::Amplitude};
    const RunResult run = ComputeRun(Parameters{}, settings);
    const Table table = Parse(RunCsv(run, Parameters{}));
    // One row per point of run.diagram, and the third column equals that point's second value
    // exactly.
    ASSERT_EQ(static_cast<int>(table.rows.size()), run.diagram.Count());
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        ASSERT_EQ(table.rows[i][2], run.diagram[static_cast<int>(i)].second);
}

TEST(RunCsv, NothingToWriteWithoutMotionOrWithoutTheDampersVelocity)
{
    // A default RunResult writes nothing.
    EXPECT_EQ(RunCsv(RunResult{}, Parameters{}), "");
    // A damper run whose velocity stops short of its frames: no velocities
    // are made up.
    const RunSettings settings{SystemType::DynamicDamper, 0.05, 20.0, DiagramKind::Amplitude};
    RunResult run = ComputeRun(Parameters{}, settings);
    ASSERT_NE(RunCsv(run, Parameters{}), "");
    // Velocity one sample short of the frame count, and then none at all; both must give empty
    // text.
    run.loadVelocity.Truncate(static_cast<std::size_t>(run.FrameCount() - 1));
    EXPECT_EQ(RunCsv(run, Parameters{}), "");
    run.loadVelocity.Clear();
    EXPECT_EQ(RunCsv(run, Parameters{}), "");
}

TEST(DiagramCsv, EachCharacteristicIsItsSeries)
{
    using enum SystemType;
    using enum DiagramKind;
    struct Case {
        SystemType system;
        DiagramKind kind;
        std::vector<std::string> header;
    };
    const Case cases[] = {
        {Free, PhasePortrait, {"x_m", "v_m_per_s"}},
        {Damped, PhasePortrait, {"x_m", "v_m_per_s"}},
        {Driven, Amplitude, {"omega_rad_per_s", "amplitude_m"}},
        {DrivenDamped, Amplitude, {"omega_rad_per_s", "amplitude_m"}},
        {DrivenDamped, Phase, {"omega_rad_per_s", "phase_rad"}},
        {DrivenDamped, Nyquist, {"re_m", "im_m", "omega_rad_per_s"}},
        {DynamicDamper, Amplitude, {"omega_rad_per_s", "amplitude_m"}},
    };
    for (const Case& c : cases) {
        // Encodes the case as system·10 + kind so a failure names it.
        SCOPED_TRACE(static_cast<int>(c.system) * 10 + static_cast<int>(c.kind));
        const RunResult run = ComputeRun(Parameters{}, {c.system, 0.05, 20.0, c.kind});
        const Series& series = run.Diagram(c.kind);
        const Table table = Parse(DiagramCsv(run, c.kind));
        ASSERT_EQ(table.header, c.header);
        ASSERT_EQ(static_cast<int>(table.rows.size()), series.Count());
        // At least 11 points, so the comparison cannot pass on a near-empty series.
        ASSERT_GT(series.Count(), 10);
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            // The first two columns of every kind are the series' pair; Nyquist's third column is
            // checked in the next test.
            ASSERT_EQ(table.rows[i][0], series[static_cast<int>(i)].first);
            ASSERT_EQ(table.rows[i][1], series[static_cast<int>(i)].second);
        }
    }
}

TEST(DiagramCsv, NyquistFrequenciesGiveBackEachPoint)
{
    Parameters p;
    // Light friction gives a tall loop, with many points near resonance.
    p.friction = 0.05;  // a tall loop
    const RunResult run = ComputeRun(p, {SystemType::DrivenDamped, 0.05, 20.0, DiagramKind::Nyquist});
    const Table table = Parse(DiagramCsv(run, DiagramKind::Nyquist));
    const Oscillator& oscillator = run.oscillator;
    ASSERT_GT(table.rows.size(), 100u);
    // The curve runs from ω = 0 to an infinite ω at the origin; the loop below stops before that
    // last row.
    EXPECT_EQ(table.rows.front()[2], 0.0);
    EXPECT_TRUE(std::isinf(table.rows.back()[2]));  // the closing point 0, 0
    double previous = -1.0;
    for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
        const double w = table.rows[i][2];
        // Frequencies must rise strictly; −1 lets the first ω of 0 pass.
        EXPECT_GT(w, previous);
        previous = w;
        const Oscillator::Complex k = oscillator.TransferFunction(w);
        const double scale = std::hypot(k.re, k.im);
        // Tolerance scales with |K(iω)|, so small points far from resonance are held to the same
        // relative accuracy.
        ASSERT_NEAR(k.re, table.rows[i][0], 1e-9 * scale) << "at " << w;
        ASSERT_NEAR(k.im, table.rows[i][1], 1e-9 * scale) << "at " << w;
    }
}

TEST(DiagramCsv, AKindTheSystemDoesNotOfferGivesNothing)
{
    // Driven offers no phase or phase portrait, an empty run offers nothing, and Free offers no
    // amplitude or power; each gives empty text.
    const RunResult run = ComputeRun(Parameters{}, {SystemType::Driven, 0.05, 20.0, DiagramKind::Amplitude});
    EXPECT_EQ(DiagramCsv(run, DiagramKind::Phase), "");
    EXPECT_EQ(DiagramCsv(run, DiagramKind::PhasePortrait), "");
    EXPECT_EQ(DiagramCsv(RunResult{}, DiagramKind::Amplitude), "");
    EXPECT_EQ(DiagramCsv(RunResult{}, DiagramKind::Energy), "");
    const RunResult free = ComputeRun(Parameters{}, {SystemType::Free, 0.05, 20.0, DiagramKind::PhasePortrait});
    EXPECT_EQ(DiagramCsv(free, DiagramKind::Amplitude), "");
    EXPECT_EQ(DiagramCsv(free, DiagramKind::Power), "");
}

// The energy as written closes its own balance at every sample, one row a
// frame of the run; what a system has no drive or friction for stays zero.
TEST(DiagramCsv, EnergyRowsCloseTheirBalance)
{
    using enum SystemType;
    // Columns are 0 t, 1 kinetic, 2 potential, 3 total, 4 drive work, 5 dissipated.
    for (const SystemType system : {Free, Damped, Driven, DrivenDamped, DynamicDamper}) {
        SCOPED_TRACE(static_cast<int>(system));
        const RunResult run = ComputeRun(Parameters{}, {system, 0.05, 20.0, DiagramKind::Energy});
        const Table table = Parse(DiagramCsv(run, DiagramKind::Energy));
        ASSERT_EQ(table.header, (std::vector<std::string>{"t_s", "kinetic_J", "potential_J", "total_J", "drive_work_J",
                                                           "dissipated_J"}));
        ASSERT_EQ(static_cast<int>(table.rows.size()), run.FrameCount());
        double largest = 0.0;
        for (const auto& row : table.rows)
            largest = std::max(largest, row[3]);
        // A positive largest total keeps the tolerances below from collapsing to zero.
        ASSERT_GT(largest, 0.0);
        const double e0 = table.rows.front()[3];
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const auto& row = table.rows[i];
            ASSERT_EQ(row[0], run.load[static_cast<int>(i)].first);
            // Total must equal kinetic plus potential.
            ASSERT_NEAR(row[3], row[1] + row[2], 1e-12 * largest);
            // The damper's balance is its integration's: far looser.
            ASSERT_NEAR(row[3] - e0, row[4] - row[5], (system == DynamicDamper ? 1e-4 : 1e-9) * largest) << "row " << i;
        }
        const auto& last = table.rows.back();
        // Both directions are checked: drive work is exactly zero only for Free and Damped, and
        // dissipation only for Free and Driven.
        EXPECT_EQ(last[4] == 0.0, system == Free || system == Damped);
        EXPECT_EQ(last[5] == 0.0, system == Free || system == Driven);
    }
}

// P(ω) = F₀²·δ·ω²/(m·[(ω₀² − ω²)² + 4δ²ω²]) of a single mass; the damper's
// two frictions share the drive's power between them.
TEST(DiagramCsv, PowerRowsAreTheSteadyPower)
{
    Parameters p;
    const RunResult run = ComputeRun(p, {SystemType::DrivenDamped, 0.05, 20.0, DiagramKind::Power});
    const Table table = Parse(DiagramCsv(run, DiagramKind::Power));
    ASSERT_EQ(table.header, (std::vector<std::string>{"omega_rad_per_s", "power_W"}));
    ASSERT_GT(table.rows.size(), 50u);
    // ω₀² = k/m and δ = c/(2m), as in the formula above.
    const double w0sq = p.stiffness / p.mass;
    const double delta = p.friction / (2.0 * p.mass);
    for (const auto& row : table.rows) {
        const double w = row[0];
        const double expected =
            p.forceAmplitude * p.forceAmplitude * delta * w * w / (p.mass * ((w0sq - w * w) * (w0sq - w * w) + 4 * delta * delta * w * w));
        // Relative tolerance 1e-12, with a floor of 1 for small powers.
        ASSERT_NEAR(row[1], expected, 1e-12 * std::max(1.0, expected)) << "at " << w;
    }

    const RunResult damper = ComputeRun(p, {SystemType::DynamicDamper, 0.05, 20.0, DiagramKind::Power});
    const Table shared = Parse(DiagramCsv(damper, DiagramKind::Power));
    ASSERT_EQ(shared.header,
              (std::vector<std::string>{"omega_rad_per_s", "power_W", "load_friction_W", "damper_friction_W"}));
    ASSERT_GT(shared.rows.size(), 50u);
    for (const auto& row : shared.rows)
        ASSERT_NEAR(row[1], row[2] + row[3], 1e-9 * std::max(1e-3, row[1])) << "at " << row[0];
}

// A numeric punctuation that writes "0,5", as a German or Russian locale does.
class CommaPoint : public std::numpunct<char> {
protected:
    // Decimal comma, with digits grouped in threes and separated by spaces; a writer that used the
    // global locale would print "0,05".
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

// Sets a process locale for one test and puts the previous one back.
class LocaleScope {
public:
    // std::locale::global returns the previous global locale, kept here to restore it. Only named
    // locales are passed to setlocale, because an unnamed one has name "*".
    explicit LocaleScope(const std::locale& locale) : m_previous(std::locale::global(locale))
    {
        if (!locale.name().empty() && locale.name() != "*")
            std::setlocale(LC_ALL, locale.name().c_str());
    }
    ~LocaleScope()
    {
        // The C locale is reset to "C" rather than to what it was before the scope.
        std::locale::global(m_previous);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale m_previous;
};

void ExpectDecimalPoints(const std::string& csv)
{
    const Table table = Parse(csv);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.header.size(), table.rows.front().size());
    // With step 0.05 the second row starts with "0.05,"; under a comma locale it would read
    // "0,05,".
    EXPECT_NE(csv.find("0.05,"), std::string::npos);  // the second sample's time
}

TEST(RunCsv, DecimalPointUnderACommaLocale)
{
    const LocaleScope scope(std::locale(std::locale::classic(), new CommaPoint));
    const RunSettings settings{SystemType::DrivenDamped, 0.05, 20.0, DiagramKind::Amplitude};
    ExpectDecimalPoints(RunCsv(ComputeRun(Parameters{}, settings), Parameters{}));
}

TEST(RunCsv, DecimalPointUnderAnInstalledRussianOrGermanLocale)
{
    // std::locale throws runtime_error for a name that is not installed. The first name that works
    // runs the check and returns; if none works, the test is skipped.
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        std::locale locale;
        try {
            locale = std::locale(name);
        } catch (const std::runtime_error&) {
            continue;
        }
        const LocaleScope scope(locale);
        const RunSettings settings{SystemType::DynamicDamper, 0.05, 20.0, DiagramKind::Amplitude};
        ExpectDecimalPoints(RunCsv(ComputeRun(Parameters{}, settings), Parameters{}));
        return;
    }
    GTEST_SKIP() << "no ru_RU or de_DE locale is installed; the comma case above uses a facet of its own";
}

} // namespace
