// Random and mutated answers.csv: a problem to report, or a table whose
// every row is whole, and that writes and reads back the same.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/class_files.h"
#include "core/number_format.h"
#include "core/parameter_catalogue.h"
#include "tests/fuzz/fuzz_check.h"

using namespace resotron;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes become a std::string as they are, embedded zeros included.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Message problem;
    const std::optional<AnswerTable> table = ReadAnswersCsv(text, problem);
    // A refused table must carry a one-line problem and nothing else is checked.
    if (!table) {
        Require(!problem.Empty(), "a refused table has its problem");
        Require(problem.Text().find('\n') == std::string::npos, "one line");
        return 0;
    }
    Require(!table->keys.empty(), "a table asks something");
    // The accepted table is written back by hand as CSV: a variant column, then the varied
    // parameters, then the asked keys, one line per row.
    std::string written = "variant";
    for (const std::string& name : table->varied) {
        Require(ParameterByOption(name) != nullptr, "each varied column is a parameter");
        written += "," + name;
    }
    for (const std::string& key : table->keys) {
        Require(ResultKeyByName(key) != nullptr, "each asked column is a quantity");
        written += "," + key;
    }
    written += '\n';
    for (const AnswerTable::Row& row : table->rows) {
        Require(row.values.size() == table->varied.size() && row.answers.size() == table->keys.size(),
                "every row is whole");
        // Find returning this very row means no earlier row has the same variant.
        Require(table->Find(row.variant) == &row, "every variant once");
        written += row.variant;
        for (const double value : row.values) {
            Require(std::isfinite(value), "values are numbers");
            // The reread values are compared with ==, so each one must be written in a form that
            // reads back to the same double.
            written += "," + ExactNumber(value);
        }
        for (const double value : row.answers) {
            Require(std::isfinite(value), "answers are numbers");
            written += "," + ExactNumber(value);
        }
        written += '\n';
    }
    // The same problem object is reused; only success and equal content are required of the second
    // read.
    const std::optional<AnswerTable> again = ReadAnswersCsv(written, problem);
    Require(again && again->varied == table->varied && again->keys == table->keys &&
                again->rows.size() == table->rows.size(),
            "a table writes and reads back the same");
    // Rows are compared by index, so reading must keep the order of the lines.
    for (std::size_t i = 0; i < table->rows.size(); ++i)
        Require(again->rows[i].variant == table->rows[i].variant && again->rows[i].values == table->rows[i].values &&
                    again->rows[i].answers == table->rows[i].answers,
                "each row reads back the same");
    return 0;
}
