// Files as a student's system presents them: paths that are no regular
// file, a disk that fills up, names that would turn a message round.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <sys/stat.h>

#include "files/file_access.h"
#include "files/parameter_file.h"
#include "files/recent_files.h"
#include "files/settings_store.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/watchdog.h"
#include "translations/interface_language.h"

using namespace resotron;
using namespace std::chrono_literals;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
}

bool IsFifo(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class FileAccessTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::vector<SpecialFile> m_special;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_special = MakeSpecialFiles(QDir(m_dir.path()));
        QVERIFY(!m_special.empty());
    }

    // A parameter file and the settings: each special file refused at once
    // with what it is, nothing read from it and nothing written to it.
    void specialFilesAreRefusedAtOnce()
    {
        for (const SpecialFile& special : m_special) {
            const QByteArray kind = special.kind.toUtf8();
            {
                Watchdog guard("opening the " + kind.toStdString() + " as a parameter file", 1000ms);
                const ParameterFileLoad load = LoadParameterFile(special.path, {});
                QVERIFY2(!load.set, kind);
                QCOMPARE(load.message, QStringLiteral("Файл «%1» не открыт: %2.")
                                           .arg(QFileInfo(special.path).fileName(), special.problem));
            }
            {
                Watchdog guard("the " + kind.toStdString() + " as the settings file", 1000ms);
                const SettingsStore store = OpenSettingsStore(special.path, {}, {});
                QVERIFY2(store.Problem().contains(special.problem), qPrintable(store.Problem()));
                QVERIFY2(store.settings->allKeys().isEmpty(), kind);
                // The defaults can still change for the rest of the run; the
                // file itself is left alone.
                store.settings->setValue(QStringLiteral("window/style"), 2);
                store.settings->sync();
                QCOMPARE(store.settings->value(QStringLiteral("window/style")).toInt(), 2);
                QVERIFY(store.settings->fileName() != special.path);
            }
        }
        QVERIFY(IsFifo(m_special.front().path));
    }

    // The user's own settings, where QSettings finds them: a pipe put there
    // does not hold the start either.
    void theUsersOwnSettingsFileToo()
    {
        const QString home = m_dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Resotron test")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        const QStringList files = NativeSettingsFiles(QStringLiteral("Resotron test"), QStringLiteral("Resotron"));
        QVERIFY(!files.isEmpty());
        // Where QSettings itself would read and write.
        QCOMPARE(files.front(), QSettings(QStringLiteral("Resotron test"), QStringLiteral("Resotron")).fileName());
        QVERIFY(files.contains(home + QStringLiteral("/Resotron test.conf")));

        QVERIFY(::mkfifo(QFile::encodeName(files.front()).constData(), 0600) == 0);
        Watchdog guard("the user's settings as a pipe", 1000ms);
        const SettingsStore store = OpenSettingsStore({}, QStringLiteral("Resotron test"), QStringLiteral("Resotron"));
        QVERIFY2(store.Problem().startsWith(QStringLiteral("Файл настроек «%1» не прочитан: это именованный канал")
                                              .arg(files.front())),
                 qPrintable(store.Problem()));
        QVERIFY(IsFifo(files.front()));
    }

    // A disk that fills up while a file is written, early (a large write) or
    // at the flush that commits it: the previous file keeps every byte, no
    // temporary file is left, and the reason is the system's, in our words.
    void aFullDiskLeavesThePreviousFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("at the commit") << 6000;
        QTest::newRow("at a write") << 300000;
    }
    void aFullDiskLeavesThePreviousFile()
    {
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("data.csv"));
        const QByteArray previous("t,x\n0,1\n");
        WriteAll(path, previous);
        std::optional<QString> reason;
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            reason = WriteWholeFile(path, [size](QIODevice& file) {
                return file.write(QByteArray(size, 'x')) == size;
            });
        }
        QCOMPARE(reason.value_or(QStringLiteral("(written)")), QStringLiteral("файл превысил допустимый размер"));
        QCOMPARE(ReadAll(path), previous);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.csv")});
    }

    // The reason as the system gave it, never Qt's English: each made to
    // happen for real.
    void reasonsInTheInterfaceLanguage()
    {
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(full.write("x", 1) < 0);
        QCOMPARE(FileErrorText(full), QStringLiteral("на диске нет места"));

        QFile missing(m_dir.filePath(QStringLiteral("missing")));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(FileErrorText(missing), QStringLiteral("нет такого файла или папки"));

        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        WriteAll(plain, "x");
        QSaveFile underAFile(plain + QStringLiteral("/data.csv"));
        QVERIFY(!underAFile.open(QIODevice::WriteOnly));
        QCOMPARE(FileErrorText(underAFile), QStringLiteral("часть пути не является папкой"));

        QSaveFile ontoAFolder(m_dir.path());
        QVERIFY(!ontoAFolder.open(QIODevice::WriteOnly));
        QCOMPARE(FileErrorText(ontoAFolder), QStringLiteral("это папка, а не файл"));

        InstalledTranslation english;
        QVERIFY(english.Install(InterfaceLanguage::English));
        QCOMPARE(FileErrorText(full), QStringLiteral("no space left on the disk"));
        QCOMPARE(SystemErrorText(EROFS), QStringLiteral("read-only file system"));
        QCOMPARE(SystemErrorText(EACCES), QStringLiteral("permission denied"));
        QCOMPARE(SystemErrorText(-7), QStringLiteral("system error -7"));
    }

    // Text from a file cannot turn the program's message round: every
    // direction override, embedding, isolate and mark is shown as '?'.
    void directionCharactersAreNeutralised()
    {
        const char16_t bidi[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067,
                                 0x2068, 0x2069, 0x200E, 0x200F, 0x061C};
        for (const char16_t c : bidi) {
            const QString key = QStringLiteral("mass") + QChar(c) + QStringLiteral("ssam");
            ParameterSet set;
            set.settings.system = SystemType::Free;
            QJsonObject root = QJsonDocument::fromJson(EncodeParameterFile(set)).object();
            QJsonObject values = root[QStringLiteral("parameters")].toObject();
            values.insert(key, 1);
            root[QStringLiteral("parameters")] = values;
            const QByteArray bytes = QJsonDocument(root).toJson();
            const ParameterFileLoad load = DecodeParameterFile(bytes, {});
            QVERIFY(!load.set);
            QVERIFY2(load.message.contains(QStringLiteral("«mass?ssam»")), qPrintable(load.message));
            // The file's name goes into the message as well.
            const QString name = QStringLiteral("lab") + QChar(c) + QStringLiteral(".resotron");
            const QString message = LoadParameterFile(m_dir.filePath(name), {}).message;
            QVERIFY2(message.startsWith(QStringLiteral("Файл «lab?.resotron» не открыт")), qPrintable(message));
            for (const QString& text : {load.message, message})
                for (const QChar shown : text) {
                    const QChar::Direction d = shown.direction();
                    QVERIFY(d != QChar::DirLRE && d != QChar::DirRLE && d != QChar::DirLRO && d != QChar::DirRLO &&
                            d != QChar::DirPDF && d != QChar::DirLRI && d != QChar::DirRLI && d != QChar::DirFSI &&
                            d != QChar::DirPDI);
                    QVERIFY(shown.category() != QChar::Other_Format);
                }
        }
    }

    // A stored list far longer than the menu: five are read and five written
    // back. (Ten thousand entries show it; the sanitizer build parses a list
    // of a hundred thousand for minutes.)
    void aHugeRecentListKeepsFive()
    {
        const QString ini = m_dir.filePath(QStringLiteral("recent.ini"));
        QStringList stored;
        for (int i = 0; i < 10000; ++i)
            stored << QStringLiteral("/lab/%1.resotron").arg(i);
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("recentFiles"), stored);

        QSettings store(ini, QSettings::IniFormat);
        QCOMPARE(ReadRecentFiles(store), stored.mid(0, kRecentFileCount));

        WriteRecentFiles(store, WithRecentFile(ReadRecentFiles(store), QStringLiteral("/lab/new.resotron")));
        store.sync();
        const QStringList written = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("recentFiles")).toStringList();
        QCOMPARE(written, QStringList{QStringLiteral("/lab/new.resotron")} + stored.mid(0, kRecentFileCount - 1));
        WriteRecentFiles(store, stored);
        QCOMPARE(store.value(QStringLiteral("recentFiles")).toStringList(), stored.mid(0, kRecentFileCount));
    }
};

QObject* NewFileAccessTest() { return new FileAccessTest; }

#include "file_access_test.moc"
