/*
 * Implements the calculator's --fit and --fit-response modes. ParseFitArguments gathers options
 * into a FitRequest and checks that they belong to one mode. ReadTable loads and parses the
 * measurement file. FitOscillationFile or FitResponseFile then picks the columns, runs the fit and
 * prints key=value lines. Written checks that the output really went out. Every refusal is printed
 * to `err`, and the returned number is the exit status.
 */
#include "tools/calc_fit.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/measurement_table.h"
#include "core/number_format.h"
#include "core/number_syntax.h"
#include "core/oscillation_fit.h"
#include "core/parameter_table.h"
#include "core/response_fit.h"
#include "files/file_access.h"
#include "tools/calc_options.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// Returned for a bad command line, after the message and the usage.
constexpr int kExitUsage = 64;
// Returned for an unreadable file, a missing column or a failed fit.
constexpr int kExitInvalidInput = 2;
// Returned by Written when the output could not be flushed or had a write error.
constexpr int kExitOutputError = 74;
// The window reads as much; a logger's longest record is far less.
constexpr qint64 kMaxMeasurementBytes = 50 * 1024 * 1024;

constexpr const char* kUsageFit = QT_TRANSLATE_NOOP(
    "Calc",
    "измеренные данные: resotron-calc --fit ФАЙЛ [--column СТОЛБЕЦ] [--from T1 --to T2]\n"
    "                   resotron-calc --fit-response ФАЙЛ --omega-column СТОЛБЕЦ --amplitude-column СТОЛБЕЦ\n"
    "                                 [--error-column СТОЛБЕЦ]\n"
    "  --fit ФАЙЛ        подгонка x = A·e^(−δt)·cos(ω_d·t + φ) + c к записи колебаний (CSV или текст логгера),\n"
    "                    ключ=значение, у каждой величины погрешность КЛЮЧ.error\n"
    "  --column СТОЛБЕЦ  столбец отклонения: имя из заголовка или номер с 1 (по умолчанию первый после времени)\n"
    "  --from T1 --to T2 отрезок времени подгонки (по умолчанию от наибольшего размаха до конца записи\n"
    "                    без мёртвой зоны датчика в конце)\n"
    "  --fit-response ФАЙЛ  подгонка АЧХ A(ω) = h/√((ω₀² − ω²)² + 4δ²ω²) к таблице частот и амплитуд\n"
    "  --omega-column, --amplitude-column, --error-column СТОЛБЕЦ\n"
    "                    столбцы частоты (рад/с), амплитуды и её погрешности (с ней подгонка взвешенная)\n");

enum class FitMode { None, Oscillation, Response };

// `values` holds every option given, under its name without dashes, including the fit option
// itself; `file` repeats that option's value.
struct FitRequest {
    FitMode mode = FitMode::None;
    std::string file;
    std::map<std::string, std::string> values; // option → value
};

// These options read the next argument when given without '='. Any other name, known or not, is
// stored with an empty value.
bool TakesValue(std::string_view name)
{
    for (const char* known : {"fit", "fit-response", "column", "from", "to", "lang", "omega-column",
                              "amplitude-column", "error-column"})
        if (name == known)
            return true;
    return false;
}

// --lang belongs to both modes. Any mode other than Oscillation is checked against the response
// options. An unknown name belongs to neither set, so the check after parsing rejects it.
bool OfMode(std::string_view name, FitMode mode)
{
    if (name == "lang")
        return true;
    if (mode == FitMode::Oscillation)
        return name == "fit" || name == "column" || name == "from" || name == "to";
    return name == "fit-response" || name == "omega-column" || name == "amplitude-column" || name == "error-column";
}

bool ParseFitArguments(int argc, const char* const* argv, FitRequest& request, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("--")) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "лишний аргумент «%1»"), {std::string(arg)});
            return false;
        }
        std::string name(arg.substr(2));
        std::string value;
        // Splits at the first '=', so "--from=-3" keeps "-3" as the value.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
        } else if (TakesValue(name)) {
            if (i + 1 >= argc) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 требует значения"), {name});
                return false;
            }
            // The next argument is taken whatever it looks like: "--column --from" makes "--from"
            // the column.
            value = argv[++i];
        }
        // A second fit option hits this check before the duplicate check below, so "--fit a --fit
        // b" reports that exactly one is allowed rather than a repeat.
        if (name == "fit" || name == "fit-response") {
            if (request.mode != FitMode::None) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "задайте ровно один из ключей --fit и --fit-response"));
                return false;
            }
            request.mode = name == "fit" ? FitMode::Oscillation : FitMode::Response;
            request.file = value;
        }
        // Any option given twice is refused, including --lang.
        if (!request.values.emplace(name, value).second) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 задан дважды"), {name});
            return false;
        }
    }
    // The map iterates in name order, so when several options are out of place, the alphabetically
    // first one is reported.
    for (const auto& [name, value] : request.values)
        if (!OfMode(name, request.mode)) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 не задаётся вместе с --%2"),
                             {name, request.mode == FitMode::Oscillation ? "fit" : "fit-response"});
            return false;
        }
    // Only the syntax is checked here; FitOscillationFile converts them with FieldValue.
    for (const char* end : {"from", "to"})
        if (const auto at = request.values.find(end); at != request.values.end() && !IsValidNumber(at->second)) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 должен быть числом"), {end});
            return false;
        }
    // The error column stays optional; the other two must be present, since FitResponseFile reads
    // them with at().
    if (request.mode == FitMode::Response)
        for (const char* needed : {"omega-column", "amplitude-column"})
            if (!request.values.contains(needed)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--fit-response требует ключа --%1"), {needed});
                return false;
            }
    return true;
}

