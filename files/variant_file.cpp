/*
 * Writes and reads variant files: an ordinary parameter file whose chosen parameters are moved out
 * of the readable parameters object into a variant object, together with the label, question keys
 * and tolerances, attempt count and salt. The hidden values and expected answers go into a compact
 * JSON block, which is xored with a keystream seeded from a hash of the fixed seal key and the
 * salt, then base64-encoded. DecodeVariantFile parses the root and passes files without a variant
 * to the plain reader. Otherwise DecodeSheet checks and unseals the variant, the hidden values are
 * merged back into the parameters, and DecodeParameterObject judges the complete set.
 * LoadVariantFile adds the file read and prefixes every refusal with the file's name.
 */
#include "files/variant_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "files/file_access.h"

namespace resotron {

namespace {

// Messages are looked up under the VariantFile context, matching the QT_TRANSLATE_NOOP markers
// below.
QString Tr(const char* text) { return QCoreApplication::translate("VariantFile", text); }

// Field names inside the variant object and inside the sealed block; DecodeSheet refuses any
// variant field not among label, salt, hidden, questions, attempts and sealed.
const QString kLabelKey = QStringLiteral("label");
const QString kSaltKey = QStringLiteral("salt");
const QString kHiddenKey = QStringLiteral("hidden");
const QString kQuestionsKey = QStringLiteral("questions");
const QString kQuestionKey = QStringLiteral("key");
const QString kToleranceKey = QStringLiteral("tolerance");
const QString kAttemptsKey = QStringLiteral("attempts");
const QString kSealedKey = QStringLiteral("sealed");
const QString kValuesKey = QStringLiteral("values");
const QString kAnswersKey = QStringLiteral("answers");

// Fixed for all time: changing it would make every variant handed out
// unreadable.
constexpr std::string_view kSealKey = "resotron variant: out of sight, not secret";

// Hashes a and then b as one stream of bytes, xoring in each byte and then multiplying, so
// Fnv1a("ab", "c") equals Fnv1a("a", "bc"); the cast keeps bytes above 127 from being
// sign-extended.
std::uint64_t Fnv1a(std::string_view a, std::string_view b)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string_view part : {a, b})
        for (const char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
    return hash;
}

QByteArray Xored(QByteArray bytes, std::string_view salt)
{
    // The keystream depends only on the fixed key and the salt, so the same salt reproduces it and
    // the decoder can undo the xor with the salt stored in the file.
    SplitMix64 stream(Fnv1a(kSealKey, salt));
    std::uint64_t word = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // One 64-bit word serves eight bytes, lowest byte first: byte 9 uses the second word
        // shifted right by 8.
        if (i % 8 == 0)
            word = stream.Next();
        // Xor is its own inverse, so this one function both seals and unseals.
        bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(word >> (8 * (i % 8))));
    }
    return bytes;
}

QString Quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }

QString Damaged(const QString& what)
{
    return Tr(QT_TRANSLATE_NOOP("VariantFile", "поле варианта повреждено: %1")).arg(what);
}

