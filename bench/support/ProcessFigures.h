#pragma once

// What this process has cost so far, for benchmarks that time their own work.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vistrel::bench {

// What a process has written, from /proc/<pid>/io; -1 unknown. `handed` is every byte given to
// write() and its kin ("wchar"), to sockets and pipes too: a desktop application's requests to
// its display server are most of it on a quiet screen. `stored` is what went toward storage
// ("write_bytes": the file pages it dirtied, each once until written out), files only.
struct BytesWritten {
    qint64 handed = -1;
    qint64 stored = -1;
};

inline BytesWritten bytesWritten(const QString& pid = QStringLiteral("self")) {
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    BytesWritten written;
    if (!io.open(QIODevice::ReadOnly)) return written;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:")) written.handed = line.mid(6).trimmed().toLongLong();
        if (line.startsWith("write_bytes:")) written.stored = line.mid(12).trimmed().toLongLong();
    }
    return written;
}

// Whether the ext4 file system `path` is on keeps a journal; none when it is no ext4. Without
// one, the kernel counts the file system's own blocks (inodes, bitmaps, folders) that a writer
// dirties to the writer's "write_bytes": a few for every file made, renamed or synced, and more
// the more often other programs on the disk have them written out.
// A folder yet to be made is asked of the nearest one that is there.
inline std::optional<bool> ext4KeepsAJournal(QString path) {
    struct stat status {};
    while (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash <= 0) return std::nullopt;
        path.truncate(slash);
    }
    QFile uevent(QStringLiteral("/sys/dev/block/%1:%2/uevent").arg(major(status.st_dev)).arg(minor(status.st_dev)));
    if (!uevent.open(QIODevice::ReadOnly)) return std::nullopt;
    QString device;
    for (const QByteArray& line : uevent.readAll().split('\n'))
        if (line.startsWith("DEVNAME=")) device = QString::fromUtf8(line.mid(8));
    if (device.isEmpty() || !QFile::exists(QStringLiteral("/proc/fs/ext4/") + device)) return std::nullopt;
    return QFile::exists(QStringLiteral("/proc/fs/jbd2/%1-8").arg(device));
}

// Bytes this process has handed to write() and its kin; -1 unknown.
inline qint64 bytesHandedToTheKernel() {
    return bytesWritten().handed;
}

// User and system time of this process, in seconds.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

} // namespace vistrel::bench
