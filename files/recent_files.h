#pragma once

#include <QSettings>
#include <QStringList>

namespace resotron {

// The parameter files last opened or saved, newest first, as the «Файл»
// menu lists them.

inline constexpr int kRecentFileCount = 5;

// `files` with `path` moved to the front (by its absolute path), at most
// kRecentFileCount long.
QStringList WithRecentFile(const QStringList& files, const QString& path);
// `files` without `path`, e.g. after it failed to open.
QStringList WithoutRecentFile(const QStringList& files, const QString& path);

// A damaged entry (not a text, empty, a repeat) is left out; the entries
// past the first kRecentFileCount good ones are not looked at.
QStringList ReadRecentFiles(const QSettings& store);
// At most kRecentFileCount, the first of `files`.
void WriteRecentFiles(QSettings& store, const QStringList& files);

} // namespace resotron
