/*
 * Reads and writes the parameter file: a JSON object with the format and version, the system's
 * number, its form's values keyed by the catalogue's file keys, the step and total time, and
 * optionally the diagram and the hand-taken resonance points. Decoding parses the bytes into an
 * object, then DecodeRoot checks the header, the system, the parameters (through the form's own
 * validation), the settings and the points, in that order. Each step relies on what the earlier
 * ones stored. The first problem stops decoding and becomes a translated message. Decoding works
 * on a copy of the current set, so a failure leaves the caller's set untouched. Loading and saving
 * add the size limit, the file's name and WriteWholeFile's whole-file replacement.
 */
#include "files/parameter_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "core/hand_curve.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "files/file_access.h"
#include "files/run_choices.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// The messages are of the context "ParameterFile"; the names of systems and
// the forms' messages come translated from their own contexts.
QString Tr(const char* text) { return QCoreApplication::translate("ParameterFile", text); }

// The system's name in the interface language, taken from the systems' own text context, for the
// messages that name it.
QString SystemName(const SystemDescription& system)
{
    return QCoreApplication::translate(kSystemTextContext, system.name);
}

// The file's field names; the last five are the fields of each entry in the points list.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kSystemKey = QStringLiteral("system");
const QString kParametersKey = QStringLiteral("parameters");
const QString kStepKey = QStringLiteral("step");
const QString kTotalTimeKey = QStringLiteral("totalTime");
const QString kDiagramKey = QStringLiteral("diagram");
const QString kPointsKey = QStringLiteral("points");
const QString kOmegaKey = QStringLiteral("omega");
const QString kAmplitudeKey = QStringLiteral("amplitude");
const QString kPhaseLagKey = QStringLiteral("phase_lag");
const QString kSettledKey = QStringLiteral("settled");
const QString kTimeKey = QStringLiteral("time");

// Goes through Tr so that the quotation marks can follow the interface language.
QString Quoted(const QString& text) { return Tr(QT_TRANSLATE_NOOP("ParameterFile", "«%1»")).arg(text); }

// Text taken from the file, as one line of a message can show it, cut with
// an ellipsis when long.
QString QuotedFromFile(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    QString shown = text.left(kLongest);
    // A cut between the halves of a surrogate pair would leave a lone high surrogate, so that unit
    // is dropped as well. A long key whose 40th unit starts a pair shows 39 units and an ellipsis.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    shown = ShownFromFile(shown);
    // ShownFromFile replaces character for character, so a result shorter than the original means
    // the text was cut, and it gets the ellipsis.
    if (shown.size() < text.size())
        shown += QChar(0x2026);
    return Quoted(shown);
}

// The text the form would hold for a value: the shortest that reads back
// as the same double.
std::string FieldText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString(); }

// Each title is worded to follow the verb of DecodeSettings' message saying that a system does not
// show this diagram.
QString DiagramTitle(DiagramKind kind)
{
    switch (kind) {
    case DiagramKind::Amplitude: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "АЧХ"));
    case DiagramKind::Phase: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "ФЧХ"));
    case DiagramKind::Nyquist: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "АФЧХ"));
    case DiagramKind::Power: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "мощность P(ω)"));
    case DiagramKind::Energy: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "энергию"));
    case DiagramKind::PhasePortrait: return Tr(QT_TRANSLATE_NOOP("ParameterFile", "фазовый портрет"));
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// `size` is the trimmed size of the bytes, so trailing whitespace does not count. An error at or
// past the end of the text, or an unterminated object, array or string, means the file was cut
// short rather than that it is not JSON.
QString JsonProblem(const QJsonParseError& error, qsizetype size)
{
    // Cut short anywhere, the text runs out before the parser is done.
    if (error.offset >= size)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "файл обрывается (позиция %1): он записан не полностью"))
            .arg(error.offset);
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "файл обрывается (позиция %1): он записан не полностью"))
            .arg(error.offset);
    default:
        return Tr(QT_TRANSLATE_NOOP("ParameterFile",
                                    "это не файл параметров Resotron: содержимое не JSON (ошибка в позиции %1)"))
            .arg(error.offset);
    }
}

