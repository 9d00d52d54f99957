/*
 * Runs resotron-calc's two class modes. --variants draws a set of variants and writes their files;
 * --grade checks students' answer files against answers.csv. Both start from Collect, which splits
 * the command line into named options and bare words. Each mode returns a Failure whose status
 * becomes the exit code and whose message goes to err. For variants, the path is: ReadClassPlan
 * validates the options, DrawClass draws the values, ClassFiles encodes one file per variant plus
 * answers.csv and a quiz XML, and WriteClass moves the files into place only once all of them are
 * written. For grading, the sheet goes to out and the files that could not be graded are reported
 * on err.
 */
#include "tools/calc_variants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/class_files.h"
#include "core/number_syntax.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "core/variant.h"
#include "files/answer_file.h"
#include "files/file_access.h"
#include "files/variant_file.h"
#include "tools/calc_options.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// These are the same exit codes RunCalc uses: 64 for a usage error, 2 for an invalid value, 74 for
// output that could not be written.
constexpr int kExitUsage = 64;
constexpr int kExitInvalidInput = 2;
constexpr int kExitOutputError = 74;

// A failure: the exit status and its one message.
struct Failure {
    // A status of 0 means success. RunClassMode prints the message only for a nonzero status, and
    // adds the usage text for 64.
    int status = 0;
    std::string message;
};

// Usage failures make RunClassMode print the usage text after the message; Invalid failures print
// the message alone.
Failure Usage(const char* source, const std::vector<std::string>& arguments = {})
{
    return {kExitUsage, CalcText(source, arguments)};
}

Failure Invalid(const char* source, const std::vector<std::string>& arguments = {})
{
    return {kExitInvalidInput, CalcText(source, arguments)};
}

// The options of the command line by name, each once; the words that are no
// option, in order.
struct Arguments {
    // A map keeps the options sorted by name. Loops over them, such as the parameter checks in
    // ReadClassPlan, therefore see them alphabetically, not in command-line order, and report the
    // first problem in that order.
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
};

// Every option of the class modes takes a value.
std::optional<Failure> Collect(int argc, const char* const* argv, Arguments& arguments)
{
    // Accepts both --name=value and --name value. The second form takes the next argv entry even
    // when it starts with --: "--seed --system" sets seed to "--system". Anything not starting
    // with -- is a word.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("--")) {
            arguments.words.emplace_back(arg);
            continue;
        }
        std::string name(arg.substr(2));
        std::string value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            // An option at the very end with no value is a usage error.
            return Usage(QT_TRANSLATE_NOOP("Calc", "--%1 требует значения"), {name});
        }
        // emplace never overwrites, so an option given twice, in either form, is refused rather
        // than letting the last value win.
        if (!arguments.options.emplace(name, value).second)
            return Usage(QT_TRANSLATE_NOOP("Calc", "--%1 задан дважды"), {name});
    }
    return std::nullopt;
}

// Only digits pass, so signs, spaces and a plus are refused. A 19-digit text above the long long
// maximum fails in from_chars, so "9999999999999999999" is rejected instead of wrapping. The value
// must then lie within [low, high].
bool ParseWholeNumber(std::string_view text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 19 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() && value >= low &&
           value <= high;
}

// With no --tolerance, percent is left unchanged and the call succeeds. Otherwise the text is read
// as a form field reads it and must lie in (0, kMaxTolerancePercent].
bool ParseTolerance(const Arguments& arguments, double& percent)
{
    const auto it = arguments.options.find("tolerance");
    if (it == arguments.options.end())
        return true;
    if (!IsValidNumber(it->second))
        return false;
    percent = FieldValue(it->second);
    return percent > 0.0 && percent <= kMaxTolerancePercent;
}

// "mass=0,3..0,5,stiffness=1..2": a comma that no NAME= follows belongs to
// the number before it (a decimal comma).
std::vector<std::string> RangeItems(std::string_view text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    // Tracing "mass=0,3..0,5,stiffness=1..2" gives the pieces "mass=0", "3..0", "5" and
    // "stiffness=1..2". They join into "mass=0,3..0,5" and "stiffness=1..2". The first piece
    // always starts an item, and empty text yields one empty item.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (items.empty() || piece.find('=') != std::string_view::npos)
            items.emplace_back(piece);
        else
            items.back() += "," + std::string(piece);
        // Because start may equal size, a trailing comma produces a final empty piece, which is
        // appended to the previous item.
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return items;
}