// Prints the text and returns kExitInvalidInput, so callers can return its result directly.
int Refuse(std::FILE* err, const std::string& text)
{
    std::fprintf(err, "%s\n", text.c_str());
    return kExitInvalidInput;
}

// The file as a table, or the exit status of the refusal printed.
std::variant<MeasurementTable, int> ReadTable(const std::string& path, std::FILE* err)
{
    // The path reaches the program in the local 8-bit encoding, as the command line gives it.
    const QString name = QString::fromLocal8Bit(path.c_str());
    const FileBytes read = ReadRegularFile(name, kMaxMeasurementBytes);
    const std::string shown = ShownFromFile(name).toStdString();
    if (!read.bytes)
        return Refuse(err, CalcText(QT_TRANSLATE_NOOP("Calc", "файл %1 не прочитан: %2"),
                                    {shown, read.problem.toStdString()}));
    // A file longer than the limit is refused here, with the limit shown in megabytes (50).
    if (read.bytes->size() > kMaxMeasurementBytes)
        return Refuse(err, CalcText(QT_TRANSLATE_NOOP("Calc", "файл %1 больше %2 МБ"),
                                    {shown, std::to_string(kMaxMeasurementBytes / (1024 * 1024))}));
    const std::string_view text(read.bytes->constData(), static_cast<std::size_t>(read.bytes->size()));
    // The table's layout is guessed from the text first; when no numeric table is found, nothing
    // is parsed.
    const TableGuess guess = DetectTableDialect(text);
    if (!guess.found)
        return Refuse(err, TranslatedText(kMeasurementTextContext, kNoNumberTable));
    TableParse parse = ParseMeasurementTable(text, guess.dialect);
    if (!parse.table)
        return Refuse(err, parse.problem.Text(TranslatedText));
    // The table is moved out of the parse result into the variant.
    return std::move(*parse.table);
}

// The column an option names, or the refusal printed.
std::optional<int> Column(const MeasurementTable& table, const std::string& given, std::FILE* err)
{
    // The usage describes a column as a header name or a number counted from 1.
    const std::optional<int> found = table.Find(given);
    // The refusal is printed, but the empty optional is returned as it is; callers turn it into
    // kExitInvalidInput themselves.
    if (!found)
        Refuse(err, CalcText(QT_TRANSLATE_NOOP("Calc", "в таблице нет столбца «%1»"), {given}));
    return found;
}

void PrintValue(std::FILE* out, const char* key, const FitValue& value)
{
    // Two lines per value, for example dampingFactor=… then dampingFactor.error=…, both written
    // with ExactNumber.
    std::fprintf(out, "%s=%s\n%s.error=%s\n", key, ExactNumber(value.value).c_str(), key,
                 ExactNumber(value.error).c_str());
}

// Callers set errno to 0 before printing, so a nonzero errno here comes from the fprintf calls. It
// is saved because fflush may change it.
int Written(std::FILE* out, std::FILE* err)
{
    const int reason = errno;
    // Success only when the flush works and the stream shows no error from earlier writes.
    if (std::fflush(out) == 0 && !std::ferror(out))
        return 0;
    // The reason shown is the errno left by fflush if set, else the one saved from printing, else
    // EIO.
    const QString text =
        QCoreApplication::translate(kCalcTextContext, "resotron-calc: вывод не записан: %1")
            .arg(SystemErrorText(errno != 0 ? errno : reason != 0 ? reason : EIO));
    std::fprintf(err, "%s\n", text.toUtf8().constData());
    return kExitOutputError;
}

