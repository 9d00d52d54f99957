/*
 * Builds and reads the files of a class set of variants. AnswersCsv writes one CSV row per drawn
 * variant: the label, then each varied parameter, then each asked answer. ReadAnswersCsv parses
 * such text back into an AnswerTable; it stops at the first malformed header, row or cell and
 * reports it through a Message. MoodleQuizXml writes a quiz with a category entry followed by
 * cloze questions. The helpers in the unnamed namespace split CSV cells, parse numbers, and escape
 * text for XML, Cloze and CDATA.
 */
#include "core/class_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "core/number_format.h"
#include "core/parameter_catalogue.h"

namespace resotron {

namespace {

// A line of answers.csv cut at its commas; the file has no quoted fields.
std::vector<std::string_view> Cells(std::string_view line)
{
    // A line with no comma gives one cell, and "a,,b" gives three with an empty middle one; an
    // empty line still gives one empty cell.
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

// A number as ExactNumber writes it: no sign but '-', no blanks, finite.
std::optional<double> CsvNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    // from_chars takes no leading '+' or blanks, and the end check rejects trailing text such as
    // "1.5x"; "inf" and "nan" parse but fail isfinite.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsLabel(std::string_view text)
{
    // One to eight ASCII digits: "007" passes, "-1" and "" do not.
    return !text.empty() && text.size() <= 8 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Message Problem(const char* source, std::vector<MessageArgument> arguments)
{
    return {kVariantTextContext, source, std::move(arguments)};
}

std::string Shown(std::string_view text)
{
    // Keeps at most the first 40 bytes for a message, with control characters shown as '?' and an
    // ellipsis marking a cut.
    std::string shown;
    for (const char c : text.substr(0, 40))
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return text.size() > 40 ? shown + "…" : shown;
}

void AppendEscaped(std::string& out, std::string_view text)
{
    // Only these four characters are replaced; every other byte, including an apostrophe, is
    // copied as is.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

// The Cloze syntax gives braces and a few marks their own meaning; a
// label is text outside the fields, where only the braces would be taken
// for one.
std::string ClozeText(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        if (c == '{')
            html += "&#123;";
        else if (c == '}')
            html += "&#125;";
        else
            AppendEscaped(html, std::string_view(&c, 1));
    }
    return html;
}

// CDATA ends at the first "]]>": one inside is split across two sections.
std::string Cdata(std::string_view text)
{
    std::string out = "<![CDATA[";
    std::size_t start = 0;
    // For "a]]>b", the first pass appends "a]]" and a section break, then resumes at ">b", giving
    // "<![CDATA[a]]]]><![CDATA[>b]]>".
    for (std::size_t end; (end = text.find("]]>", start)) != std::string_view::npos; start = end + 2) {
        out.append(text.substr(start, end + 2 - start));
        out += "]]><![CDATA[";
    }
    out.append(text.substr(start));
    return out + "]]>";
}

} // namespace

std::string CsvField(std::string_view text)
{
    // Text with no comma, quote, CR or LF is returned unchanged; otherwise it is wrapped in quotes
    // with each inner quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string AnswersCsv(const ClassRequest& request, const std::vector<DrawnVariant>& variants)
{
    // Rows repeat this column order, so the file lines up only while each variant.answers holds
    // one value per asked key.
    std::string csv = "variant";
    for (const VariedRange& range : request.varied)
        csv += std::string(",") + range.entry->option;
    for (const ResultKey* key : request.asked)
        csv += std::string(",") + key->key;
    csv += '\n';
    for (const DrawnVariant& variant : variants) {
        csv += VariantLabel(variant.number, request.count);
        for (const VariedRange& range : request.varied) {
            csv += ',';
            // The pointer to member picks the varied field out of this variant's Parameters.
            AppendExactNumber(csv, variant.parameters.*range.entry->member);
        }
        for (const double answer : variant.answers) {
            csv += ',';
            AppendExactNumber(csv, answer);
        }
        csv += '\n';
    }
    return csv;
}

const AnswerTable::Row* AnswerTable::Find(std::string_view variant) const
{
    for (const Row& row : rows)
        if (row.variant == variant)
            return &row;
    return nullptr;
}

std::optional<AnswerTable> ReadAnswersCsv(std::string_view text, Message& problem)
{
    std::vector<std::string_view> lines;
    // Splits on '\n' and drops a trailing '\r', so both LF and CRLF files read alike.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    // Trailing empty lines are dropped so a final newline adds no row; an empty line in the middle
    // stays and fails the column count below.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty()) {
        problem = Problem(TRANSLATABLE("Variants", "файл ответов пуст"), {});
        return std::nullopt;
    }
    const std::vector<std::string_view> header = Cells(lines[0]);
    // header[0] always exists, since Cells returns at least one cell.
    if (header[0] != "variant") {
        problem = Problem(TRANSLATABLE("Variants", "первый столбец файла ответов должен называться variant"), {});
        return std::nullopt;
    }
    AnswerTable table;
    // The set holds views into text, which outlives the loop.
    std::set<std::string_view> seen;
    for (std::size_t i = 1; i < header.size(); ++i) {
        const std::string_view name = header[i];
        if (!seen.insert(name).second) {
            problem = Problem(TRANSLATABLE("Variants", "столбец «%1» в файле ответов дважды"), {{Shown(name)}});
            return std::nullopt;
        }
        // Parameter columns are accepted only before the first answer column. A parameter name
        // after it is checked as a result key and, failing that, reported as unknown.
        if (ParameterByOption(name) && table.keys.empty())
            table.varied.emplace_back(name);
        else if (ResultKeyByName(name))
            table.keys.emplace_back(name);
        else {
            problem = Problem(TRANSLATABLE("Variants", "неизвестный столбец «%1» в файле ответов"), {{Shown(name)}});
            return std::nullopt;
        }
    }
    if (table.keys.empty()) {
        problem = Problem(TRANSLATABLE("Variants", "в файле ответов нет ни одного вопроса"), {});
        return std::nullopt;
    }
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string_view> cells = Cells(lines[n]);
        const std::string line = std::to_string(n + 1);
        if (cells.size() != header.size()) {
            problem = Problem(TRANSLATABLE("Variants", "строка %1 файла ответов: %2 столбцов вместо %3"),
                              {{line}, {std::to_string(cells.size())}, {std::to_string(header.size())}});
            return std::nullopt;
        }
        AnswerTable::Row row;
        row.variant = std::string(cells[0]);
        // A label is rejected if it is malformed or already appears in an earlier row.
        if (!IsLabel(row.variant) || table.Find(row.variant)) {
            problem = Problem(TRANSLATABLE("Variants", "строка %1 файла ответов: неверный или повторный номер варианта «%2»"),
                              {{line}, {Shown(cells[0])}});
            return std::nullopt;
        }
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const std::optional<double> value = CsvNumber(cells[i]);
            if (!value) {
                problem = Problem(TRANSLATABLE("Variants", "строка %1 файла ответов: «%2» не число"),
                                  {{line}, {Shown(cells[i])}});
                return std::nullopt;
            }
            (i <= table.varied.size() ? row.values : row.answers).push_back(*value);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string MoodleQuizXml(std::string_view category, const std::vector<QuizQuestion>& questions)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // The first entry sets the category under $course$/, so the questions that follow are filed
    // there.
    xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/";
    AppendEscaped(xml, category);
    xml += "</text>\n    </category>\n  </question>\n";
    for (const QuizQuestion& question : questions) {
        std::string html = "<p>" + ClozeText(question.intro) + "</p>\n";
        for (const QuizField& field : question.fields) {
            // Each field becomes a Cloze numerical answer of weight 1: the value after '=' and the
            // tolerance after ':', both written by AppendExactNumber.
            html += "<p>" + ClozeText(field.label) + ": {1:NUMERICAL:=";
            AppendExactNumber(html, field.value);
            html += ':';
            AppendExactNumber(html, field.tolerance);
            html += "}</p>\n";
        }
        xml += "  <question type=\"cloze\">\n    <name>\n      <text>";
        AppendEscaped(xml, question.name);
        // The question body is HTML and is wrapped in CDATA so its tags are not parsed as XML; the
        // name is escaped instead.
        xml += "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>" + Cdata(html) +
               "</text>\n    </questiontext>\n"
               "    <generalfeedback format=\"html\">\n      <text></text>\n    </generalfeedback>\n"
               "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
    }
    return xml + "</quiz>\n";
}

} // namespace resotron