// A plain comma split for the --ask names, with no decimal-comma rule. "a,,b" gives three items,
// the middle one empty.
std::vector<std::string> Split(std::string_view text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        items.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return items;
        start = comma + 1;
    }
}

std::string SystemNumber(SystemType system) { return std::to_string(static_cast<int>(system)); }

// Items are checked in turn and the loop stops at the first problem. A malformed item is a usage
// error; every later check (name, system, duplicate, numbers, order, bounds) is an invalid value.
std::optional<Failure> ReadRanges(std::string_view text, SystemType system, std::vector<VariedRange>& ranges)
{
    for (const std::string& item : RangeItems(text)) {
        const std::size_t eq = item.find('=');
        // Searching for ".." from the '=' onward keeps dots before the '=' from being taken as the
        // separator.
        const std::size_t dots = item.find("..", eq == std::string::npos ? 0 : eq);
        if (eq == std::string::npos || dots == std::string::npos)
            return Usage(QT_TRANSLATE_NOOP("Calc", "--vary: нужен вид ИМЯ=ОТ..ДО, а не «%1»"), {item});
        const std::string name = item.substr(0, eq);
        // For "mass=0,3..0,5": eq is 4 and dots is 7, so low is the two characters from 5, "0,3",
        // and high is everything from 9, "0,5".
        const std::string low = item.substr(eq + 1, dots - eq - 1);
        const std::string high = item.substr(dots + 2);
        const ParameterEntry* entry = ParameterByOption(name);
        if (!entry)
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--vary: неизвестный параметр «%1»"), {name});
        const FieldRule* field = FieldRuleOf(system, entry->member);
        if (!field)
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--vary: у системы %1 нет параметра %2"), {SystemNumber(system), name});
        // Duplicates are compared by entry pointer, so it is the parameter that must be unique,
        // not the spelling.
        if (std::any_of(ranges.begin(), ranges.end(), [entry](const VariedRange& r) { return r.entry == entry; }))
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--vary: параметр %1 задан дважды"), {name});
        if (!IsValidNumber(low) || !IsValidNumber(high))
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--vary: в «%1» границы должны быть числами"), {item});
        const VariedRange range{entry, FieldValue(low), FieldValue(high)};
        if (range.low > range.high)
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--vary: у параметра %1 начало диапазона больше конца"), {name});
        // Equal ends are allowed, but both ends must lie inside the field's own limits. The
        // field's range message is reused behind the --vary prefix.
        if (range.low < field->minimum || range.high > field->maximum)
            return {{kExitInvalidInput, CalcText(QT_TRANSLATE_NOOP("Calc", "--vary: %1"),
                                                 {field->rangeProblem.Text(TranslatedText)})}};
        ranges.push_back(range);
    }
    return std::nullopt;
}

std::optional<Failure> ReadKeys(std::string_view text, SystemType system, std::vector<const ResultKey*>& keys)
{
    for (const std::string& name : Split(text)) {
        const ResultKey* key = ResultKeyByName(name);
        if (!key)
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--ask: неизвестная величина «%1»"), {name});
        if (!HasResultKey(*key, system))
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--ask: у системы %1 нет величины %2"), {SystemNumber(system), name});
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return Invalid(QT_TRANSLATE_NOOP("Calc", "--ask: величина %1 задана дважды"), {name});
        keys.push_back(key);
    }
    return std::nullopt;
}

// Holds what ReadClassPlan validated: the draw request, the run settings stored in each file, the
// per-question tolerance and attempts, and the target folder. Tolerance and attempts keep their
// defaults when their options are absent.
struct ClassPlan {
    ClassRequest request;
    RunSettings settings;
    double tolerancePercent = kDefaultTolerancePercent;
    int attempts = kDefaultAttempts;
    QString folder;
};