// Accepts one to eight ASCII digits only: 07 passes, while seven and an empty string do not.
bool IsLabel(const QString& text)
{
    if (text.isEmpty() || text.size() > 8)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The variant's fields into `sheet` and the hidden values into `values`
// (file key → value); the problem otherwise.
QString DecodeSheet(const QJsonObject& variant, VariantSheet& sheet, QJsonObject& values)
{
    static const QSet<QString> known{kLabelKey, kSaltKey, kHiddenKey, kQuestionsKey, kAttemptsKey, kSealedKey};
    // Unknown fields are refused first, so an extra answers field is reported by name; shown names
    // are cut to 40 characters and passed through ShownFromFile.
    for (auto it = variant.begin(); it != variant.end(); ++it)
        if (!known.contains(it.key()))
            return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "лишнее поле %1")).arg(Quoted(ShownFromFile(it.key().left(40)))));
    const QString label = variant.value(kLabelKey).toString();
    if (!IsLabel(label))
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "номер варианта должен быть строкой из цифр")));
    sheet.label = label.toStdString();
    const QJsonValue salt = variant.value(kSaltKey);
    // The salt must be a non-empty string of at most 64 characters.
    if (!salt.isString() || salt.toString().isEmpty() || salt.toString().size() > 64)
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "нет соли")));

    const QJsonValue attempts = variant.value(kAttemptsKey);
    // A missing or non-number field gives -1, which the range test refuses; 1.5 fails the trunc
    // comparison.
    const double count = attempts.toDouble(-1);
    if (!attempts.isDouble() || count != std::trunc(count) || count < 0 || count > kMaxAttempts)
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "число попыток должно быть целым от 0 до %1")).arg(kMaxAttempts));
    sheet.attempts = static_cast<int>(count);

    const QJsonValue hidden = variant.value(kHiddenKey);
    if (!hidden.isArray())
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "нет списка скрытых параметров")));
    // Entries are compared as catalogue pointers, so the same key named twice is caught by the
    // failed insert.
    std::set<const ParameterEntry*> seen;
    for (const QJsonValue name : hidden.toArray()) {
        const ParameterEntry* entry = ParameterByFileKey(name.toString().toStdString());
        if (!name.isString() || !entry || !seen.insert(entry).second)
            return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "неизвестный или повторный скрытый параметр %1"))
                               .arg(Quoted(ShownFromFile(name.toString().left(40)))));
        sheet.hidden.push_back(entry);
    }

    const QJsonValue questions = variant.value(kQuestionsKey);
    if (!questions.isArray() || questions.toArray().isEmpty())
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "нет вопросов")));
    std::set<std::string> asked;
    for (const QJsonValue item : questions.toArray()) {
        const QJsonObject question = item.toObject();
        const std::string key = question.value(kQuestionKey).toString().toStdString();
        const QJsonValue tolerance = question.value(kToleranceKey);
        // Each question must be an object of exactly two fields whose key names a known result not
        // asked before.
        if (!item.isObject() || question.size() != 2 || !ResultKeyByName(key) || !asked.insert(key).second)
            return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "неизвестный или повторный вопрос %1"))
                               .arg(Quoted(ShownFromFile(QString::fromStdString(key).left(40)))));
        const double percent = tolerance.toDouble(-1);
        // Written as a negated range, so anything outside (0, kMaxTolerancePercent] is refused,
        // zero included.
        if (!tolerance.isDouble() || !(percent > 0 && percent <= kMaxTolerancePercent))
            return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "допуск вопроса %1 должен быть больше 0 и не больше %2 %"))
                               .arg(Quoted(QString::fromStdString(key)))
                               .arg(kMaxTolerancePercent));
        // The expected value is a placeholder until the sealed answers are read below.
        sheet.questions.push_back({key, 0.0, percent});
    }

    // The seal is opened before its type is checked; a non-string gives empty text, which
    // UnsealVariantValues refuses.
    const std::optional<QByteArray> plain = UnsealVariantValues(
        variant.value(kSealedKey).toString().toLatin1(), salt.toString().toStdString());
    QJsonParseError error;
    const QJsonDocument document = plain ? QJsonDocument::fromJson(*plain, &error) : QJsonDocument();
    const QJsonObject sealed = document.object();
    const QJsonValue sealedValues = sealed.value(kValuesKey);
    const QJsonValue sealedAnswers = sealed.value(kAnswersKey);
    // The sealed block must be a JSON object of exactly two members: values as an object and
    // answers as an array.
    if (!variant.value(kSealedKey).isString() || !plain || error.error != QJsonParseError::NoError ||
        !document.isObject() || sealed.size() != 2 || !sealedValues.isObject() || !sealedAnswers.isArray())
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "скрытые значения не читаются")));
    values = sealedValues.toObject();
    const QJsonArray answers = sealedAnswers.toArray();
    // Counts must equal the hidden list and the question list, each hidden key must map to a
    // number, and each answer must be a finite number, taken in question order.
    bool whole = values.size() == static_cast<qsizetype>(sheet.hidden.size()) &&
                 answers.size() == static_cast<qsizetype>(sheet.questions.size());
    for (const ParameterEntry* entry : sheet.hidden)
        whole = whole && values.value(QLatin1String(entry->fileKey)).isDouble();
    for (qsizetype i = 0; whole && i < answers.size(); ++i) {
        whole = answers[i].isDouble() && std::isfinite(answers[i].toDouble());
        sheet.questions[static_cast<std::size_t>(i)].expected = answers[i].toDouble();
    }
    if (!whole)
        return Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "скрытые значения не сходятся со списком")));
    // An empty string means the sheet and values are complete.
    return {};
}

} // namespace