// A whole number field; `problem` says what is wrong otherwise.
std::optional<int> WholeNumber(const QJsonObject& root, const QString& key, QString& problem)
{
    const QJsonValue value = root.value(key);
    if (value.isUndefined()) {
        problem = Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет поля %1")).arg(Quoted(key));
        return std::nullopt;
    }
    // The default of 0.5 makes a value that is not a number fail the whole-number test too; 4
    // passes, while 4.5 and "4" do not.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::trunc(number)) {
        problem = Tr(QT_TRANSLATE_NOOP("ParameterFile", "поле %1 должно быть целым числом")).arg(Quoted(key));
        return std::nullopt;
    }
    // Checked before the conversion, which has no meaning past int's range.
    if (std::fabs(number) > std::numeric_limits<int>::max()) {
        problem = Tr(QT_TRANSLATE_NOOP("ParameterFile", "значение поля %1 слишком велико")).arg(Quoted(key));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Accepts any JSON number; whether it is finite or within range is left to the caller.
std::optional<double> Number(const QJsonObject& root, const QString& key, QString& problem)
{
    const QJsonValue value = root.value(key);
    if (value.isUndefined()) {
        problem = Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет поля %1")).arg(Quoted(key));
        return std::nullopt;
    }
    if (!value.isDouble()) {
        problem = Tr(QT_TRANSLATE_NOOP("ParameterFile", "поле %1 должно быть числом")).arg(Quoted(key));
        return std::nullopt;
    }
    return value.toDouble();
}

// The format is checked first, so a file of another kind is named as such before its version is
// looked at. A version above the one this code reads gets its own message, checked before the
// lower bound of 1.
QString CheckHeader(const QJsonObject& root)
{
    const QJsonValue format = root.value(kFormatKey);
    if (format.toString() != QLatin1String(kParameterFileFormat))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "это не файл параметров Resotron (нет поля %1 со значением %2)"))
            .arg(Quoted(kFormatKey), Quoted(QLatin1String(kParameterFileFormat)));
    QString problem;
    const std::optional<int> version = WholeNumber(root, kVersionKey, problem);
    if (!version)
        return problem;
    if (*version > kParameterFileVersion)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile",
                                    "файл записан более новой версией программы (версия формата %1, "
                                    "эта программа читает версию %2)"))
            .arg(*version)
            .arg(kParameterFileVersion);
    if (*version < 1)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "неверная версия формата %1")).arg(*version);
    return {};
}

// Every field of the system's form must be present and a number, and only after that is any other
// key refused, so a misspelt key is reported as the form's key missing. The numbers become the
// texts the form would hold, and the form's validation runs on them, storing into `parameters`. A
// refusal comes back in the interface language.
QString DecodeParameters(const QJsonObject& root, SystemType system, Parameters& parameters)
{
    const QJsonValue value = root.value(kParametersKey);
    if (!value.isObject())
        return value.isUndefined()
            ? Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет поля %1")).arg(Quoted(kParametersKey))
            : Tr(QT_TRANSLATE_NOOP("ParameterFile", "поле %1 должно быть объектом")).arg(Quoted(kParametersKey));
    const QJsonObject values = value.toObject();
    const std::vector<FieldRule> fields = FormFields(system);

    std::map<std::string, std::string> texts; // by file key
    for (const FieldRule& field : fields) {
        const QString name = QLatin1String(field.entry->fileKey);
        const QJsonValue given = values.value(name);
        if (given.isUndefined())
            return Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет параметра %1")).arg(Quoted(name));
        if (!given.isDouble())
            return Tr(QT_TRANSLATE_NOOP("ParameterFile", "параметр %1 должен быть числом")).arg(Quoted(name));
        // Uses the shortest text that reads back as the same double, such as "0.1" for 0.1, so the
        // validation sees the text the form would show for this value.
        texts[field.entry->fileKey] = FieldText(given.toDouble());
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        const bool onForm = std::any_of(fields.begin(), fields.end(), [&](const FieldRule& f) {
            return it.key() == QLatin1String(f.entry->fileKey);
        });
        if (!onForm)
            return Tr(QT_TRANSLATE_NOOP("ParameterFile", "параметр %1 не относится к системе %2"))
                .arg(QuotedFromFile(it.key()), Quoted(SystemName(Describe(system))));
    }
    // The form's own checks, in its order, on the texts it would show.
    const ValidationResult checked =
        ValidateAndStore(
            system, [&texts](double Parameters::*member) { return texts[FindParameter(member)->fileKey]; }, parameters);
    if (!checked.ok)
        return QString::fromStdString(checked.problem.Text(TranslatedText));
    return {};
}