std::optional<Failure> ReadClassPlan(const Arguments& arguments, ClassPlan& plan)
{
    // These are the options the mode reads itself. Any other name must be a parameter option,
    // which fixes that parameter's value for the whole class.
    static const std::set<std::string> own{"variants", "seed", "system", "vary", "ask", "tolerance", "attempts",
                                           "out",      "step", "time",   "diagram", "lang"};
    if (!arguments.words.empty())
        return Usage(QT_TRANSLATE_NOOP("Calc", "лишний аргумент «%1»"), {arguments.words.front()});
    for (const auto& [name, value] : arguments.options)
        if (!own.contains(name) && !ParameterByOption(name))
            return Usage(QT_TRANSLATE_NOOP("Calc", "неизвестный ключ --%1"), {name});
    for (const char* required : {"seed", "system", "vary", "ask", "out"})
        if (!arguments.options.contains(required))
            return Usage(QT_TRANSLATE_NOOP("Calc", "для --variants нужны --seed, --system, --vary, --ask и --out"));
    // at() would throw for a name that is absent. "variants" is present because RunVariants only
    // runs when it is, and the other names read through option were checked as required just
    // above.
    const auto option = [&arguments](const char* name) { return arguments.options.at(name); };

    long long number = 0;
    if (!ParseWholeNumber(option("variants"), 1, kMaxClassSize, number))
        return Usage(QT_TRANSLATE_NOOP("Calc", "--variants должен быть целым числом от 1 до %1"),
                     {std::to_string(kMaxClassSize)});
    plan.request.count = static_cast<int>(number);
    std::uint64_t seed = 0;
    const std::string seedText = option("seed");
    // from_chars into an unsigned type refuses a sign and out-of-range values. The end check
    // refuses any trailing text, so "12x" fails.
    const auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (seedText.empty() || ec != std::errc() || end != seedText.data() + seedText.size())
        return Usage(QT_TRANSLATE_NOOP("Calc", "--seed должен быть целым числом от 0 до 18446744073709551615"));
    plan.request.seed = seed;
    if (!ParseWholeNumber(option("system"), 1, 5, number))
        return Usage(QT_TRANSLATE_NOOP("Calc", "--system должен быть 1, 2, 3, 4 или 5"));
    const SystemType system = static_cast<SystemType>(number);
    plan.request.system = system;
    plan.settings.system = system;
    if (!ParseTolerance(arguments, plan.tolerancePercent))
        return Usage(QT_TRANSLATE_NOOP("Calc", "--tolerance должен быть числом больше 0 и не больше 50 (процентов)"));
    if (const auto it = arguments.options.find("attempts"); it != arguments.options.end()) {
        if (!ParseWholeNumber(it->second, 0, kMaxAttempts, number))
            return Usage(QT_TRANSLATE_NOOP("Calc", "--attempts должен быть целым числом от 0 до 100"));
        plan.attempts = static_cast<int>(number);
    }
    // The run's settings, checked by the ordinary parser.
    std::vector<std::string> words{"resotron-calc", "--system", option("system"), "--summary"};
    for (const char* name : {"step", "time", "diagram", "lang"})
        if (const auto it = arguments.options.find(name); it != arguments.options.end())
            words.insert(words.end(), {std::string("--") + name, it->second});
    // argv points into the strings held in words, so words must outlive the parse; both live to
    // the end of this function.
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    CalcRequest settings;
    std::string error;
    if (ParseCalcArguments(static_cast<int>(argv.size()), argv.data(), settings, error) != ParseOutcome::Run)
        return Failure{kExitUsage, error};
    plan.settings = settings.settings;

    // Ranges and keys are read only after the system is known, because each is checked against
    // that system's fields and result keys.
    if (auto failure = ReadRanges(option("vary"), system, plan.request.varied))
        return failure;
    if (auto failure = ReadKeys(option("ask"), system, plan.request.asked))
        return failure;

    // The values nobody's variant changes: the defaults, or the options given.
    for (const auto& [name, text] : arguments.options) {
        const ParameterEntry* entry = ParameterByOption(name);
        if (!entry)
            continue;
        const FieldRule* field = FieldRuleOf(system, entry->member);
        if (!field)
            return Usage(QT_TRANSLATE_NOOP("Calc", "у системы %1 нет ключа --%2"), {SystemNumber(system), name});
        // A parameter that is both fixed by its own option and varied by --vary is refused.
        for (const VariedRange& range : plan.request.varied)
            if (range.entry == entry)
                return Usage(QT_TRANSLATE_NOOP("Calc", "--%1 задан и в --vary"), {name});
        // The field's own syntax and range messages are used, so the errors match the form's. The
        // negated comparison also rejects NaN.
        if (!IsValidNumber(text))
            return Failure{kExitInvalidInput, field->syntaxProblem.Text(TranslatedText)};
        const double value = FieldValue(text);
        if (!(value >= field->minimum && value <= field->maximum))
            return Failure{kExitInvalidInput, field->rangeProblem.Text(TranslatedText)};
        // The fixed value goes into the base parameters that every drawn variant starts from.
        plan.request.base.*entry->member = value;
    }
    plan.folder = QString::fromStdString(option("out"));
    return std::nullopt;
}

