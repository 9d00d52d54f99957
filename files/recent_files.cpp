/*
 * Keeps the recent-file list as absolute paths. WithRecentFile and WithoutRecentFile rebuild a
 * list in memory, while ReadRecentFiles and WriteRecentFiles move it in and out of QSettings under
 * one key, each capped at kRecentFileCount.
 */
#include "files/recent_files.h"

#include <QFileInfo>
#include <QVariant>

namespace resotron {

namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

QStringList WithRecentFile(const QStringList& files, const QString& path)
{
    // The new path goes first, then the old entries without any that resolve to it, until
    // kRecentFileCount are held: [a,b,c,d,e] with c gives [c,a,b,d,e].
    QStringList result{Absolute(path)};
    for (const QString& file : WithoutRecentFile(files, path))
        if (result.size() < kRecentFileCount)
            result.append(file);
    return result;
}

QStringList WithoutRecentFile(const QStringList& files, const QString& path)
{
    const QString absolute = Absolute(path);
    QStringList result;
    for (const QString& file : files)
        if (Absolute(file) != absolute)
            result.append(file);
    return result;
}

QStringList ReadRecentFiles(const QSettings& store)
{
    const QVariant value = store.value(kRecentFilesKey);
    QStringList entries;
    // No value, or any other stored type, leaves the list empty.
    if (value.typeId() == QMetaType::QStringList)
        entries = value.toStringList();
    else if (value.typeId() == QMetaType::QString)
        entries = QStringList{value.toString()};  // an .ini list of one
    // A list grown long by hand or by another program is read only as far
    // as the menu shows it.
    QStringList files;
    for (qsizetype i = 0; i < entries.size() && files.size() < kRecentFileCount; ++i) {
        if (entries[i].trimmed().isEmpty())
            continue;
        // Entries are made absolute before the repeat check, so two spellings of one path count
        // once.
        const QString file = Absolute(entries[i]);
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

void WriteRecentFiles(QSettings& store, const QStringList& files)
{
    // mid keeps the first kRecentFileCount entries; a shorter list is written whole.
    store.setValue(kRecentFilesKey, files.mid(0, kRecentFileCount));
}

} // namespace resotron