// Step and total time are checked against the values the program offers and stored before the
// diagram is read. The diagram must be known by name and offered by the system in `settings`,
// which DecodeRoot stores before calling this.
QString DecodeSettings(const QJsonObject& root, RunSettings& settings)
{
    QString problem;
    const std::optional<double> step = Number(root, kStepKey, problem);
    if (!step)
        return problem;
    if (!IsOfferedStep(*step))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "шаг %1 программа не предлагает (допустимы 0.01, 0.05 и 0.1)"))
            .arg(*step);
    const std::optional<double> time = Number(root, kTotalTimeKey, problem);
    if (!time)
        return problem;
    if (!IsOfferedTotalTime(*time))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile",
                                    "общее время расчета %1 с вне допустимого (целое число секунд от %2 до %3)"))
            .arg(*time)
            .arg(kShortestTotalTime)
            .arg(kLongestTotalTime);
    settings.step = *step;
    settings.totalTime = *time;

    const SystemDescription& system = Describe(settings.system);
    const QJsonValue diagram = root.value(kDiagramKey);
    // A free system's file names its diagram only when it is not the phase
    // portrait, so that files written before the energy diagram still read.
    if (diagram.isUndefined() && system.Offers(DiagramKind::PhasePortrait)) {
        settings.diagram = DiagramKind::PhasePortrait;
        return {};
    }
    if (diagram.isUndefined())
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет поля %1")).arg(Quoted(kDiagramKey));
    // toString gives an empty text for a value that is not a string; the isString test below
    // refuses such a value, and the message shows it as '?'.
    const std::optional<DiagramKind> kind = DiagramFromName(diagram.toString());
    if (!diagram.isString() || !kind)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile",
                                    "неизвестная диаграмма %1 (допустимы amplitude, phase, nyquist, power, energy и portrait)"))
            .arg(QuotedFromFile(diagram.isString() ? diagram.toString() : QStringLiteral("?")));
    // A known name is still refused when this system does not offer that diagram.
    if (!system.Offers(*kind))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "система %1 не показывает %2"))
            .arg(Quoted(SystemName(system)), DiagramTitle(*kind));
    settings.diagram = *kind;
    return {};
}

// The hand-taken points, when the file has them; their theory from the
// values already read.
QString DecodePoints(const QJsonObject& root, const ParameterSet& set, std::vector<LivePoint>& points)
{
    // Cleared first, so a file without points yields none rather than the points of the current
    // set.
    points.clear();
    const QJsonValue value = root.value(kPointsKey);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "поле %1 должно быть списком точек")).arg(Quoted(kPointsKey));
    const SystemType system = set.settings.system;
    const QJsonArray entries = value.toArray();
    // An empty list passes for any system; actual points are accepted only for the three driven
    // systems named here.
    if (!entries.isEmpty() && system != SystemType::Driven && system != SystemType::DrivenDamped &&
        system != SystemType::DynamicDamper)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "точки резонансной кривой есть только у систем с внешней силой, "
                                                     "а в файле система %1"))
            .arg(Quoted(SystemName(Describe(system))));
    // Built from the parameters DecodeParameters has just stored, so this must run after it; each
    // point's theory is computed from it.
    const Oscillator oscillator = DescribeOscillator(set.parameters, system);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Numbers the point from 1 in the message and clears the points read so far, so a failure
        // leaves the list empty.
        const auto failed = [&](const QString& problem) {
            points.clear();
            return Tr(QT_TRANSLATE_NOOP("ParameterFile", "точка %1 поля %2: %3"))
                .arg(i + 1)
                .arg(Quoted(kPointsKey), problem);
        };
        if (!entries[i].isObject())
            return failed(Tr(QT_TRANSLATE_NOOP("ParameterFile", "должна быть объектом")));
        const QJsonObject entry = entries[i].toObject();
        LivePoint point;
        // ω above zero, A and the time not below it, φ any finite number.
        enum class Range { Positive, NotNegative, Any };
        struct Field {
            const QString& key;
            double LivePoint::*member;
            Range range;
        };
        // Each field is checked in turn: present, a number, finite, then its range. ω = 0 is
        // refused, while an amplitude or time of 0 passes.
        for (const Field& field : {Field{kOmegaKey, &LivePoint::frequency, Range::Positive},
                                   Field{kAmplitudeKey, &LivePoint::amplitude, Range::NotNegative},
                                   Field{kPhaseLagKey, &LivePoint::phaseLag, Range::Any},
                                   Field{kTimeKey, &LivePoint::time, Range::NotNegative}}) {
            QString problem;
            const std::optional<double> number = Number(entry, field.key, problem);
            if (!number)
                return failed(problem);
            // JSON has no infinity, but a number past double's range reads as one.
            if (!std::isfinite(*number))
                return failed(Tr(QT_TRANSLATE_NOOP("ParameterFile", "значение поля %1 слишком велико")).arg(Quoted(field.key)));
            if (field.range == Range::Positive && !(*number > 0.0))
                return failed(Tr(QT_TRANSLATE_NOOP("ParameterFile", "значение поля %1 должно быть больше 0"))
                                  .arg(Quoted(field.key)));
            if (field.range == Range::NotNegative && *number < 0.0)
                return failed(Tr(QT_TRANSLATE_NOOP("ParameterFile", "значение поля %1 не может быть отрицательным"))
                                  .arg(Quoted(field.key)));
            point.*field.member = *number;
        }
        // settled must be a JSON boolean; a missing field and a wrong type get different messages.
        const QJsonValue settled = entry.value(kSettledKey);
        if (!settled.isBool())
            return failed(settled.isUndefined()
                              ? Tr(QT_TRANSLATE_NOOP("ParameterFile", "нет поля %1")).arg(Quoted(kSettledKey))
                              : Tr(QT_TRANSLATE_NOOP("ParameterFile", "поле %1 должно быть true или false"))
                                    .arg(Quoted(kSettledKey)));
        point.settled = settled.toBool();
        // FillPointTheory adds this point's theory from the oscillator of the values read before
        // the point is kept.
        FillPointTheory(point, oscillator);
        points.push_back(point);
    }
    return {};
}