// Picks the message from the reason DrawClass made no variants. OutsideRanges and None share the
// final message.
std::string DrawProblem(const ClassDraw& draw)
{
    const std::string tries = std::to_string(kMaxDrawsPerVariant);
    switch (draw.failure) {
    case DrawFailure::FormRefuses:
        return CalcText(QT_TRANSLATE_NOOP("Calc", "за %1 попыток не удалось получить вариант, который принимает форма "
                                                  "системы; последний отказ: %2"),
                        {tries, draw.formProblem.Text(TranslatedText)});
    case DrawFailure::Undefined:
        return CalcText(QT_TRANSLATE_NOOP("Calc", "за %1 попыток не удалось получить вариант, в котором определена "
                                                  "величина %2: сузьте диапазоны"),
                        {tries, draw.undefined ? draw.undefined->key : "?"});
    case DrawFailure::OutsideRanges:
    case DrawFailure::None:
        break;
    }
    return CalcText(QT_TRANSLATE_NOOP("Calc", "за %1 попыток ни одно значение не осталось в диапазоне после округления "
                                              "до трёх значащих цифр: расширьте диапазоны"),
                    {tries});
}

// The salt of variant `number`: from the seed, so that a seed writes the
// same bytes, and different in every variant.
std::string Salt(std::uint64_t seed, int number)
{
    SplitMix64 salts(seed ^ (0xA0761D6478BD642Full * static_cast<std::uint64_t>(number)));
    // 16 hex digits plus the terminating null. %016llx pads with zeros, so every salt is exactly
    // 16 characters long.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(salts.Next()));
    return text;
}

struct OutputFile {
    QString name;
    QByteArray bytes;
};

// For each variant this builds a sheet (its label, the hidden varied parameters, the questions and
// attempts), encoded into the variant's file, and a quiz question with the same answers.
// answers.csv and the quiz XML are appended after all the variant files.
std::vector<OutputFile> ClassFiles(const ClassPlan& plan, const std::vector<DrawnVariant>& variants)
{
    std::vector<OutputFile> files;
    std::vector<QuizQuestion> quiz;
    for (const DrawnVariant& variant : variants) {
        VariantSheet sheet;
        sheet.label = VariantLabel(variant.number, plan.request.count);
        for (const VariedRange& range : plan.request.varied)
            sheet.hidden.push_back(range.entry);
        QuizQuestion question{CalcText(QT_TRANSLATE_NOOP("Calc", "Вариант %1"), {sheet.label}),
                              CalcText(QT_TRANSLATE_NOOP("Calc", "Откройте файл %1 в Resotron, проведите опыт и "
                                                                 "введите найденные величины."),
                                       {VariantFileName(sheet.label).toStdString()}),
                              {}};
        for (std::size_t i = 0; i < plan.request.asked.size(); ++i) {
            const ResultKey& key = *plan.request.asked[i];
            const double expected = variant.answers[i];
            sheet.questions.push_back({key.key, expected, plan.tolerancePercent});
            // The sheet keeps the tolerance as a percentage, while the quiz field gets an absolute
            // one. For example, an expected value of -4 at 5 % gives |-4| × 5 / 100 = 0.2.
            question.fields.push_back({QuestionLabel(key, TranslatedText), expected, std::fabs(expected) * plan.tolerancePercent / 100.0});
        }
        sheet.attempts = plan.attempts;
        quiz.push_back(std::move(question));
        const ParameterSet set{variant.parameters, plan.settings};
        // The salt depends only on the seed and the variant number, so rerunning with the same
        // seed encodes identical bytes.
        files.push_back({VariantFileName(sheet.label), EncodeVariantFile(set, sheet, Salt(plan.request.seed, variant.number))});
    }
    const std::string csv = AnswersCsv(plan.request, variants);
    files.push_back({QStringLiteral("answers.csv"), QByteArray::fromStdString(csv)});
    const std::string category = CalcText(QT_TRANSLATE_NOOP("Calc", "Resotron, система %1"),
                                          {SystemNumber(plan.request.system)});
    files.push_back({QStringLiteral("moodle.xml"), QByteArray::fromStdString(MoodleQuizXml(category, quiz))});
    return files;
}

