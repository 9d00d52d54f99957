#include "core/measurement_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/number_syntax.h"

namespace resotron {

namespace {

constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kGuessBytes = 64 * 1024;
constexpr int kGuessLines = 400;
// How often the progress is told: often enough for a smooth bar, rarely
// enough to cost nothing.
constexpr std::size_t kProgressBytes = 1 << 20;

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}

// The line starting at `at` without its end, and where the next begins.
std::string_view LineAt(std::string_view text, std::size_t& at)
{
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlankLine(std::string_view line) { return Trimmed(line).empty(); }

// Cuts a line into cells; a cell in double quotes keeps the separators in it
// and its quotes (Unquoted takes them off).
void SplitCells(std::string_view line, ColumnSeparator separator, std::vector<std::string_view>& cells)
{
    cells.clear();
    if (separator == ColumnSeparator::Spaces) {
        line = Trimmed(line);
        if (line.empty())
            return;
    }
    const char mark = separator == ColumnSeparator::Comma ? ',' : separator == ColumnSeparator::Semicolon ? ';' : '\t';
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (separator == ColumnSeparator::Spaces ? IsBlank(c) : c == mark) {
            cells.push_back(line.substr(start, i - start));
            if (separator == ColumnSeparator::Spaces)
                while (i + 1 < line.size() && IsBlank(line[i + 1]))
                    ++i;
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
}

std::string Unquoted(std::string_view cell)
{
    cell = Trimmed(cell);
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"')
        return std::string(cell);
    cell = cell.substr(1, cell.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        text += cell[i];
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"')
            ++i;
    }
    return text;
}

enum class Cell { Number, Blank, NotANumber };

// A cell as a number in the grammar of the form's fields, with the decimal
// mark of the dialect only; blank when there is nothing in it.
Cell ReadCell(std::string_view cell, DecimalMark mark, double& value)
{
    cell = Trimmed(cell);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = Trimmed(cell.substr(1, cell.size() - 2));
    if (cell.empty()) {
        value = kBlank;
        return Cell::Blank;
    }
    if (cell.size() > 64 || !IsValidNumber(cell))
        return Cell::NotANumber;
    std::array<char, 64> digits;
    std::size_t n = 0;
    for (const char c : cell) {
        if (c == '.' || c == ',') {
            if ((c == ',') != (mark == DecimalMark::Comma))
                return Cell::NotANumber;
            digits[n++] = '.';
        } else if (c != '+' || n != 0) {
            digits[n++] = c;
        }
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + n, value);
    return error == std::errc() && end == digits.data() + n ? Cell::Number : Cell::NotANumber;
}

// The cells of a line that reads as numbers; 0 when it does not read,
// kBlankCells when every cell is empty.
constexpr int kBlankCells = -1;
int NumberCells(std::string_view line, const TableDialect& dialect, std::vector<std::string_view>& cells)
{
    SplitCells(line, dialect.separator, cells);
    bool any = false;
    for (const std::string_view cell : cells) {
        double value;
        const Cell kind = ReadCell(cell, dialect.decimalMark, value);
        if (kind == Cell::NotANumber)
            return 0;
        any = any || kind == Cell::Number;
    }
    // A line of empty cells (",,") is as blank to the reader as an empty one.
    return any ? static_cast<int>(cells.size()) : kBlankCells;
}

// A header line without the '#' that marks a comment in many exports.
std::string_view HeaderText(std::string_view line)
{
    line = Trimmed(line);
    if (line.starts_with('#'))
        line = Trimmed(line.substr(1));
    return line;
}

bool IsUnit(std::string_view cell)
{
    return cell.size() >= 2 && ((cell.front() == '(' && cell.back() == ')') || (cell.front() == '[' && cell.back() == ']'));
}

// The header line nearest to the numbers with as many names as there are
// columns, else the nearest; the names unquoted, one per column. A line of
// units alone under the names (Logger Pro's "(s)  (m)") joins them, and so
// does the last of Logger Pro's three lines of names, symbols and units.
std::vector<std::string> HeaderNames(const std::vector<std::string_view>& headerLines, ColumnSeparator separator,
                                     std::size_t columns)
{
    std::vector<std::string_view> cells;
    std::vector<std::vector<std::string>> lines; // nearest first, blank lines left out
    for (auto line = headerLines.rbegin(); line != headerLines.rend(); ++line) {
        if (IsBlankLine(*line))
            continue;
        SplitCells(HeaderText(*line), separator, cells);
        std::vector<std::string>& texts = lines.emplace_back();
        for (const std::string_view cell : cells)
            texts.push_back(Unquoted(cell));
    }
    const auto fits = [&](std::size_t i) { return i < lines.size() && lines[i].size() == columns; };
    std::vector<std::string> chosen;
    std::vector<std::string> units;
    if (fits(0) && fits(1) && fits(2)) {
        units = lines[0];
        chosen = lines[2];
    } else {
        std::size_t first = 0;
        if (fits(0) && std::all_of(lines[0].begin(), lines[0].end(), [](const std::string& t) { return IsUnit(t); })) {
            units = lines[0];
            first = 1;
        }
        for (std::size_t i = first; i < lines.size(); ++i)
            if (fits(i)) {
                chosen = lines[i];
                break;
            }
        if (chosen.empty() && first < lines.size())
            chosen = lines[first];
    }
    for (std::string& unit : units)
        if (!IsUnit(unit) && !unit.empty())
            unit = "(" + unit + ")";
    std::vector<std::string> names(columns);
    for (std::size_t i = 0; i < columns && i < chosen.size(); ++i)
        names[i] = chosen[i] + (i < units.size() && !chosen[i].empty() && !units[i].empty() ? " " + units[i] : std::string());
    return names;
}

struct Dialected {
    TableDialect dialect;
    int rows = 0;
    int misread = 0;
    int columns = 0;

    int Score() const { return rows - misread; }
};

constexpr std::array<std::pair<ColumnSeparator, DecimalMark>, 7> kCandidates{{
    {ColumnSeparator::Comma, DecimalMark::Point},
    {ColumnSeparator::Semicolon, DecimalMark::Point},
    {ColumnSeparator::Semicolon, DecimalMark::Comma},
    {ColumnSeparator::Tab, DecimalMark::Point},
    {ColumnSeparator::Tab, DecimalMark::Comma},
    {ColumnSeparator::Spaces, DecimalMark::Point},
    {ColumnSeparator::Spaces, DecimalMark::Comma},
}};

// The numbers in the lines under `dialect`: from the first line of numbers
// on, how many rows read, how many lines do not, and how many columns at most.
Dialected NumbersIn(const std::vector<std::string_view>& lines, TableDialect dialect)
{
    Dialected found{dialect};
    std::vector<std::string_view> cells;
    std::size_t first = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i]))
            continue;
        const int count = NumberCells(lines[i], dialect, cells);
        if (count == kBlankCells)
            continue;
        if (count == 0) {
            found.misread += first < i ? 1 : 0;
            continue;
        }
        first = std::min(first, i);
        found.columns = std::max(found.columns, count);
        ++found.rows;
    }
    found.dialect.headerLines = static_cast<int>(first);
    return found;
}