QByteArray SealVariantValues(const QByteArray& plain, std::string_view salt)
{
    // Xor first, then base64, so the file holds only base64 text in this field.
    return Xored(plain, salt).toBase64();
}

std::optional<QByteArray> UnsealVariantValues(const QByteArray& sealed, std::string_view salt)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(sealed, QByteArray::AbortOnBase64DecodingErrors);
    // Invalid base64 such as @@@@ aborts decoding; empty input is refused separately, since it
    // would decode to nothing without an error.
    if (!decoded || sealed.isEmpty())
        return std::nullopt;
    return Xored(*decoded, salt);
}

QString VariantFileName(const std::string& label)
{
    return QStringLiteral("variant-%1.%2").arg(QString::fromStdString(label), QLatin1String(kParameterFileSuffix));
}

QString AnswerFileName(const std::string& label)
{
    return QStringLiteral("variant-%1.answers.json").arg(QString::fromStdString(label));
}

QByteArray EncodeVariantFile(const ParameterSet& set, const VariantSheet& sheet, std::string_view salt)
{
    // Starts from the plain parameter file, so visible fields stay exactly as the plain encoder
    // writes them.
    QJsonObject root = QJsonDocument::fromJson(EncodeParameterFile(set)).object();
    QJsonObject visible = root.value(QStringLiteral("parameters")).toObject();
    QJsonObject hiddenValues;
    QJsonArray hidden;
    // Each hidden parameter is listed by key, its value copied into the sealed block and its key
    // removed from the readable parameters.
    for (const ParameterEntry* entry : sheet.hidden) {
        const QString key = QLatin1String(entry->fileKey);
        hidden.append(key);
        hiddenValues.insert(key, set.parameters.*entry->member);
        visible.remove(key);
    }
    root.insert(QStringLiteral("parameters"), visible);
    QJsonArray questions;
    QJsonArray answers;
    // Questions and answers go into two arrays of the same order; answer i belongs to question i,
    // and DecodeSheet relies on that order.
    for (const Question& question : sheet.questions) {
        questions.append(QJsonObject{{kQuestionKey, QString::fromStdString(question.key)},
                                     {kToleranceKey, question.tolerancePercent}});
        answers.append(question.expected);
    }
    // Compact JSON keeps the sealed block short.
    const QByteArray plain =
        QJsonDocument(QJsonObject{{kValuesKey, hiddenValues}, {kAnswersKey, answers}}).toJson(QJsonDocument::Compact);
    // The salt is stored in the clear beside the sealed text, since the decoder needs it to
    // rebuild the keystream.
    root.insert(QLatin1String(kVariantKey),
                QJsonObject{{kLabelKey, QString::fromStdString(sheet.label)},
                            {kSaltKey, QString::fromUtf8(salt.data(), static_cast<qsizetype>(salt.size()))},
                            {kHiddenKey, hidden},
                            {kQuestionsKey, questions},
                            {kAttemptsKey, sheet.attempts},
                            {kSealedKey, QString::fromLatin1(SealVariantValues(plain, salt))}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

VariantFileLoad DecodeVariantFile(const QByteArray& bytes, const ParameterSet& current)
{
    QJsonObject root;
    // A problem with the JSON itself is reported before the variant is looked at.
    if (QString problem = ParameterFileObject(bytes, root); !problem.isEmpty())
        return {std::nullopt, std::nullopt, problem};
    const QJsonValue field = root.value(QLatin1String(kVariantKey));
    // With no variant field the bytes are read as a plain parameter file, and that result is
    // returned as it is.
    if (field.isUndefined()) {
        ParameterFileLoad plain = DecodeParameterObject(root, current);
        return {plain.set, std::nullopt, plain.message};
    }
    if (!field.isObject())
        return {std::nullopt, std::nullopt, Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "это не объект")))};
    VariantSheet sheet;
    QJsonObject hiddenValues;
    if (QString problem = DecodeSheet(field.toObject(), sheet, hiddenValues); !problem.isEmpty())
        return {std::nullopt, std::nullopt, problem};

    // A missing or non-number system gives 0 here.
    const SystemType system = static_cast<SystemType>(root.value(QStringLiteral("system")).toInt());
    const std::vector<FieldRule> fields = FormFields(system);
    // FormFields lists the fields the system's form offers; an empty list leaves nothing to check
    // the hidden parameters against.
    if (fields.empty()) {
        // No system to hide values of: the parameter file's own message.
        const ParameterFileLoad load = DecodeParameterObject(root, current);
        // If the plain reader would accept the file anyway, a general refusal is returned instead
        // of loading it without its hidden values.
        return {std::nullopt, std::nullopt,
                load.set ? Tr(QT_TRANSLATE_NOOP("VariantFile", "это не файл параметров Resotron")) : load.message};
    }
    QJsonObject values = root.value(QStringLiteral("parameters")).toObject();
    for (const ParameterEntry* entry : sheet.hidden) {
        const QString key = QLatin1String(entry->fileKey);
        const bool onForm =
            std::any_of(fields.begin(), fields.end(), [entry](const FieldRule& f) { return f.entry == entry; });
        // A hidden parameter must belong to the system's form and must not also appear among the
        // readable parameters.
        if (!onForm || values.contains(key))
            return {std::nullopt, std::nullopt,
                    Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "скрытый параметр %1 не скрыт или не относится к системе"))
                                .arg(Quoted(key)))};
        // The sealed value goes back where the encoder removed it from.
        values.insert(key, hiddenValues.value(key));
    }
    for (const Question& question : sheet.questions)
        if (!HasResultKey(*ResultKeyByName(question.key), system))
            return {std::nullopt, std::nullopt,
                    Damaged(Tr(QT_TRANSLATE_NOOP("VariantFile", "у этой системы нет величины %1"))
                                .arg(Quoted(QString::fromStdString(question.key))))};
    // Parameters are put back only when the file has them, so a file missing that field gets the
    // parameter reader's own refusal.
    if (root.contains(QStringLiteral("parameters")))
        root.insert(QStringLiteral("parameters"), values);
    // The merged object is judged as a whole by the parameter reader, so hidden values face the
    // same checks as visible ones.
    ParameterFileLoad load = DecodeParameterObject(root, current);
    if (!load.set)
        return {std::nullopt, std::nullopt, load.message};
    // Success returns the set and the sheet with an empty message.
    return {load.set, sheet, {}};
}

VariantFileLoad LoadVariantFile(const QString& path, const ParameterSet& current)
{
    // Wraps any problem in one sentence naming the file, such as «variant-07.resotron» in the
    // tests.
    const auto failed = [&path](const QString& problem) {
        return VariantFileLoad{std::nullopt, std::nullopt,
                               QCoreApplication::translate("ParameterFile", "Файл %1 не открыт: %2.")
                                   .arg(ParameterFileLabel(path), problem)};
    };
    // ReadRegularFile is given the size limit; the check after it still refuses anything longer.
    const FileBytes read = ReadRegularFile(path, kMaxParameterFileSize);
    if (!read.bytes)
        return failed(read.problem);
    // The limit is reported in kilobytes: kMaxParameterFileSize divided by 1024.
    if (read.bytes->size() > kMaxParameterFileSize)
        return failed(QCoreApplication::translate("ParameterFile",
                                                  "он больше %1 КБ, а файл параметров занимает меньше килобайта")
                          .arg(kMaxParameterFileSize / 1024));
    VariantFileLoad load = DecodeVariantFile(*read.bytes, current);
    // Only refusals are prefixed; a success keeps its empty message.
    if (!load.set)
        load.message = failed(load.message).message;
    return load;
}

} // namespace resotron
