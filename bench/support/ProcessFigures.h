#pragma once

// What this process has cost so far, for benchmarks that time their own work.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>

namespace vistrel::bench {

// Bytes this process has handed to write() and its kin ("wchar" of /proc/self/io); -1 unknown.
inline qint64 bytesHandedToTheKernel() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

// User and system time of this process, in seconds.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

} // namespace vistrel::bench
