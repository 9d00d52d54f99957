/*
 * Builds the calculator's usage text and parses its command line. CalcText translates a message
 * and fills in its arguments. CalcUsage joins the fixed texts, the catalogue's option names and
 * the fit part. LanguageOption finds --lang ahead of everything else, so messages are translated
 * before parsing. ParseCalcArguments fills a CalcRequest option by option, then checks the
 * combinations and returns Run, Help or UsageError. The checks cover one output mode, sweep
 * limits, --change rules and options on the chosen system's form.
 */
#include "tools/calc_options.h"

#include "core/frequency_sweep.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

#include "core/number_syntax.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/translatable.h"
#include "tools/calc_fit.h"
#include "tools/calc_output.h"

namespace resotron {

namespace {

// The parameter options as the usage lists them: the load's on one line, the
// damper's on the next.
std::string ParameterOptionLines()
{
    // The label in the usage's column of option names, 18 characters wide.
    QString label = QStringLiteral("  ") + QString::fromStdString(CalcText(QT_TRANSLATE_NOOP("Calc", "параметры")));
    // Pads two spaces plus the label to 20 characters, the same indent flush gives later lines, so
    // all option names start in one column.
    label = label.leftJustified(20);
    const std::string first = label.toStdString();
    std::string lines;
    ParameterGroup group = ParameterGroup::Load;
    std::string line;
    // The first line carries the label; each later one starts on a new line indented by 20 spaces.
    const auto flush = [&] {
        lines += (lines.empty() ? first : "\n                    ") + line;
        line.clear();
    };
    // A new line starts each time the group changes from the previous entry. A group whose entries
    // are not contiguous would therefore take more than one line.
    for (const ParameterEntry& entry : ParameterCatalogue()) {
        if (entry.group != group) {
            flush();
            group = entry.group;
        }
        line += (line.empty() ? "--" : " --") + std::string(entry.option);
    }
    // The last group has no group change after it, so it is flushed here.
    flush();
    return lines + "\n";
}

// The usage around the list of parameter options.
constexpr const char* kUsageHead = QT_TRANSLATE_NOOP(
    "Calc",
    "использование: resotron-calc --system N [параметры] [--step S] [--time T] [--diagram K]\n"
    "                     (--series ИМЯ | --summary | --results | --sweep N [--from W1 --to W2])\n"
    "                     [--lang ru|en]\n"
    "  --system N        система, 1 ... 5\n");
constexpr const char* kUsageTail = QT_TRANSLATE_NOOP(
    "Calc",
    "                    (только поля формы системы; по умолчанию — как в программе)\n"
    "  --step S          0.01, 0.05 или 0.1 (по умолчанию 0.05)\n"
    "  --time T          целое 5 ... 400 (по умолчанию 20)\n"
    "  --diagram K       1 АЧХ, 2 ФЧХ, 3 АФЧХ (по умолчанию 1)\n"
    "  --series ИМЯ      load, natural, forced, diagram, amplitude, phase, nyquist или damper:\n"
    "                    по точке в строке, первое,второе;\n"
    "                    energy — CSV t,kinetic,potential,total,drive_work,dissipated (энергия и работа);\n"
    "                    power — CSV omega,power, средняя мощность силы (системы 3, 4, 5)\n"
    "  --summary         производные величины и число точек каждой кривой, ключ=значение\n"
    "  --sweep N         АЧХ, снятая по точкам на N частотах (2 ... 200),\n"
    "                    каждая измерена на движении после затухания переходного процесса:\n"
    "                    CSV omega_rad_per_s,amplitude_m,theory_amplitude_m,phase_lag_rad,theory_phase_lag_rad,state\n"
    "  --from W1 --to W2 её частоты (по умолчанию 0.2*w0 ... 3*w0; у демпфера — отрезок его АЧХ)\n"
    "  --results         теория рядом с измерениями на движении, ключ=значение;\n"
    "                    измеренные ключи начинаются с 'measured.', nan там, где величина не определена\n"
    "  --lang ru|en      язык сообщений (по умолчанию — язык системы)\n");

// Its own text, so that the usage's other texts and their translations stay.
constexpr const char* kUsageChange = QT_TRANSLATE_NOOP(
    "Calc",
    "  --change T:ИМЯ=З  параметр ИМЯ (friction, force, frequency или damper-friction)\n"
    "                    принимает значение З в момент T, 0 < T < --time; ключ повторяется\n");

// The class modes (tools/calc_variants), their own text too.
constexpr const char* kUsageClass = QT_TRANSLATE_NOOP(
    "Calc",
    "\n"
    "варианты для группы и их проверка:\n"
    "  resotron-calc --variants N --seed S --system K --vary ИМЯ=ОТ..ДО[,ИМЯ=ОТ..ДО...]\n"
    "                --ask КЛЮЧ[,КЛЮЧ...] [--tolerance P] [--attempts A] [параметры] --out ПАПКА\n"
    "  resotron-calc --grade ПАПКА/answers.csv ФАЙЛ... [--tolerance P]\n"
    "  --variants N      N вариантов (1 ... 9999): variant-01.resotron ..., answers.csv и moodle.xml в ПАПКЕ\n"
    "  --seed S          целое 0 ... 2^64-1; тот же S даёт те же файлы байт в байт\n"
    "  --vary ИМЯ=ОТ..ДО параметр (имя ключа без --) берётся случайно из диапазона и скрывается\n"
    "  --ask КЛЮЧ        величина, которую надо найти: ключ --results (naturalFrequency, qualityFactor ...)\n"
    "  --tolerance P     допуск ответа, % от верного значения (по умолчанию 2)\n"
    "  --attempts A      сколько раз студент может проверить себя (по умолчанию 3, 0 — ни разу)\n"
    "  --out ПАПКА       куда записать; папка не должна уже содержать эти файлы\n"
    "  --grade CSV       проверка файлов ответов variant-NN.answers.json по answers.csv:\n"
    "                    CSV file,variant,ключи...,correct,total с ok, wrong или missing;\n"
    "                    допуск — из файлов вариантов рядом с answers.csv, если не задан --tolerance\n");

} // namespace

std::string CalcText(const char* source, const std::vector<std::string>& arguments)
{
    // Translated in the calculator's context, then the arguments are filled into the %1, %2 places
    // of the result.
    return FillTemplate(QCoreApplication::translate(kCalcTextContext, source).toStdString(), arguments);
}

std::string CalcUsage()
{
    // The order sets the usage: head, parameter lines, tail, the --change text, the class modes
    // and the fit part.
    return CalcText(kUsageHead) + ParameterOptionLines() + CalcText(kUsageTail) + CalcText(kUsageChange) +
           CalcText(kUsageClass) + FitUsage();
}

// Every --lang is read, and the last valid one wins. Any code LanguageOfCode rejects returns
// nullopt at once, so main falls back to the system locale. A bare --lang as the last argument is
// skipped here.
std::optional<InterfaceLanguage> LanguageOption(int argc, const char* const* argv)
{
    std::optional<InterfaceLanguage> language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view code;
        if (arg == "--lang" && i + 1 < argc)
            code = argv[++i];
        else if (arg.starts_with("--lang="))
            code = arg.substr(7);
        else
            continue;
        InterfaceLanguage chosen;
        if (!LanguageOfCode(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())), chosen))
            return std::nullopt;
        language = chosen;
    }
    return language;
}

