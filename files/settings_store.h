#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace resotron {

// The store the program remembers in, opened without waiting on anything.
// QSettings reads its files whole as it is made: a named pipe would hold the
// start until some process wrote to it, a device would never end. A settings
// file that is no regular file is therefore not read: the program starts on
// its defaults, kept in a stand-in store that goes with the program, and
// `problem` says so.
struct SettingsStore {
    // Declared first: it outlives the store kept in it.
    std::unique_ptr<QTemporaryDir> standIn;
    std::unique_ptr<QSettings> settings;
    // The settings file that is no regular file and was not read; empty
    // when the settings are the real ones.
    QString unread;

    // Why the settings are not the real ones, in the interface's language
    // at the moment of asking; empty when they are.
    QString Problem() const;
};

// `iniFile`: an .ini file to remember in; empty for the user's own settings
// of `organisation`'s `application` in the system's format.
SettingsStore OpenSettingsStore(const QString& iniFile, const QString& organisation, const QString& application);

// The files QSettings(organisation, application) reads on this system, the
// user's own first; empty where the settings are no files (the registry).
QStringList NativeSettingsFiles(const QString& organisation, const QString& application);

} // namespace resotron