// Declared here and defined after ParameterFileLabel, in a second anonymous namespace.
QString FileLabel(const QString& path);

// The first problem of the contents, or nothing with `set` filled in.
QString DecodeRoot(const QJsonObject& root, ParameterSet& set);

// A file with a "variant" field is refused with its own message before its header is checked,
// whatever else it holds.
QString Decode(const QByteArray& bytes, ParameterSet& set)
{
    QJsonObject root;
    if (QString problem = ParameterFileObject(bytes, root); !problem.isEmpty())
        return problem;
    // Its hidden values are not in "parameters": said plainly rather than
    // as the first of them missing.
    if (root.contains(QStringLiteral("variant")))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "это файл варианта для группы, его открывают как вариант"));
    return DecodeRoot(root, set);
}

// The order matters: the parameters need the system, DecodeSettings reads the system from
// `set.settings`, and DecodePoints needs both.
QString DecodeRoot(const QJsonObject& root, ParameterSet& set)
{
    if (QString problem = CheckHeader(root); !problem.isEmpty())
        return problem;

    QString problem;
    const std::optional<int> system = WholeNumber(root, kSystemKey, problem);
    if (!system)
        return problem;
    // Describe gives SystemType::None for a number it does not know, and 0 is refused in its own
    // right; the message allows 1 to 5.
    if (Describe(static_cast<SystemType>(*system)).type == SystemType::None || *system == 0)
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "неизвестная система %1 (допустимы номера от 1 до 5)"))
            .arg(*system);
    set.settings.system = static_cast<SystemType>(*system);
    if (problem = DecodeParameters(root, set.settings.system, set.parameters); !problem.isEmpty())
        return problem;
    if (problem = DecodeSettings(root, set.settings); !problem.isEmpty())
        return problem;
    return DecodePoints(root, set, set.points);
}

} // namespace

// Empty or whitespace-only bytes get their own message. Parse errors go through JsonProblem with
// the trimmed size, and a JSON array is named as no parameter file. `root` is set only on success.
QString ParameterFileObject(const QByteArray& bytes, QJsonObject& root)
{
    if (bytes.trimmed().isEmpty())
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "файл пуст"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return JsonProblem(error, bytes.trimmed().size());
    if (!document.isObject())
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "это не файл параметров Resotron"));
    root = document.object();
    return {};
}

