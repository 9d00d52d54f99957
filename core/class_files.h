#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/translatable.h"
#include "core/variant.h"

namespace resotron {

// The teacher's two files of a class: answers.csv (what each variant was
// given and what it must answer) and the Moodle XML quiz.

// "variant," then the varied values' option names and the asked keys, then
// one line a variant: its label, its values and its answers, each as
// ExactNumber writes it.
std::string AnswersCsv(const ClassRequest& request, const std::vector<DrawnVariant>& variants);

struct AnswerTable {
    std::vector<std::string> varied; // option names
    std::vector<std::string> keys;   // result keys
    struct Row {
        std::string variant;
        std::vector<double> values;
        std::vector<double> answers;
    };
    std::vector<Row> rows;

    const Row* Find(std::string_view variant) const;
};

// Reads answers.csv strictly: the header as AnswersCsv writes it (option
// names of the catalogue, then at least one result key, none twice), then
// rows of a label of digits (each once) and finite numbers. Nothing and the
// problem (with its line) otherwise.
std::optional<AnswerTable> ReadAnswersCsv(std::string_view text, Message& problem);

// A field of a cloze question: its label (plain text), the expected value
// and the absolute tolerance.
struct QuizField {
    std::string label;
    double value;
    double tolerance;
};

struct QuizQuestion {
    std::string name;  // «Вариант 07»
    std::string intro; // plain text, one paragraph
    std::vector<QuizField> fields;
};

// A Moodle XML quiz: a category, then one Cloze (multianswer) question a
// variant with a {1:NUMERICAL:=VALUE:TOLERANCE} field a quantity. Texts are
// escaped for XML and HTML, the question text is CDATA.
std::string MoodleQuizXml(std::string_view category, const std::vector<QuizQuestion>& questions);

// A field of a CSV line, quoted when it holds a comma, a quote or a line
// break (RFC 4180).
std::string CsvField(std::string_view text);

} // namespace resotron
