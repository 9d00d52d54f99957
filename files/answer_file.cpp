/*
 * Turns a student's answers into the answer file's JSON and back, and reads or writes that file on
 * disk. Decode checks the parsed object field by field and returns the first problem as a
 * translated message, filling an AnswerFile as it goes. DecodeAnswerFile hands that AnswerFile out
 * only when no problem was found. LoadAnswerFile adds the size limit and the file's name to the
 * message. SaveAnswerFile writes the encoded bytes through WriteWholeFile, so a failed save leaves
 * the previous file in place.
 */
#include "files/answer_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <cmath>
#include <set>

#include "core/variant.h"
#include "files/file_access.h"

namespace resotron {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("AnswerFile", text); }

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kVariantKey = QStringLiteral("variant");
const QString kAnswersKey = QStringLiteral("answers");
const QString kAttemptsKey = QStringLiteral("attempts");

// Text from the file, cut to its first 40 characters, with control and direction characters made
// '?', and put in guillemets.
QString Quoted(const QString& text) { return QStringLiteral("«%1»").arg(ShownFromFile(text.left(40))); }

// True only for a JSON number that is whole and within [low, high]. A value that is not a number
// reads as low − 1, which is outside the range, and isDouble refuses it as well. With 0 … 100, 3
// passes, while 2.5, the string "3" and a missing field (read as −1) do not.
bool WholeIn(const QJsonValue& value, int low, int high)
{
    const double number = value.toDouble(low - 1.0);
    return value.isDouble() && number == std::trunc(number) && number >= low && number <= high;
}

// The checks run in a fixed order, and the first failure returns its message: JSON object, format,
// version, no unknown field, variant, answers, attempts. An unknown field is therefore reported
// before anything wrong in a known one. `answers` may already be partly filled when a problem is
// returned.
QString Decode(const QByteArray& bytes, AnswerFile& answers)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "это не файл ответов Resotron: содержимое не объект JSON"));
    const QJsonObject root = document.object();
    if (root.value(kFormatKey).toString() != QLatin1String(kAnswerFileFormat))
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "это не файл ответов Resotron (нет поля «format» со значением «%1»)"))
            .arg(QLatin1String(kAnswerFileFormat));
    if (!WholeIn(root.value(kVersionKey), 1, kAnswerFileVersion))
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "версия формата должна быть %1")).arg(kAnswerFileVersion);
    static const QSet<QString> known{kFormatKey, kVersionKey, kVariantKey, kAnswersKey, kAttemptsKey};
    for (auto it = root.begin(); it != root.end(); ++it)
        if (!known.contains(it.key()))
            return Tr(QT_TRANSLATE_NOOP("AnswerFile", "лишнее поле %1")).arg(Quoted(it.key()));

    const QString variant = root.value(kVariantKey).toString();
    // The variant must be one to eight ASCII digits, such as "07". toString gives an empty text
    // for a value that is not a string, and the isString check below gives that case the same
    // message.
    bool digits = !variant.isEmpty() && variant.size() <= 8;
    for (const QChar c : variant)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!root.value(kVariantKey).isString() || !digits)
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "номер варианта должен быть строкой из цифр"));
    answers.variant = variant.toStdString();

    const QJsonValue given = root.value(kAnswersKey);
    if (!given.isObject())
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "нет поля «answers» с ответами"));
    const QJsonObject values = given.toObject();
    // QJsonObject holds each key once, so each key appears once in the result. Every key must name
    // a result key, and every value must be a finite number.
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!ResultKeyByName(it.key().toStdString()))
            return Tr(QT_TRANSLATE_NOOP("AnswerFile", "неизвестная величина %1")).arg(Quoted(it.key()));
        if (!it.value().isDouble() || !std::isfinite(it.value().toDouble()))
            return Tr(QT_TRANSLATE_NOOP("AnswerFile", "ответ %1 должен быть числом")).arg(Quoted(it.key()));
        answers.answers.emplace_back(it.key().toStdString(), it.value().toDouble());
    }
    if (!WholeIn(root.value(kAttemptsKey), 0, kMaxAttempts))
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "поле «attempts» должно быть целым числом от 0 до %1")).arg(kMaxAttempts);
    answers.attempts = root.value(kAttemptsKey).toInt();
    return {};
}

QString FileLabel(const QString& path) { return Quoted(QFileInfo(path).fileName()); }

} // namespace

QByteArray EncodeAnswerFile(const AnswerFile& answers)
{
    QJsonObject values;
    for (const auto& [key, value] : answers.answers)
        values.insert(QString::fromStdString(key), value);
    return QJsonDocument(QJsonObject{{kFormatKey, QLatin1String(kAnswerFileFormat)},
                                     {kVersionKey, kAnswerFileVersion},
                                     {kVariantKey, QString::fromStdString(answers.variant)},
                                     {kAnswersKey, values},
                                     {kAttemptsKey, answers.attempts}})
        .toJson(QJsonDocument::Indented);
}

AnswerFileLoad DecodeAnswerFile(const QByteArray& bytes)
{
    AnswerFile answers;
    if (QString problem = Decode(bytes, answers); !problem.isEmpty())
        return {std::nullopt, problem};
    return {answers, {}};
}

AnswerFileLoad LoadAnswerFile(const QString& path)
{
    const auto failed = [&path](const QString& problem) {
        return AnswerFileLoad{std::nullopt,
                              Tr(QT_TRANSLATE_NOOP("AnswerFile", "Файл %1 не прочитан: %2.")).arg(FileLabel(path), problem)};
    };
    const FileBytes read = ReadRegularFile(path, kMaxAnswerFileSize);
    if (!read.bytes)
        return failed(read.problem);
    // ReadRegularFile reads one byte past the limit, so a file of 65 537 bytes or more shows up
    // here as larger than 64 KB.
    if (read.bytes->size() > kMaxAnswerFileSize)
        return failed(Tr(QT_TRANSLATE_NOOP("AnswerFile", "он больше %1 КБ")).arg(kMaxAnswerFileSize / 1024));
    AnswerFileLoad load = DecodeAnswerFile(*read.bytes);
    if (!load.answers)
        load.message = failed(load.message).message;
    return load;
}

std::optional<QString> SaveAnswerFile(const QString& path, const AnswerFile& answers)
{
    const QByteArray bytes = EncodeAnswerFile(answers);
    if (const std::optional<QString> reason =
            WriteWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }))
        return Tr(QT_TRANSLATE_NOOP("AnswerFile", "Файл %1 не сохранён: %2.")).arg(FileLabel(path), *reason);
    return std::nullopt;
}

} // namespace resotron
