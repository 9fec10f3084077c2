#include "Vistrel/shotlibrary/PrivateTempFolder.h"

#include "VistrelCore/support/FileSystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::PrivateTempFolder {

namespace {

bool isSingleComponent(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

// Makes the folder 0700 when missing; then it must be a real folder (not a link) of this user
// that nobody else may enter.
QString ensureFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) throw FileSystemError::writing(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) throw FileSystemError::reading(path);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        throw FileSystemError(FileSystemError::Kind::other, path,
                              QCoreApplication::translate("PrivateTempFolder", "“%1” isn't a private folder of this user.").arg(path));
    return path;
}

} // namespace

QString root() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) return ensureFolder(QDir::cleanPath(runtime) + QStringLiteral("/vistrel"));
    return ensureFolder(QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/vistrel-") + QString::number(::geteuid()));
}

QString folder(const QString& name) {
    if (!isSingleComponent(name)) throw FileSystemError::writing(name, 0);
    return ensureFolder(root() + u'/' + name);
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    if (!isSingleComponent(name)) throw FileSystemError::writing(folder + u'/' + name, 0);
    ensureFolder(folder);
    const QString path = folder + u'/' + name;
    const QByteArray native = QFile::encodeName(path);
    if (::unlink(native.constData()) != 0 && errno != ENOENT) throw FileSystemError::writing(path);
    const int descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) throw FileSystemError::writing(path);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += step;
    }
    const bool closed = ::close(descriptor) == 0;
    if (written != bytes.size() || !closed) {
        ::unlink(native.constData());
        throw FileSystemError::writing(path);
    }
    return path;
}

} // namespace vistrel::PrivateTempFolder
