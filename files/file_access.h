#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;

namespace resotron {

// Reading and writing files so that nothing waits on another process and
// nothing half-written replaces a file, with the reasons of failures in the
// interface's language (context "FileAccess").

// Text from a file, or a file's name, as a message shows it: control
// characters and the marks, embeddings, overrides and isolates that would
// change the message's direction become '?'.
QString ShownFromFile(const QString& text);

// Why the system refused: an errno value as a phrase to follow a colon,
// «на диске нет места»; a generic phrase with the number for one without a
// text of ours.
QString SystemErrorText(int code);

// The reason a file device failed, from Qt's error and the system's text it
// keeps; Qt's own words never reach the message.
QString FileErrorText(const QFileDevice& file);

// Why an existing path cannot be read as a file: a folder, a named pipe, a
// device, a socket; empty for a regular file or a path that does not exist
// (whose open then says why).
QString NotAFileProblem(const QString& path);

// A regular file's first `limit` bytes and one more, so that a longer file
// shows; anything else is refused without being opened for long. The open
// does not block even when the path turns into a pipe after the check.
struct FileBytes {
    std::optional<QByteArray> bytes;
    QString problem; // empty when bytes hold a value
    // The path is there but no regular file: the problem says what it is.
    bool notAFile = false;
};
FileBytes ReadRegularFile(const QString& path, qint64 limit);

// Writes `path` through `write` into a temporary file that replaces it only
// once all is written and flushed: a full disk or a refused write leaves the
// previous file as it was. `write` returns false when it could not write
// everything. The reason of a failure, nothing on success.
std::optional<QString> WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace resotron