std::string Shown(const QString& path) { return ShownFromFile(QDir::toNativeSeparators(path)).toStdString(); }

// A file of the scratch folder, new. The folder is
// the class's temporary file: QSaveFile's own temporary and rename for each
// of a thousand files would take most of a second.
std::optional<QString> WriteNewFile(const QString& path, const QByteArray& bytes)
{
    // NewOnly makes open fail if the name already exists in the scratch folder. errno is cleared
    // before writing, so a nonzero value afterwards comes from this write or flush; otherwise Qt's
    // own error text is used.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FileErrorText(file);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int reason = errno;
        return reason != 0 ? SystemErrorText(reason) : FileErrorText(file);
    }
    return std::nullopt;
}

// Everything written to the folder's file system reaches the disk, once for
// the whole class: a sync a file would wait on the disk a thousand times.
std::optional<QString> SyncFolder(const QString& folder)
{
#if defined(Q_OS_LINUX)
    // On Linux, syncfs flushes the whole file system that holds the folder. errno is saved before
    // close, which could change it. Other Unix systems call sync, which reports nothing; elsewhere
    // nothing is synced and success is returned.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    const int synced = ::syncfs(fd);
    const int reason = errno;
    ::close(fd);
    if (synced != 0)
        return SystemErrorText(reason);
#elif defined(Q_OS_UNIX)
    Q_UNUSED(folder);
    ::sync();
#else
    Q_UNUSED(folder);
#endif
    return std::nullopt;
}

// All of the class or nothing: every file is written into a temporary
// folder inside `folder` and moved into place only once all are written;
// a folder that already holds one of the names is refused, so that a class
// handed out is never overwritten by another.
std::optional<Failure> WriteClass(const QString& folder, const std::vector<OutputFile>& files)
{
    const QDir dir(folder);
    // mkpath also succeeds for a folder that already exists. The isDir check confirms that a
    // folder, not a file, is at the path.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return Invalid(QT_TRANSLATE_NOOP("Calc", "папку %1 не удаётся создать"), {Shown(folder)});
    // Every name is checked before anything is written, so a clash leaves the folder exactly as it
    // was.
    for (const OutputFile& file : files)
        if (QFileInfo::exists(dir.filePath(file.name)))
            return Invalid(QT_TRANSLATE_NOOP("Calc", "в папке %1 уже есть %2: варианты пишутся только в папку без них"),
                           {Shown(folder), file.name.toStdString()});
    // The scratch folder lives inside the target so that the later renames stay on one file
    // system. QTemporaryDir removes it, with whatever is left in it, when this function returns.
    QTemporaryDir scratch(dir.filePath(QStringLiteral(".resotron-variants-XXXXXX")));
    if (!scratch.isValid())
        return Invalid(QT_TRANSLATE_NOOP("Calc", "в папку %1 нельзя записать: %2"),
                       {Shown(folder), SystemErrorText(errno).toStdString()});
    for (const OutputFile& file : files) {
        if (const std::optional<QString> reason = WriteNewFile(scratch.filePath(file.name), file.bytes))
            return Failure{kExitOutputError,
                           CalcText(QT_TRANSLATE_NOOP("Calc", "файл %1 не записан: %2; варианты не созданы"),
                                    {file.name.toStdString(), reason->toStdString()})};
    }
    // Syncing happens before any rename, so the files are on disk before they appear under their
    // final names.
    if (const std::optional<QString> reason = SyncFolder(scratch.path()))
        return Failure{kExitOutputError, CalcText(QT_TRANSLATE_NOOP("Calc", "в папку %1 нельзя записать: %2"),
                                                  {Shown(folder), reason->toStdString()})};
    // The names already moved are recorded so that a failed rename can remove them. The folder
    // then ends as it began, and the unmoved copies vanish with the scratch folder.
    std::vector<QString> moved;
    for (const OutputFile& file : files) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(scratch.filePath(file.name)).toStdString(),
                                QFile::encodeName(dir.filePath(file.name)).toStdString(), error);
        if (error) {
            for (const QString& name : moved)
                QFile::remove(dir.filePath(name));
            return Failure{kExitOutputError,
                           CalcText(QT_TRANSLATE_NOOP("Calc", "файл %1 не записан: %2; варианты не созданы"),
                                    {file.name.toStdString(), SystemErrorText(error.value()).toStdString()})};
        }
        moved.push_back(file.name);
    }
    return std::nullopt;
}