// Time by the column's name, or, where no column is named so, the first
// column if it increases.
void MarkTimes(MeasurementTable& table)
{
    bool named = false;
    for (MeasuredColumn& column : table.columns)
        named = (column.isTime = NamesTime(column.name)) || named;
    if (!named && !table.columns.empty()) {
        const std::vector<double>& first = table.columns.front().values;
        double last = -std::numeric_limits<double>::infinity();
        int count = 0;
        bool increases = true;
        for (const double v : first) {
            if (std::isnan(v))
                continue;
            increases = increases && v > last;
            last = v;
            ++count;
        }
        table.columns.front().isTime = increases && count >= 2;
    }
    std::vector<ColumnName> names;
    std::vector<bool> times;
    for (const MeasuredColumn& column : table.columns) {
        names.push_back(column.name);
        times.push_back(column.isTime);
    }
    const std::vector<int> pairs = PairWithTimes(names, times);
    table.runs = 0;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        table.columns[i].timeColumn = pairs[i];
        table.runs += times[i] ? 1 : 0;
    }
    table.runs = std::max(table.runs, table.columns.empty() ? 0 : 1);
}

Message CellProblem(std::size_t lineNumber, std::string_view cell)
{
    std::string shown(Trimmed(cell).substr(0, 40));
    // A cut in the middle of a UTF-8 sequence would show as garbage.
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
        shown.pop_back();
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0)
        shown.pop_back();
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return {kMeasurementTextContext, TRANSLATABLE("Measurement", "В строке %1 не число: «%2»"),
            {{std::to_string(lineNumber)}, {shown}}};
}

} // namespace

std::vector<std::string> FirstLines(std::string_view text, int count)
{
    text = WithoutByteOrderMark(text);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size() && static_cast<int>(lines.size()) < count)
        lines.emplace_back(LineAt(text, at));
    return lines;
}

