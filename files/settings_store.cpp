/*
 * Opens the program's settings store without blocking on a file that is no regular file.
 * NativeSettingsFiles lists the files QSettings would read for the user's settings.
 * OpenSettingsStore checks those files, or the one given .ini file, with NotAFileProblem. At the
 * first file with a problem it returns a QSettings kept in a fresh temporary folder and records
 * the path in `unread`. Otherwise it returns the real QSettings. Problem() later turns `unread`
 * into a message in the current interface language.
 */
#include "files/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include "files/file_access.h"

namespace resotron {

QStringList NativeSettingsFiles(const QString& organisation, const QString& application)
{
    QStringList files;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Where QSettings looks: the user's configuration folder, then the
    // system's, each for the application and for the whole organisation.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The system's folder comes after the user's ones, so the user's own files come first in the
    // result.
    folders.append(QLibraryInfo::path(QLibraryInfo::SettingsPath));
    // If the system folder is also one of the user's, its files are not listed twice.
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        // The application's own file comes first, then the organisation-wide one. For organisation
        // "Resotron test" and application "Resotron" this gives "<folder>/Resotron
        // test/Resotron.conf" and then "<folder>/Resotron test.conf".
        files.append(QDir(folder).filePath(organisation + QLatin1Char('/') + application + QStringLiteral(".conf")));
        files.append(QDir(folder).filePath(organisation + QStringLiteral(".conf")));
    }
#else
    Q_UNUSED(organisation);
    Q_UNUSED(application);
#endif
    return files;
}

QString SettingsStore::Problem() const
{
    if (unread.isEmpty())
        return {};
    // The file is checked again at the moment of asking, so the reason describes the file as it is
    // now, not as it was at start.
    QString problem = NotAFileProblem(unread);
    // Turned into a regular file since: it was not read all the same.
    if (problem.isEmpty())
        problem = QCoreApplication::translate("Settings", "это не обычный файл");
    return QCoreApplication::translate("Settings", "Файл настроек «%1» не прочитан: %2. Программа работает "
                                                   "с настройками по умолчанию и не сохранит их.")
        .arg(ShownFromFile(QDir::toNativeSeparators(unread)), problem);
}

SettingsStore OpenSettingsStore(const QString& iniFile, const QString& organisation, const QString& application)
{
    // A given .ini file is the only one checked. Without one, every file the native store would
    // read is checked.
    const QStringList files = iniFile.isEmpty() ? NativeSettingsFiles(organisation, application) : QStringList{iniFile};
    for (const QString& file : files) {
        const QString problem = NotAFileProblem(file);
        // An empty answer lets the loop go on to the next file.
        if (problem.isEmpty())
            continue;
        SettingsStore store;
        store.standIn = std::make_unique<QTemporaryDir>();
        store.settings = std::make_unique<QSettings>(
            store.standIn->isValid() ? store.standIn->filePath(QStringLiteral("settings.ini")) : QString(),
            QSettings::IniFormat);
        store.unread = file;
        return store;
    }
    SettingsStore store;
    // These are the same two constructors whose files NativeSettingsFiles and the loop above
    // check.
    store.settings = iniFile.isEmpty() ? std::make_unique<QSettings>(organisation, application)
                                       : std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    return store;
}

} // namespace resotron