Failure RunVariants(const Arguments& arguments)
{
    ClassPlan plan;
    if (auto failure = ReadClassPlan(arguments, plan))
        return *failure;
    const ClassDraw draw = DrawClass(plan.request);
    // An empty draw means not one variant could be made; the draw's failure decides the message.
    // On success a Failure with status 0 is returned.
    if (draw.variants.empty())
        return {kExitInvalidInput, DrawProblem(draw)};
    if (auto failure = WriteClass(plan.folder, ClassFiles(plan, draw.variants)))
        return *failure;
    return {};
}

// One line of the grade sheet.
std::string GradeLine(const std::string& file, const std::string& variant, const std::vector<std::string>& cells,
                      int correct)
{
    // The file and variant go through CsvField because they come from outside. The cells are fixed
    // words, so they go in as they are. For example: a.txt,1,ok,wrong,1,2.
    std::string line = CsvField(file) + "," + CsvField(variant);
    for (const std::string& cell : cells)
        line += "," + cell;
    return line + "," + std::to_string(correct) + "," + std::to_string(cells.size()) + "\n";
}

// The tolerance of each asked key as the variant's file beside answers.csv
// gives it (answers.csv has no column for it); `fallback` for a key it does
// not ask, or when the file is not there or does not load.
std::vector<double> VariantTolerances(const QDir& folder, const std::string& variant,
                                      const std::vector<std::string>& keys, double fallback)
{
    // The loaded file must carry the same label, so a different variant saved under that name is
    // ignored. If a key appears in several questions, the last one wins.
    std::vector<double> tolerances(keys.size(), fallback);
    const VariantFileLoad load = LoadVariantFile(folder.filePath(VariantFileName(variant)), ParameterSet{});
    if (!load.variant || load.variant->label != variant)
        return tolerances;
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (const Question& question : load.variant->questions)
            if (question.key == keys[i])
                tolerances[i] = question.tolerancePercent;
    return tolerances;
}

Failure RunGrade(const Arguments& arguments, std::string& sheet, std::string& problems)
{
    static const std::set<std::string> own{"grade", "tolerance", "lang"};
    for (const auto& [name, value] : arguments.options)
        if (!own.contains(name))
            return Usage(QT_TRANSLATE_NOOP("Calc", "с --grade задаются только --tolerance и --lang, а не --%1"), {name});
    if (arguments.words.empty())
        return Usage(QT_TRANSLATE_NOOP("Calc", "--grade: нужны файлы ответов после answers.csv"));
    double tolerance = kDefaultTolerancePercent;
    // An explicit --tolerance applies to every key of every file. Without it, each variant's own
    // file beside answers.csv supplies the tolerances.
    const bool toleranceGiven = arguments.options.contains("tolerance");
    if (!ParseTolerance(arguments, tolerance))
        return Usage(QT_TRANSLATE_NOOP("Calc", "--tolerance должен быть числом больше 0 и не больше 50 (процентов)"));

    const QString csvPath = QString::fromStdString(arguments.options.at("grade"));
    // answers.csv is read only if it is a regular file of at most 16 MiB.
    const FileBytes read = ReadRegularFile(csvPath, 16 * 1024 * 1024);
    if (!read.bytes)
        return Invalid(QT_TRANSLATE_NOOP("Calc", "файл %1 не прочитан: %2"), {Shown(csvPath), read.problem.toStdString()});
    Message problem;
    const std::optional<AnswerTable> table = ReadAnswersCsv(read.bytes->toStdString(), problem);
    if (!table)
        return Invalid(QT_TRANSLATE_NOOP("Calc", "файл %1 не прочитан: %2"), {Shown(csvPath), problem.Text(TranslatedText)});

    sheet = "file,variant";
    for (const std::string& key : table->keys)
        sheet += "," + key;
    sheet += ",correct,total\n";
    for (const std::string& file : arguments.words) {
        const AnswerFileLoad load = LoadAnswerFile(QString::fromStdString(file));
        // A damaged file has no answers, so no row is looked up; a variant missing from
        // answers.csv also leaves row null.
        const AnswerTable::Row* row = load.answers ? table->Find(load.answers->variant) : nullptr;
        if (!row) {
            // The row's cells all get the same word and correct is 0. A damaged file leaves the
            // variant column empty, and its load message goes to problems.
            const char* word = load.answers ? "unknown_variant" : "damaged";
            sheet += GradeLine(file, load.answers ? load.answers->variant : std::string(),
                               std::vector<std::string>(table->keys.size(), word), 0);
            problems += (load.answers ? CalcText(QT_TRANSLATE_NOOP("Calc", "%1: в answers.csv нет варианта %2"),
                                                 {file, load.answers->variant})
                                      : load.message.toStdString()) +
                        "\n";
            continue;
        }
        const std::vector<double> tolerances =
            toleranceGiven ? std::vector<double>(table->keys.size(), tolerance)
                           : VariantTolerances(QFileInfo(csvPath).dir(), row->variant, table->keys, tolerance);
        std::vector<std::string> cells;
        int correct = 0;
        for (std::size_t i = 0; i < table->keys.size(); ++i) {
            // Takes the first answer with the key. An absent key gives "missing"; otherwise
            // WithinTolerance decides between "ok" and "wrong" using that key's percentage.
            const auto given = std::find_if(load.answers->answers.begin(), load.answers->answers.end(),
                                            [&](const auto& answer) { return answer.first == table->keys[i]; });
            if (given == load.answers->answers.end()) {
                cells.emplace_back("missing");
            } else if (WithinTolerance(given->second, row->answers[i], tolerances[i])) {
                cells.emplace_back("ok");
                ++correct;
            } else {
                cells.emplace_back("wrong");
            }
        }
        sheet += GradeLine(file, row->variant, cells, correct);
    }
    return {};
}

} // namespace

