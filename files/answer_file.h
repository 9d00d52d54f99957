#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace resotron {

// A student's answers to a variant, as «Сохранить ответы» writes them and
// `resotron-calc --grade` reads them (variant-07.answers.json):
// {"format": "resotron-answers", "version": 1, "variant": "07",
//  "answers": {KEY: number, ...}, "attempts": N}, N the self-checks used.

inline constexpr const char* kAnswerFileFormat = "resotron-answers";
inline constexpr int kAnswerFileVersion = 1;
inline constexpr qint64 kMaxAnswerFileSize = 64 * 1024;

struct AnswerFile {
    std::string variant;
    std::vector<std::pair<std::string, double>> answers; // result keys, each once; finite
    int attempts = 0;
};

QByteArray EncodeAnswerFile(const AnswerFile& answers);

struct AnswerFileLoad {
    std::optional<AnswerFile> answers;
    QString message; // empty when answers hold a value
};

// Strict: exactly those five fields, the format and version, the variant
// a label of digits, every answer a known result key with a number, the
// attempts a whole number 0 … 100. One message for the first problem.
AnswerFileLoad DecodeAnswerFile(const QByteArray& bytes);

// A regular file only; the message names the file.
AnswerFileLoad LoadAnswerFile(const QString& path);

// Written whole (a temporary file renamed); the message to show, nothing
// on success.
std::optional<QString> SaveAnswerFile(const QString& path, const AnswerFile& answers);

} // namespace resotron