int FitOscillationFile(const FitRequest& request, std::FILE* out, std::FILE* err)
{
    auto read = ReadTable(request.file, err);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const MeasurementTable& table = std::get<MeasurementTable>(read);
    std::optional<int> signal;
    // An explicit --column is used as given; otherwise the table's first signal column is used.
    // Either failure ends with kExitInvalidInput.
    if (const auto given = request.values.find("column"); given != request.values.end()) {
        signal = Column(table, given->second, err);
        if (!signal)
            return kExitInvalidInput;
    } else {
        signal = table.FirstSignal();
        if (!signal)
            return Refuse(err, CalcText(QT_TRANSLATE_NOOP("Calc", "в таблице нет столбца отклонения")));
    }
    // `*signal` indexes columns from 0; the message below shows it counted from 1.
    const MeasuredColumn& column = table.columns[static_cast<std::size_t>(*signal)];
    // A negative index means the table paired no time column with this one.
    if (column.timeColumn < 0)
        return Refuse(err, CalcText(QT_TRANSLATE_NOOP("Calc", "у столбца %1 нет столбца времени"),
                                    {std::to_string(*signal + 1)}));
    OscillationFitOptions options;
    // An absent --from or --to leaves OscillationFitOptions' own default for that end; the usage
    // gives these defaults.
    if (const auto from = request.values.find("from"); from != request.values.end())
        options.from = FieldValue(from->second);
    if (const auto to = request.values.find("to"); to != request.values.end())
        options.to = FieldValue(to->second);
    const OscillationFitResult result =
        FitOscillation(table.columns[static_cast<std::size_t>(column.timeColumn)].values, column.values, options);
    if (!result.fit)
        return Refuse(err, result.problem.Text(TranslatedText));
    const OscillationFit& fit = *result.fit;
    // errno is cleared so that Written can tell a failure in the prints below from a stale value.
    errno = 0;
    PrintValue(out, "dampedFrequency", fit.dampedFrequency);
    PrintValue(out, "dampingFactor", fit.dampingFactor);
    PrintValue(out, "naturalFrequency", fit.naturalFrequency);
    PrintValue(out, "qualityFactor", fit.qualityFactor);
    PrintValue(out, "logDecrement", fit.logDecrement);
    PrintValue(out, "amplitude", fit.amplitude);
    PrintValue(out, "phase", fit.phase);
    PrintValue(out, "offset", fit.offset);
    // The fit also reports its residual, the point count and the time window actually used, which
    // may differ from the one asked for.
    std::fprintf(out, "rms=%s\npoints=%d\nfrom=%s\nto=%s\n", ExactNumber(fit.rms).c_str(), fit.points,
                 ExactNumber(fit.window.from).c_str(), ExactNumber(fit.window.to).c_str());
    return Written(out, err);
}

int FitResponseFile(const FitRequest& request, std::FILE* out, std::FILE* err)
{
    auto read = ReadTable(request.file, err);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const MeasurementTable& table = std::get<MeasurementTable>(read);
    // Both keys are present: ParseFitArguments refuses Response mode without them.
    const std::optional<int> omega = Column(table, request.values.at("omega-column"), err);
    if (!omega)
        return kExitInvalidInput;
    const std::optional<int> amplitude = Column(table, request.values.at("amplitude-column"), err);
    if (!amplitude)
        return kExitInvalidInput;
    std::optional<int> uncertainty;
    if (const auto given = request.values.find("error-column"); given != request.values.end()) {
        uncertainty = Column(table, given->second, err);
        if (!uncertainty)
            return kExitInvalidInput;
    }
    const auto values = [&](int i) -> const std::vector<double>& { return table.columns[static_cast<std::size_t>(i)].values; };
    // Uncertainties are filled only when --error-column was given; the usage says the fit is then
    // weighted.
    ResponseData data{values(*omega), values(*amplitude), {}, {}};
    if (uncertainty)
        data.uncertainties = values(*uncertainty);
    const ResponseFitResult result = FitResponse(data);
    if (!result.fit)
        return Refuse(err, result.problem.Text(TranslatedText));
    errno = 0;
    PrintValue(out, "naturalFrequency", result.fit->naturalFrequency);
    PrintValue(out, "dampingFactor", result.fit->dampingFactor);
    PrintValue(out, "qualityFactor", result.fit->qualityFactor);
    return Written(out, err);
}

} // namespace

// Only the two fit options are looked for, alone or with '=', anywhere on the line; the rest is
// left to RunFitCalc.
bool AsksForFit(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--fit" || arg == "--fit-response" || arg.starts_with("--fit=") || arg.starts_with("--fit-response="))
            return true;
    }
    return false;
}

std::string FitUsage() { return CalcText(kUsageFit); }

// --help and -h win before any parsing, so they print the usage even when the other options are
// invalid.
int RunFitCalc(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    // --help wins wherever it stands, as with the model's options.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            errno = 0;
            // The full CalcUsage is printed, not only FitUsage; it includes FitUsage at its end.
            std::fputs(CalcUsage().c_str(), out);
            return Written(out, err);
        }
    FitRequest request;
    std::string error;
    if (!ParseFitArguments(argc, argv, request, error)) {
        // The error text is followed by the whole usage.
        std::fprintf(err, "resotron-calc: %s\n%s", error.c_str(), CalcUsage().c_str());
        return kExitUsage;
    }
    return request.mode == FitMode::Oscillation ? FitOscillationFile(request, out, err)
                                                : FitResponseFile(request, out, err);
}

} // namespace resotron
