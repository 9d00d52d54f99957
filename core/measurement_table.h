#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measurement_columns.h"
#include "core/translatable.h"

namespace resotron {

// Measured data as loggers export it (Capstone, Logger Pro, phyphox, a
// spreadsheet): text lines of numbers under a few header lines. The window's
// import dialog shows the guess of DetectTableDialect beside the first lines,
// lets the student correct it, and parses with what was settled.

enum class ColumnSeparator { Comma, Semicolon, Tab, Spaces };
enum class DecimalMark { Point, Comma };

struct TableDialect {
    ColumnSeparator separator = ColumnSeparator::Comma;
    DecimalMark decimalMark = DecimalMark::Point;
    // Lines before the numbers; the one nearest to them that has a name for
    // each column gives the columns' names.
    int headerLines = 0;

    bool operator==(const TableDialect&) const = default;
};

// The guess from the beginning of a text: the dialect, and what parsing with
// it would give there. found is false where no dialect reads numbers.
struct TableGuess {
    bool found = false;
    TableDialect dialect;
    int columns = 0;
    int runs = 0;
    std::vector<std::string> headers; // one per column; empty texts without a header
};
// Reads only the first 64 KiB, so it answers at once for any file.
TableGuess DetectTableDialect(std::string_view text);

// The first `count` lines as a preview shows them: without the byte-order
// mark and the carriage returns.
std::vector<std::string> FirstLines(std::string_view text, int count);

struct MeasuredColumn {
    std::string header;  // as written, without the quotes; empty without a header
    ColumnName name;
    bool isTime = false;
    int timeColumn = -1; // the column of this one's times; -1 for a time column or none
    std::vector<double> values; // NaN where the cell is blank (a run ended early)
};

struct MeasurementTable {
    std::vector<MeasuredColumn> columns; // all of the same length
    int runs = 0; // time columns, at least 1 when there are columns

    std::size_t Rows() const { return columns.empty() ? 0 : columns.front().values.size(); }
    // The column a user names: its header as written, its quantity, or its
    // 1-based number; nullopt for none.
    std::optional<int> Find(std::string_view nameOrNumber) const;
    // The first column that is not a time column; nullopt for none.
    std::optional<int> FirstSignal() const;
};

inline constexpr const char* kMeasurementTextContext = "Measurement";
// Also the refusal of text that holds no numbers at all.
inline constexpr const char* kNoNumberTable = TRANSLATABLE("Measurement", "В файле нет таблицы чисел");

// Given the fraction of the text read, whether to go on; false cancels.
using ParseProgress = std::function<bool(double fraction)>;

// A table, or one message why there is none; cancelled when `progress` said
// stop (no table and no message then). Takes time in proportion to the text
// and memory in proportion to its numbers.
struct TableParse {
    std::optional<MeasurementTable> table;
    Message problem;
    bool cancelled = false;
};
TableParse ParseMeasurementTable(std::string_view text, const TableDialect& dialect,
                                 const ParseProgress& progress = {});

inline constexpr int kMaxMeasuredColumns = 256;

} // namespace resotron