bool IsClassMode(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Matches "--variants" or "--grade" exactly, or followed by '=', so "--variantsX" does not
        // count. An argument that is only another option's value can still match; RunClassMode's
        // last branch reports that case.
        for (const std::string_view mode : {"--variants", "--grade"})
            if (arg == mode || (arg.starts_with(mode) && arg.size() > mode.size() && arg[mode.size()] == '='))
                return true;
    }
    return false;
}

int RunClassMode(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    // Any argv entry equal to --help or -h wins before any other parsing, even if it is an
    // option's value. A failed write of the usage returns 74.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(CalcUsage().c_str(), out);
            return std::fflush(out) == 0 && !std::ferror(out) ? 0 : kExitOutputError;
        }
    Arguments arguments;
    Failure failure;
    std::string sheet;
    std::string problems;
    // Collect's failure comes first, then the clash of both modes. Exactly one of these branches
    // sets failure.
    if (auto collected = Collect(argc, argv, arguments))
        failure = *collected;
    else if (arguments.options.contains("variants") && arguments.options.contains("grade"))
        failure = Usage(QT_TRANSLATE_NOOP("Calc", "--variants и --grade не задаются вместе"));
    else if (arguments.options.contains("variants"))
        failure = RunVariants(arguments);
    else if (arguments.options.contains("grade"))
        failure = RunGrade(arguments, sheet, problems);
    else // "--grade" was the value of another option
        failure = Usage(QT_TRANSLATE_NOOP("Calc", "нужен ключ --variants или --grade"));

    // A usage failure prints the message followed by the full usage text.
    if (failure.status == kExitUsage) {
        std::fprintf(err, "resotron-calc: %s\n%s", failure.message.c_str(), CalcUsage().c_str());
        return kExitUsage;
    }
    if (failure.status != 0) {
        std::fprintf(err, "resotron-calc: %s\n", failure.message.c_str());
        return failure.status;
    }
    // Files that could not be graded do not change the exit status: they appear in the sheet and
    // in these lines on err. errno is cleared so that a failing flush reports its own reason.
    std::fputs(problems.c_str(), err);
    errno = 0;
    std::fputs(sheet.c_str(), out);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        // EIO is reported when the failed write left errno at 0.
        const int reason = errno != 0 ? errno : EIO;
        std::fprintf(err, "%s\n",
                     CalcText(QT_TRANSLATE_NOOP("Calc", "resotron-calc: вывод не записан: %1"),
                              {SystemErrorText(reason).toStdString()})
                         .c_str());
        return kExitOutputError;
    }
    return 0;
}

} // namespace resotron
