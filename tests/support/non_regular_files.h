#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace resotron {

// A path that is there but holds no regular file, and the words a message
// must use for it.
struct SpecialFile {
    QString kind;
    QString path;
    QString problem;
};

// One of each kind a student can point the program at: a named pipe nobody
// writes to, a folder, character devices with nothing and with endless
// bytes to read, a UNIX socket. Made in `folder`; empty path when the
// system would not make one.
inline std::vector<SpecialFile> MakeSpecialFiles(const QDir& folder)
{
    const QString fifo = folder.filePath(QStringLiteral("pipe.resotron"));
    const QString socketPath = folder.filePath(QStringLiteral("socket.resotron"));
    // Made anew on every call in the same folder.
    ::unlink(QFile::encodeName(fifo).constData());
    ::unlink(QFile::encodeName(socketPath).constData());
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return {};
    const QString directory = folder.filePath(QStringLiteral("folder.resotron"));
    folder.mkpath(directory);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return {};
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        return {};
    return {
        {QStringLiteral("FIFO"), fifo, QStringLiteral("это именованный канал (FIFO), а не файл")},
        {QStringLiteral("folder"), directory, QStringLiteral("это папка, а не файл")},
        {QStringLiteral("/dev/null"), QStringLiteral("/dev/null"), QStringLiteral("это устройство, а не файл")},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero"), QStringLiteral("это устройство, а не файл")},
        {QStringLiteral("socket"), socketPath, QStringLiteral("это сокет, а не файл")},
    };
}

} // namespace resotron