// Works like DecodeParameterFile, but from an object already parsed and without the variant-file
// check; it decodes into a copy of `current`.
ParameterFileLoad DecodeParameterObject(const QJsonObject& root, const ParameterSet& current)
{
    ParameterSet set = current;
    if (QString problem = DecodeRoot(root, set); !problem.isEmpty())
        return {std::nullopt, problem};
    return {set, {}};
}

QString ParameterFileLabel(const QString& path) { return FileLabel(path); }

namespace {

// The path's file name alone, with control and direction characters made '?', in quotes; unlike
// QuotedFromFile, it is not cut.
QString FileLabel(const QString& path) { return Quoted(ShownFromFile(QFileInfo(path).fileName())); }

} // namespace

// Only the fields on the system's form are written, each under its catalogue file key, so the
// result also passes DecodeParameters' check that no other key appears.
QByteArray EncodeParameterFile(const ParameterSet& set)
{
    const SystemType system = set.settings.system;
    QJsonObject values;
    for (const FieldRule& field : FormFields(system))
        values.insert(QLatin1String(field.entry->fileKey), set.parameters.*field.member);
    QJsonObject root{
        {kFormatKey, QLatin1String(kParameterFileFormat)},
        {kVersionKey, kParameterFileVersion},
        {kSystemKey, static_cast<int>(system)},
        {kParametersKey, values},
        {kStepKey, set.settings.step},
        {kTotalTimeKey, set.settings.totalTime},
    };
    // The diagram is written only when it is not the phase portrait and the system offers it;
    // reading treats a missing diagram as the phase portrait for a system that offers one.
    if (set.settings.diagram != DiagramKind::PhasePortrait && Describe(system).Offers(set.settings.diagram))
        root.insert(kDiagramKey, QLatin1String(DiagramName(set.settings.diagram)));
    // The points list appears only when there are points, matching the decode's reading of a
    // missing list as none.
    if (!set.points.empty()) {
        QJsonArray points;
        for (const LivePoint& p : set.points)
            points.append(QJsonObject{
                {kOmegaKey, p.frequency},
                {kAmplitudeKey, p.amplitude},
                {kPhaseLagKey, p.phaseLag},
                {kSettledKey, p.settled},
                {kTimeKey, p.time},
            });
        root.insert(kPointsKey, points);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The write lambda reports whether every byte went out; the reason for a failure is wrapped with
// the file's name.
std::optional<QString> SaveParameterFile(const QString& path, const ParameterSet& set)
{
    const QByteArray bytes = EncodeParameterFile(set);
    if (const std::optional<QString> reason =
            WriteWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }))
        return Tr(QT_TRANSLATE_NOOP("ParameterFile", "Файл %1 не сохранён: %2.")).arg(FileLabel(path), *reason);
    return std::nullopt;
}

// The decoded values go into a copy of `current`; on failure the caller gets only the message.
ParameterFileLoad DecodeParameterFile(const QByteArray& bytes, const ParameterSet& current)
{
    ParameterSet set = current;
    if (QString problem = Decode(bytes, set); !problem.isEmpty())
        return {std::nullopt, problem};
    return {set, {}};
}

ParameterFileLoad LoadParameterFile(const QString& path, const ParameterSet& current)
{
    const auto failed = [&path](const QString& problem) {
        return ParameterFileLoad {
            std::nullopt, Tr(QT_TRANSLATE_NOOP("ParameterFile", "Файл %1 не открыт: %2.")).arg(FileLabel(path), problem)
        };
    };
    // A path that exists but is not a regular file gives its problem as it stands; any other read
    // failure is put in parentheses after a general phrase.
    const FileBytes read = ReadRegularFile(path, kMaxParameterFileSize);
    if (!read.bytes) {
        if (read.notAFile)
            return failed(read.problem);
        return failed(Tr(QT_TRANSLATE_NOOP("ParameterFile", "его не удаётся прочитать (%1)")).arg(read.problem));
    }
    // Read one byte past the limit: a file still growing shows it.
    if (read.bytes->size() > kMaxParameterFileSize)
        return failed(
            Tr(QT_TRANSLATE_NOOP("ParameterFile", "он больше %1 КБ, а файл параметров занимает меньше килобайта"))
                .arg(kMaxParameterFileSize / 1024));
    ParameterFileLoad load = DecodeParameterFile(*read.bytes, current);
    // A decode problem gets the same framing with the file's name as a read problem.
    if (!load.set)
        load.message = failed(load.message).message;
    return load;
}

} // namespace resotron