namespace {

bool ParseWhole(std::string_view text, int low, int high, int& value)
{
    // At most three digits and nothing else, so stoi cannot overflow and signs, spaces and empty
    // text are refused. "400" passes the digit test; "0400" and "+5" do not.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(std::string(text));
    return value >= low && value <= high;
}

// The value must equal one of the three doubles exactly, so 0.02 or 0.2 is refused.
bool ParseStep(std::string_view text, double& step)
{
    if (!IsValidNumber(text))
        return false;
    const double value = FieldValue(text);
    for (const double allowed : {0.01, 0.05, 0.1})
        if (value == allowed) {
            step = value;
            return true;
        }
    return false;
}

} // namespace

const std::string* CalcRequest::TextOf(double Parameters::*member) const
{
    // A linear search that returns the first text given for the member, or null when the option
    // was not given.
    for (const auto& [given, text] : parameterTexts)
        if (given == member)
            return &text;
    return nullptr;
}

ParseOutcome ParseCalcArguments(int argc, const char* const* argv, CalcRequest& request, std::string& error)
{
    // `seen` rejects repeated options. The changes are kept as text and parsed only after the
    // loop, because ParseChangeText needs the system, which may come later on the line.
    std::set<std::string> seen;
    std::vector<std::string> changes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Help returns as soon as it is reached, but an error in an earlier argument returns
        // first: "--foo --help" is a usage error.
        if (arg == "--help" || arg == "-h")
            return ParseOutcome::Help;
        if (arg.substr(0, 2) != "--") {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "лишний аргумент «%1»"), {std::string(arg)});
            return ParseOutcome::UsageError;
        }
        std::string name(arg.substr(2));
        std::string value;
        bool hasValue = false;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
            hasValue = true;
        }
        // --change alone may be given again and again.
        if (name != "change" && !seen.insert(name).second) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 задан дважды"), {name});
            return ParseOutcome::UsageError;
        }
        // Flags take no value; "--summary=1" is refused. They do not consume the next argument.
        if (name == "summary" || name == "results") {
            if (hasValue) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 не принимает значения"), {name});
                return ParseOutcome::UsageError;
            }
            (name == "summary" ? request.summary : request.results) = true;
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--%1 требует значения"), {name});
                return ParseOutcome::UsageError;
            }
            // The next argument is taken as the value unconditionally, even when it starts with
            // "--".
            value = argv[++i];
        }

        if (name == "system") {
            int system = 0;
            if (!ParseWhole(value, 1, 5, system)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--system должен быть 1, 2, 3, 4 или 5"));
                return ParseOutcome::UsageError;
            }
            request.settings.system = static_cast<SystemType>(system);
        } else if (name == "step") {
            if (!ParseStep(value, request.settings.step)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--step должен быть 0.01, 0.05 или 0.1"));
                return ParseOutcome::UsageError;
            }
        } else if (name == "time") {
            int seconds = 0;
            if (!ParseWhole(value, 5, 400, seconds)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--time должен быть целым числом от 5 до 400"));
                return ParseOutcome::UsageError;
            }
            request.settings.totalTime = seconds;
        } else if (name == "diagram") {
            int kind = 0;
            if (!ParseWhole(value, 1, 3, kind)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--diagram должен быть 1, 2 или 3"));
                return ParseOutcome::UsageError;
            }
            request.settings.diagram = static_cast<DiagramKind>(kind);
        } else if (name == "sweep") {
            if (!ParseWhole(value, kMinSweepPoints, kMaxSweepPoints, request.sweepPoints)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--sweep должен быть целым числом от 2 до 200"));
                return ParseOutcome::UsageError;
            }
        } else if (name == "change") {
            changes.push_back(value);
        } else if (name == "from" || name == "to") {
            (name == "from" ? request.sweepFrom : request.sweepTo) = value;
        } else if (name == "lang") {
            // The language is only checked here; LanguageOption has already applied it before
            // parsing.
            InterfaceLanguage language;
            if (!LanguageOfCode(QString::fromStdString(value), language)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "--lang должен быть ru или en"));
                return ParseOutcome::UsageError;
            }
        } else if (name == "series") {
            // A name is accepted if the series lookup finds it on an empty RunResult or it is one
            // of the energy series names.
            if (!SeriesByName(RunResult{}, value) && !IsEnergySeriesName(value)) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "неизвестная кривая «%1»"), {value});
                return ParseOutcome::UsageError;
            }
            request.series = value;
        } else {
            const ParameterEntry* option = ParameterByOption(name);
            if (!option) {
                error = CalcText(QT_TRANSLATE_NOOP("Calc", "неизвестный ключ --%1"), {name});
                return ParseOutcome::UsageError;
            }
            // Parameter values stay as text, unchecked as numbers. Whether the option is on the
            // system's form is checked after the loop, once the system is known.
            request.parameterTexts.emplace_back(option->member, value);
        }
    }

    // The system is still SystemType::None when --system was never given.
    if (request.settings.system == SystemType::None) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "нужен ключ --system"));
        return ParseOutcome::UsageError;
    }
    // Each output mode counts 1, with --sweep counted when sweepPoints is positive. "--summary
    // --results" sums to 2 and no mode sums to 0; both are refused.
    if (int{request.summary} + int{request.results} + int{!request.series.empty()} + int{request.sweepPoints > 0} !=
        1) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "задайте ровно один из ключей --series, --summary, --results и --sweep"));
        return ParseOutcome::UsageError;
    }
    // --from and --to only bound a sweep's frequencies, so without --sweep they are refused.
    if (request.sweepPoints == 0 && (!request.sweepFrom.empty() || !request.sweepTo.empty())) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--from и --to задаются только вместе с --sweep"));
        return ParseOutcome::UsageError;
    }
    // Only systems for which CanSweep holds can have a sweep.
    if (request.sweepPoints > 0 && !CanSweep(request.settings.system)) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "у системы %1 нет внешней силы для снятия АЧХ"),
                         {std::to_string(static_cast<int>(request.settings.system))});
        return ParseOutcome::UsageError;
    }
    // A sweep cannot be combined with changes during the run.
    if (request.sweepPoints > 0 && !changes.empty()) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change не задаётся вместе с --sweep"));
        return ParseOutcome::UsageError;
    }
    // The energy and power follow one set of values over the whole run.
    if ((request.series == "energy" || request.series == "power") && !changes.empty()) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change не задаётся вместе с --series energy и --series power"));
        return ParseOutcome::UsageError;
    }
    // Each change is parsed into a new element of request.changes. On failure the partly filled
    // element is left in place and UsageError is returned with ParseChangeText's message.
    for (const std::string& text : changes)
        if (!ParseChangeText(text, request.settings.system, request.changes.emplace_back(), error))
            return ParseOutcome::UsageError;
    // Only the fields of the chosen system's form can be set.
    const std::vector<FieldRule> fields = FormFields(request.settings.system);
    // The catalogue's order, not the command line's, decides which option off the form is reported
    // first.
    for (const ParameterEntry& option : ParameterCatalogue()) {
        if (!request.TextOf(option.member))
            continue;
        const bool onForm = std::any_of(fields.begin(), fields.end(),
                                        [&](const FieldRule& f) { return f.member == option.member; });
        if (!onForm) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "у системы %1 нет ключа --%2"),
                             {std::to_string(static_cast<int>(request.settings.system)), option.option});
            return ParseOutcome::UsageError;
        }
    }
    return ParseOutcome::Run;
}

} // namespace resotron
