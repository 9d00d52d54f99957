#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

#include "core/variant.h"
#include "files/parameter_file.h"

namespace resotron {

// A student's variant: a parameter file (.resotron) with one more field,
// "variant", that names the variant, lists the hidden values by their file
// keys and the questions with their tolerances and the self-checks allowed,
// and carries the hidden values and the expected answers sealed (see
// SealVariantValues). A program that knows no variants finds the hidden
// values missing and refuses the file; a parameter file without the field
// reads exactly as before.

inline constexpr const char* kVariantKey = "variant";

// The file's contents: the set's visible values as a parameter file gives
// them, the rest sealed with `salt` (any short text; the generator takes
// it from the class's seed, so that a seed writes the same bytes).
QByteArray EncodeVariantFile(const ParameterSet& set, const VariantSheet& sheet, std::string_view salt);

// A parameter file or a variant file, as the window opens either.
struct VariantFileLoad {
    std::optional<ParameterSet> set;     // the values to run with, hidden ones included
    std::optional<VariantSheet> variant; // empty for a plain parameter file
    QString message;                     // empty when set holds a value
};

// The contents checked as DecodeParameterFile checks a parameter file, and
// the variant's fields as strictly: a damaged one refuses the whole file
// with one message.
VariantFileLoad DecodeVariantFile(const QByteArray& bytes, const ParameterSet& current);

// Reads a regular file as LoadParameterFile does; the message names it.
VariantFileLoad LoadVariantFile(const QString& path, const ParameterSet& current);

// Keeps the hidden values out of sight, not secret: XOR with a keystream
// (SplitMix64 seeded by FNV-1a of a fixed key and the salt), then base64.
// Anyone who reads this source, or takes the program apart, can undo it;
// it only keeps a student from reading the values off the file.
QByteArray SealVariantValues(const QByteArray& plain, std::string_view salt);
std::optional<QByteArray> UnsealVariantValues(const QByteArray& sealed, std::string_view salt);

// "variant-07.resotron" and "variant-07.answers.json".
QString VariantFileName(const std::string& label);
QString AnswerFileName(const std::string& label);

} // namespace resotron
