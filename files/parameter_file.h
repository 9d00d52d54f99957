#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/live_point.h"
#include "core/parameters.h"
#include "core/run_settings.h"

namespace resotron {

// A parameter set as «Открыть…» and «Сохранить параметры…» exchange it: a
// small versioned JSON file (.resotron) with the system, the values of its
// form, the step, the total time and the diagram, and the points of the
// resonance curve the student took by hand («Мои измерения»), when there are
// any.

struct ParameterSet {
    Parameters parameters;
    RunSettings settings;
    // Only the measured part is kept in the file: the theory beside each
    // point is computed again from the file's values when it is read.
    std::vector<LivePoint> points;
};

inline constexpr const char* kParameterFileSuffix = "resotron";
inline constexpr const char* kParameterFileFormat = "resotron-parameters";
inline constexpr int kParameterFileVersion = 1;
// Anything larger is not one of ours; refused before it is read.
inline constexpr qint64 kMaxParameterFileSize = 64 * 1024;

// The file's contents for a set: the system's form values (no others), step,
// time, for a system that offers characteristics, the diagram, and the
// points when there are some (ω, A, φ, settled and the time of each).
QByteArray EncodeParameterFile(const ParameterSet& set);

// Writes EncodeParameterFile's contents. The file is replaced only once it is
// written whole. Returns the message to show, or nothing on success.
std::optional<QString> SaveParameterFile(const QString& path, const ParameterSet& set);

// Either the set to take over or the one message to show.
struct ParameterFileLoad {
    std::optional<ParameterSet> set;
    QString message; // empty when set holds a value
};

// Checks the contents of a file as LoadParameterFile does; the message is the
// problem alone, without the file's name. A variant file (files/variant_file)
// is refused: DecodeVariantFile reads both.
ParameterFileLoad DecodeParameterFile(const QByteArray& bytes, const ParameterSet& current);

// Reads and checks a file: every value through the form's own rules, the
// step and total time against what the program offers, the diagram against
// the system, each point's numbers (a driven system's only). The loaded set is `current` with the file's values put in:
// values of other forms, and the diagram of a system without
// characteristics, stay as they were. Any problem gives nothing and a
// message naming the file and the first problem found. Only a regular file
// is read: a folder, a pipe, a device or a socket is refused at once.
ParameterFileLoad LoadParameterFile(const QString& path, const ParameterSet& current);

// The pieces of DecodeParameterFile, for a file that carries more than a
// parameter set (the variant file): the JSON object of the contents, or the
// problem; the set an object gives; «name» of a file as the messages write it.
QString ParameterFileObject(const QByteArray& bytes, QJsonObject& root);
ParameterFileLoad DecodeParameterObject(const QJsonObject& root, const ParameterSet& current);
QString ParameterFileLabel(const QString& path);

} // namespace resotron
