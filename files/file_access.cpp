#include "files/file_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace resotron {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FileAccess", text); }

struct SystemError {
    int code;
    const char* text;
};

// The reasons a student can act on; the rest share the generic text.
const SystemError kSystemErrors[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileAccess", "на диске нет места")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("FileAccess", "исчерпана дисковая квота")},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("FileAccess", "файл превысил допустимый размер")},
    {EACCES, QT_TRANSLATE_NOOP("FileAccess", "нет прав доступа")},
    {EPERM, QT_TRANSLATE_NOOP("FileAccess", "операция не разрешена")},
    {EROFS, QT_TRANSLATE_NOOP("FileAccess", "файловая система доступна только для чтения")},
    {ENOENT, QT_TRANSLATE_NOOP("FileAccess", "нет такого файла или папки")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileAccess", "часть пути не является папкой")},
    {EISDIR, QT_TRANSLATE_NOOP("FileAccess", "это папка, а не файл")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileAccess", "слишком длинное имя файла")},
    {EIO, QT_TRANSLATE_NOOP("FileAccess", "ошибка ввода-вывода на устройстве")},
    {EMFILE, QT_TRANSLATE_NOOP("FileAccess", "открыто слишком много файлов")},
    {ENFILE, QT_TRANSLATE_NOOP("FileAccess", "открыто слишком много файлов")},
    {EBUSY, QT_TRANSLATE_NOOP("FileAccess", "файл занят")},
    {ETXTBSY, QT_TRANSLATE_NOOP("FileAccess", "файл занят")},
    {EPIPE, QT_TRANSLATE_NOOP("FileAccess", "получатель закрыл канал")},
    {EBADF, QT_TRANSLATE_NOOP("FileAccess", "файл не открыт для записи")},
#ifdef ELOOP
    {ELOOP, QT_TRANSLATE_NOOP("FileAccess", "слишком много символических ссылок")},
#endif
};

QString GenericText() { return Tr(QT_TRANSLATE_NOOP("FileAccess", "файловая система отказала в операции")); }

} // namespace

QString ShownFromFile(const QString& text)
{
    // A direction override or isolate would turn the rest of the message
    // round, and a mark would move its punctuation.
    const auto directionFormat = [](char16_t c) {
        return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069);
    };
    QString shown = text;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph || directionFormat(c.unicode()))
            c = QLatin1Char('?');
    return shown;
}

QString SystemErrorText(int code)
{
    for (const SystemError& error : kSystemErrors)
        if (error.code == code)
            return Tr(error.text);
    return Tr(QT_TRANSLATE_NOOP("FileAccess", "системная ошибка %1")).arg(code);
}

QString FileErrorText(const QFileDevice& file)
{
    // Qt keeps the system's reason only as its text, made from errno by
    // qt_error_string: made again here for each errno we know, it names the
    // errno behind the text.
    const QString said = file.errorString();
    for (const SystemError& error : kSystemErrors)
        if (said == qt_error_string(error.code))
            return Tr(error.text);
    // QSaveFile's own refusals, before it asks the system, in Qt's words
    // (kept out of our translation).
    static const char* const notWritable = "Existing file %1 is not writable";
    static const char* const aFolder = "Filename refers to a directory";
    if (said == QSaveFile::tr(notWritable).arg(file.fileName()))
        return SystemErrorText(EACCES);
    if (said == QSaveFile::tr(aFolder))
        return SystemErrorText(EISDIR);
    switch (file.error()) {
    case QFileDevice::ResourceError: return SystemErrorText(ENOSPC);
    case QFileDevice::PermissionsError: return SystemErrorText(EACCES);
    case QFileDevice::ReadError: return Tr(QT_TRANSLATE_NOOP("FileAccess", "ошибка чтения"));
    case QFileDevice::WriteError: return Tr(QT_TRANSLATE_NOOP("FileAccess", "ошибка записи"));
    default: return GenericText();
    }
}

QString NotAFileProblem(const QString& path)
{
#ifdef Q_OS_UNIX
    // stat, not lstat: a link is what it points to.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return SystemErrorText(EISDIR);
    if (S_ISFIFO(status.st_mode))
        return Tr(QT_TRANSLATE_NOOP("FileAccess", "это именованный канал (FIFO), а не файл"));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return Tr(QT_TRANSLATE_NOOP("FileAccess", "это устройство, а не файл"));
    if (S_ISSOCK(status.st_mode))
        return Tr(QT_TRANSLATE_NOOP("FileAccess", "это сокет, а не файл"));
    return Tr(QT_TRANSLATE_NOOP("FileAccess", "это не обычный файл"));
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return SystemErrorText(EISDIR);
    return Tr(QT_TRANSLATE_NOOP("FileAccess", "это не обычный файл"));
#endif
}

FileBytes ReadRegularFile(const QString& path, qint64 limit)
{
    if (QString problem = NotAFileProblem(path); !problem.isEmpty())
        return {std::nullopt, problem, true};
    QFile file(path);
#ifdef Q_OS_UNIX
    // A pipe put in the file's place after the check would hold a blocking
    // open until a writer comes; without O_NONBLOCK the open returns at once
    // and fstat tells what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, SystemErrorText(errno)};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        const QString problem = NotAFileProblem(path);
        return {std::nullopt, problem.isEmpty() ? Tr(QT_TRANSLATE_NOOP("FileAccess", "это не обычный файл")) : problem,
                true};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {std::nullopt, FileErrorText(file)};
    }
#else
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, FileErrorText(file)};
#endif
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, FileErrorText(file)};
    return {std::move(bytes), {}};
}

namespace {

// Passes writes on to the file and keeps the reason of the first that fails.
// Qt loses it: a write that fills the disk part-way returns short with no
// error, the next one's errno is dropped, and QSaveFile::commit (Qt 6.4)
// ignores a failed final flush. errno right after the failed call is the
// system's own reason.
class CheckedWriter : public QIODevice {
public:
    explicit CheckedWriter(QSaveFile& file) : m_file(file) { open(QIODevice::WriteOnly); }

    bool Flush()
    {
        if (m_failed)
            return false;
        errno = 0;
        if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
            Fail();
        return !m_failed;
    }
    bool Failed() const { return m_failed; }
    QString Reason() const { return m_errno != 0 ? SystemErrorText(m_errno) : FileErrorText(m_file); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_failed)
            return -1;
        errno = 0;
        if (m_file.write(data, size) != size || m_file.error() != QFileDevice::NoError) {
            Fail();
            return -1;
        }
        return size;
    }

private:
    void Fail()
    {
        m_errno = errno;
        m_failed = true;
    }

    QSaveFile& m_file;
    bool m_failed = false;
    int m_errno = 0;
};

} // namespace

std::optional<QString> WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileErrorText(file);
    CheckedWriter writer(file);
    const bool written = write(writer);
    // The reason is taken before cancelWriting, which puts its own words
    // in its place.
    if (writer.Failed() || !writer.Flush()) {
        const QString reason = writer.Reason();
        file.cancelWriting();
        return reason;
    }
    if (!written) {
        file.cancelWriting();
        return Tr(QT_TRANSLATE_NOOP("FileAccess", "ошибка записи"));
    }
    if (!file.commit())
        return FileErrorText(file);
    return std::nullopt;
}

} // namespace resotron