TableGuess DetectTableDialect(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    if (text.size() > kGuessBytes) {
        // Whole lines only: a number cut in two would read as another.
        const std::size_t lastEnd = text.rfind('\n', kGuessBytes);
        text = text.substr(0, lastEnd == std::string_view::npos ? kGuessBytes : lastEnd);
    }
    std::vector<std::string_view> lines;
    int filled = 0;
    for (std::size_t at = 0; at < text.size() && filled < kGuessLines;) {
        lines.push_back(LineAt(text, at));
        filled += IsBlankLine(lines.back()) ? 0 : 1;
    }

    Dialected best;
    for (const auto& [separator, mark] : kCandidates) {
        const Dialected found = NumbersIn(lines, {separator, mark, 0});
        if (found.Score() > best.Score() || (found.Score() == best.Score() && found.columns > best.columns))
            best = found;
    }
    TableGuess guess;
    if (best.Score() <= 0)
        return guess;
    guess.found = true;
    guess.dialect = best.dialect;
    guess.columns = best.columns;
    const std::vector<std::string_view> header(lines.begin(), lines.begin() + best.dialect.headerLines);
    guess.headers = HeaderNames(header, best.dialect.separator, static_cast<std::size_t>(best.columns));
    MeasurementTable names;
    for (const std::string& name : guess.headers)
        names.columns.push_back({name, ReadColumnName(name), false, -1, {}});
    MarkTimes(names);
    guess.runs = names.runs;
    return guess;
}

TableParse ParseMeasurementTable(std::string_view text, const TableDialect& dialect, const ParseProgress& progress)
{
    const std::string_view whole = text;
    text = WithoutByteOrderMark(text);
    TableParse parse;
    std::size_t at = 0;
    std::vector<std::string_view> header;
    for (int i = 0; i < dialect.headerLines && at < text.size(); ++i)
        header.push_back(LineAt(text, at));

    MeasurementTable table;
    std::vector<std::string_view> cells;
    std::size_t rows = 0;
    std::size_t lineNumber = header.size();
    std::size_t told = at;
    while (at < text.size()) {
        if (progress && at - told >= kProgressBytes) {
            told = at;
            if (!progress(static_cast<double>(at) / static_cast<double>(whole.size()))) {
                parse.cancelled = true;
                return parse;
            }
        }
        const std::string_view line = LineAt(text, at);
        ++lineNumber;
        if (IsBlankLine(line))
            continue;
        SplitCells(line, dialect.separator, cells);
        if (cells.size() > kMaxMeasuredColumns) {
            parse.problem = {kMeasurementTextContext,
                             TRANSLATABLE("Measurement", "В строке %1 больше %2 столбцов"),
                             {{std::to_string(lineNumber)}, {std::to_string(kMaxMeasuredColumns)}}};
            return parse;
        }
        // A row with more cells than the ones before: the earlier rows had
        // those cells blank.
        while (table.columns.size() < cells.size())
            table.columns.emplace_back().values.assign(rows, kBlank);
        bool any = false;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            double value = kBlank;
            if (i < cells.size()) {
                const Cell kind = ReadCell(cells[i], dialect.decimalMark, value);
                if (kind == Cell::NotANumber) {
                    // Not one row read: the text is no table of numbers
                    // in this dialect at all, rather than one with a slip.
                    parse.problem = rows == 0 ? Message{kMeasurementTextContext, kNoNumberTable, {}}
                                              : CellProblem(lineNumber, cells[i]);
                    return parse;
                }
                any = any || kind == Cell::Number;
            }
            table.columns[i].values.push_back(value);
        }
        if (!any) {
            for (MeasuredColumn& column : table.columns)
                column.values.pop_back();
            continue;
        }
        ++rows;
    }
    if (rows == 0) {
        parse.problem = {kMeasurementTextContext, kNoNumberTable, {}};
        return parse;
    }
    const std::vector<std::string> names = HeaderNames(header, dialect.separator, table.columns.size());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        table.columns[i].header = names[i];
        table.columns[i].name = ReadColumnName(names[i]);
    }
    // A separator at the end of every row leaves an empty, nameless column.
    while (!table.columns.empty() && table.columns.back().header.empty() &&
           std::all_of(table.columns.back().values.begin(), table.columns.back().values.end(),
                       [](double v) { return std::isnan(v); }))
        table.columns.pop_back();
    MarkTimes(table);
    if (progress && !progress(1.0)) {
        parse.cancelled = true;
        return parse;
    }
    parse.table = std::move(table);
    return parse;
}

std::optional<int> MeasurementTable::Find(std::string_view nameOrNumber) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].header.empty() && columns[i].header == nameOrNumber)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].name.quantity.empty() && columns[i].name.quantity == nameOrNumber)
            return static_cast<int>(i);
    int number = 0;
    const auto [end, error] = std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), number);
    if (error == std::errc() && end == nameOrNumber.data() + nameOrNumber.size() && number >= 1 &&
        number <= static_cast<int>(columns.size()))
        return number - 1;
    return std::nullopt;
}

std::optional<int> MeasurementTable::FirstSignal() const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].isTime)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace resotron
