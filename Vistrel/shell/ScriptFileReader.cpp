#include "Vistrel/shell/ScriptFileReader.h"

#include "VistrelCore/support/StrictJsonReader.h"

#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::ScriptFileReader {

namespace {

QString cannotRead(const QString& path) {
    return QObject::tr("The script “%1” couldn't be read.").arg(path);
}

} // namespace

Result read(const QString& path) {
    if (path.isEmpty()) return cannotRead(path);
    // Opened without blocking so a FIFO cannot stall the open; checked on the open descriptor
    // so the file cannot be swapped between the check and the read.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return cannotRead(path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QObject::tr("The script “%1” is not a regular file.").arg(path);
    }
    if (info.st_size > kMaxBytes) {
        ::close(fd);
        return QObject::tr("The script “%1” is too large to be a recording script.").arg(path);
    }
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            ::close(fd);
            return cannotRead(path);
        }
        if (got == 0) break;
        data.append(buffer, got);
        if (data.size() > kMaxBytes) {
            ::close(fd);
            return QObject::tr("The script “%1” is too large to be a recording script.").arg(path);
        }
    }
    ::close(fd);
    try {
        return RecordingScript::parse(data);
    } catch (const RecordingScript::ScriptError& error) {
        return error.description();
    } catch (const StrictJsonReader::Error& error) {
        return RecordingScript::ScriptError(error.description()).description();
    }
}

void readAsync(const QString& path, QObject* context, std::function<void(Result)> done) {
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([path, guard, done = std::move(done)]() mutable {
        Result result = read(path);
        if (!guard) return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, result = std::move(result), done = std::move(done)]() mutable {
                if (guard) done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel::ScriptFileReader
