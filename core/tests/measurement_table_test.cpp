/*
 * Feeds logger exports, inline text and malformed input to the dialect guess and the table reader.
 * DetectTableDialect guesses the separator, decimal mark, header lines, headers and runs;
 * ParseMeasurementTable then reads the text with a dialect it is given, which need not be the
 * guessed one. Column names are also split into quantity, unit and run. Further checks cover the
 * radian factor of a unit, column lookup, refusals and their messages, rows of empty cells,
 * progress reporting with cancellation, and the preview's first lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/measurement_table.h"

using namespace resotron;

namespace {

// The dialect fixtures are the fuzz target's seeds as well.
std::string Fixture(const std::string& name)
{
    // Binary mode keeps the byte-order mark and carriage returns as they are, so the reader has to
    // cope with both.
    std::ifstream in(std::string(RESOTRON_MEASUREMENT_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// times marks the time columns, and pairs gives each column's expected timeColumn, −1 for a time
// column itself; rows is the length of every column.
struct DialectCase {
    const char* file;
    TableDialect dialect;
    std::vector<std::string> headers;
    std::vector<bool> times;
    std::vector<int> pairs;
    int runs;
    std::vector<std::vector<double>> firstRows; // NaN for a blank cell
    std::size_t rows;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A blank cell reads as NaN, which equals nothing, so both sides being NaN counts as the same
// cell.
bool SameCell(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

TEST(MeasurementTable, ReadsEachLoggersDialect)
{
    using enum ColumnSeparator;
    // Each dialect is {separator, decimal mark, header lines}. In the Capstone file, run 3 is a
    // row shorter than run 1, so its columns end in NaN and the table still reports 4 rows. A file
    // without a header gets empty names.
    const std::vector<DialectCase> cases{
        {"decimal_comma.csv", {Semicolon, DecimalMark::Comma, 1}, {"t", "x"}, {true, false}, {-1, 0}, 1,
         {{0.0, 0.05}, {0.01, -0.035}}, 4},
        {"logger_pro_tab.txt", {Tab, DecimalMark::Point, 2}, {"Time (s)", "Position (m)"}, {true, false}, {-1, 0}, 1,
         {{0.0, 0.12}, {0.05, 0.10}}, 4},
        {"spaces.txt", {Spaces, DecimalMark::Point, 1}, {"t", "x"}, {true, false}, {-1, 0}, 1,
         {{0.0, 1.0}, {0.01, 0.951}}, 3},
        {"phyphox_bom.csv", {Comma, DecimalMark::Point, 1},
         {"Time (s)", "Acceleration x (m/s^2)", "Acceleration y (m/s^2)"}, {true, false, false}, {-1, 0, 0}, 1,
         {{0.0, 9.364549e-3, -1.2e-2}, {4.995e-3, 1.1e-2, -1.0e-2}}, 3},
        {"capstone_runs.csv", {Comma, DecimalMark::Point, 1},
         {"Time (s) Run #1", "Angle, Ch 1+2 (rad) Run #1", "Time (s) Run #3", "Angle, Ch 1+2 (rad) Run #3"},
         {true, false, true, false}, {-1, 0, -1, 2}, 2,
         {{0.0, 0.5, 0.0, 0.4}, {0.02, 0.45, 0.02, 0.38}, {0.04, 0.31, kNaN, kNaN}}, 4},
        {"no_header.csv", {Comma, DecimalMark::Point, 0}, {"", ""}, {true, false}, {-1, 0}, 1,
         {{0.0, 1.5}, {0.1, 1.2}}, 4},
        // Names, symbols and units on three lines under a preamble.
        {"logger_pro_text.txt", {Tab, DecimalMark::Point, 7}, {"Time (s)", "Position (m)", "Velocity (m/s)"},
         {true, false, false}, {-1, 0, 0}, 1, {{0.0, 0.12, 0.0}, {0.05, 0.1, -0.4}}, 3},
        // The data set before the name.
        {"logger_pro_runs.csv", {Comma, DecimalMark::Point, 1},
         {"Run 1: Time (s)", "Run 1: Position (m)", "Run 2: Time (s)", "Run 2: Position (m)"},
         {true, false, true, false}, {-1, 0, -1, 2}, 2, {{0.0, 0.1, 0.0, 0.2}}, 2},
    };
    for (const DialectCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = Fixture(c.file);
        const TableGuess guess = DetectTableDialect(text);
        ASSERT_TRUE(guess.found);
        // Whole-dialect equality: separator, decimal mark and header line count must all match.
        EXPECT_EQ(guess.dialect, c.dialect);
        EXPECT_EQ(guess.headers, c.headers);
        EXPECT_EQ(guess.columns, static_cast<int>(c.headers.size()));
        EXPECT_EQ(guess.runs, c.runs);

        // The guessed dialect is handed back to the reader, the same path the import preview
        // takes.
        const TableParse parse = ParseMeasurementTable(text, guess.dialect);
        ASSERT_TRUE(parse.table) << parse.problem.Text();
        const MeasurementTable& table = *parse.table;
        ASSERT_EQ(table.columns.size(), c.headers.size());
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_EQ(table.runs, c.runs);
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            EXPECT_EQ(table.columns[i].header, c.headers[i]);
            EXPECT_EQ(table.columns[i].isTime, c.times[i]) << i;
            EXPECT_EQ(table.columns[i].timeColumn, c.pairs[i]) << i;
            EXPECT_EQ(table.columns[i].values.size(), c.rows);
        }
        for (std::size_t r = 0; r < c.firstRows.size(); ++r)
            for (std::size_t i = 0; i < c.firstRows[r].size(); ++i)
                EXPECT_TRUE(SameCell(table.columns[i].values[r], c.firstRows[r][i]))
                    << "row " << r << " column " << i << ": " << table.columns[i].values[r];
    }
}

TEST(MeasurementTable, NamesSplitIntoQuantityUnitAndRun)
{
    // The run number is taken from a trailing "Run #n", and the unit from the parentheses; the
    // comma inside the quantity stays part of it.
    const ColumnName capstone = ReadColumnName("Angle, Ch 1+2 (rad) Run #3");
    EXPECT_EQ(capstone.quantity, "Angle, Ch 1+2");
    EXPECT_EQ(capstone.unit, "rad");
    EXPECT_EQ(capstone.run, 3);
    // Square brackets are read as a unit just as parentheses are.
    const ColumnName russian = ReadColumnName("Время [с]");
    EXPECT_EQ(russian.quantity, "Время");
    EXPECT_EQ(russian.unit, "с");
    EXPECT_TRUE(NamesTime(russian));
    for (const char* time : {"Time (s)", "Zeit (s)", "t", "T (s) Run 2", "время (с)"})
        EXPECT_TRUE(NamesTime(ReadColumnName(time))) << time;
    // A word that merely starts like one, and a run that is part of a word.
    for (const char* other : {"Timer count", "x (m)", "temperature (K)"})
        EXPECT_FALSE(NamesTime(ReadColumnName(other))) << other;
    // The run is not read when "Run" is only part of a longer word, so this name has run 0.
    EXPECT_EQ(ReadColumnName("Rerun 2").run, 0);
    const ColumnName loggerPro = ReadColumnName("Run 12: Time (s)");
    EXPECT_EQ(loggerPro.run, 12);
    EXPECT_TRUE(NamesTime(loggerPro));
    // Text before a colon is dropped from the quantity, as with Logger Pro's "Run 12:" prefix.
    EXPECT_EQ(ReadColumnName("Latest: Position (m)").quantity, "Position");
}

// A resonance curve's frequencies and phases as loggers label them.
TEST(MeasurementTable, FrequencyAndAngleUnitsTurnIntoRadians)
{
    const double pi = 3.14159265358979323846;
    // Hertz in either script scales by 2π, degrees in either notation by π/180, and radians, other
    // units and a missing unit by 1.
    const std::pair<const char*, double> cases[] = {
        {"Frequency (Hz)", 2 * pi}, {"f [Гц]", 2 * pi},      {"omega (rad/s)", 1.0},
        {"Phase (deg)", pi / 180},  {"φ (°)", pi / 180},     {"phase (rad)", 1.0},
        {"Amplitude (m)", 1.0},     {"Frequency", 1.0},
    };
    for (const auto& [header, factor] : cases)
        EXPECT_DOUBLE_EQ(RadianFactor(ReadColumnName(header)), factor) << header;
}

// A column found by what a user types: the header, the quantity, a number.
TEST(MeasurementTable, FindsColumnsByNameOrNumber)
{
    // Columns 0…3 are time, angle, time, angle.
    const TableParse parse = ParseMeasurementTable(Fixture("capstone_runs.csv"), {ColumnSeparator::Comma, DecimalMark::Point, 1});
    ASSERT_TRUE(parse.table);
    const MeasurementTable& table = *parse.table;
    EXPECT_EQ(table.Find("Angle, Ch 1+2 (rad) Run #3"), 3);
    // A bare quantity matches run 1's angle before run 3's.
    EXPECT_EQ(table.Find("Angle, Ch 1+2"), 1);
    // Numbers count columns from 1, so "3" is index 2, while "0" and "5" fall outside the four
    // columns.
    EXPECT_EQ(table.Find("3"), 2);
    EXPECT_EQ(table.Find("0"), std::nullopt);
    EXPECT_EQ(table.Find("5"), std::nullopt);
    EXPECT_EQ(table.Find("Speed"), std::nullopt);
    // The first column that is not a time column.
    EXPECT_EQ(table.FirstSignal(), 1);
}

// A corrected dialect is what counts: the preview's guess can be overridden.
TEST(MeasurementTable, ParsesWithTheDialectGiven)
{
    // The guess reads the text as two comma-separated columns; the override below reads each line
    // as a single number with a decimal comma.
    const std::string text = "1,5\n2,5\n3,5\n";
    const TableGuess guess = DetectTableDialect(text);
    ASSERT_TRUE(guess.found);
    EXPECT_EQ(guess.dialect.separator, ColumnSeparator::Comma);
    const TableParse asCommas = ParseMeasurementTable(text, {ColumnSeparator::Spaces, DecimalMark::Comma, 0});
    ASSERT_TRUE(asCommas.table);
    ASSERT_EQ(asCommas.table->columns.size(), 1u);
    EXPECT_EQ(asCommas.table->columns[0].values, (std::vector<double>{1.5, 2.5, 3.5}));
    // A decimal point where the dialect says comma is no number.
    const TableParse wrong = ParseMeasurementTable("0,5;1\n0.5;2\n", {ColumnSeparator::Semicolon, DecimalMark::Comma, 0});
    EXPECT_FALSE(wrong.table);
    EXPECT_EQ(wrong.problem.Text(), "В строке 2 не число: «0.5»");
    // Not one row in the dialect: no table at all.
    const TableParse none = ParseMeasurementTable("0.5;1\n0.5;2\n", {ColumnSeparator::Semicolon, DecimalMark::Comma, 0});
    EXPECT_EQ(none.problem.Text(), "В файле нет таблицы чисел");
}

TEST(MeasurementTable, RefusesWhatIsNoTableOfNumbers)
{
    struct Case {
        std::string text;
        bool guessed; // a dialect reads numbers in it, though not all
        const char* message;
    };
    const std::vector<Case> cases{
        {"", false, "В файле нет таблицы чисел"},
        {"\n \r\n\t\n", false, "В файле нет таблицы чисел"},
        {Fixture("letter.txt"), false, "В файле нет таблицы чисел"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, "В файле нет таблицы чисел"},
        // A cell that is no number amid numbers names its line.
        {Fixture("bad_cell.csv"), true, "В строке 3 не число: «abc»"},
    };
    for (const Case& c : cases) {
        const TableGuess guess = DetectTableDialect(c.text);
        EXPECT_EQ(guess.found, c.guessed) << c.message;
        const TableParse parse = ParseMeasurementTable(c.text, guess.dialect);
        EXPECT_FALSE(parse.table);
        EXPECT_EQ(parse.problem.Text(), c.message);
    }
    // 300 commas give 301 cells, past the 256-column cap; a default dialect is enough to reach
    // that check.
    const std::string wide = "1" + std::string(300, ',') + "\n";
    const TableParse parse = ParseMeasurementTable(wide, {});
    EXPECT_FALSE(parse.table);
    EXPECT_EQ(parse.problem.Text(), "В строке 1 больше 256 столбцов");
}

// A row of empty cells (a spreadsheet's ",,") is a blank line to the guess
// as to the reader: the guess must not refuse what the reader reads.
TEST(MeasurementTable, RowsOfEmptyCellsAreBlankLines)
{
    // Each text pairs with the number of data rows expected once the rows of empty cells are
    // skipped.
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"4.9\n,\n\n4,\n,", 2}, {"t,x\n0,1\n,\n1,2\n,,\n2,3\n", 3}, {"1;2\n;\n3;4\n;\n", 2}};
    for (const auto& [text, rows] : cases) {
        const TableGuess guess = DetectTableDialect(text);
        ASSERT_TRUE(guess.found) << text;
        const TableParse parse = ParseMeasurementTable(text, guess.dialect);
        ASSERT_TRUE(parse.table) << text;
        EXPECT_EQ(parse.table->Rows(), rows) << text;
    }
}

TEST(MeasurementTable, ReportsProgressAndStopsWhenCancelled)
{
    std::string text = "t,x\n";
    // Enough rows for the reader to report progress several times before it finishes.
    for (int i = 0; i < 300000; ++i)
        text += std::to_string(i) + ",0.125\n";
    std::vector<double> told;
    const TableParse whole = ParseMeasurementTable(text, {ColumnSeparator::Comma, DecimalMark::Point, 1},
                                                   [&](double fraction) {
                                                       told.push_back(fraction);
                                                       return true;
                                                   });
    ASSERT_TRUE(whole.table);
    EXPECT_EQ(whole.table->Rows(), 300000u);
    ASSERT_GE(told.size(), 3u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // The final report is exactly 1.0, not merely close to it.
    EXPECT_EQ(told.back(), 1.0);

    int calls = 0;
    const TableParse cancelled = ParseMeasurementTable(text, {ColumnSeparator::Comma, DecimalMark::Point, 1},
                                                       [&](double) { return ++calls < 2; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.table);
    EXPECT_TRUE(cancelled.problem.Empty());
    EXPECT_EQ(calls, 2);
}

TEST(MeasurementTable, PreviewLinesLoseTheMarkAndCarriageReturns)
{
    // The quotes around headers stay in the preview lines, but the carriage returns do not.
    EXPECT_EQ(FirstLines(Fixture("capstone_runs.csv"), 2),
              (std::vector<std::string>{
                  "\"Time (s) Run #1\",\"Angle, Ch 1+2 (rad) Run #1\",\"Time (s) Run #3\",\"Angle, Ch 1+2 (rad) Run #3\"",
                  "0.00,0.50,0.00,0.40"}));
    // The phyphox line begins with its quote, so the byte-order mark has been removed.
    EXPECT_EQ(FirstLines(Fixture("phyphox_bom.csv"), 1).front().substr(0, 10), "\"Time (s)\"");
}

} // namespace
