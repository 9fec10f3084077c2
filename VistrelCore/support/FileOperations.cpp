#include "VistrelCore/support/FileOperations.h"

#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::FileOperations {
namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool existsOrDangles(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void copyLink(const QString& source, const QString& destination) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(nativePath(source).constData(), target.data(), target.size());
    if (length < 0 || length >= target.size()) throw FileSystemError::reading(source);
    target.truncate(length);
    if (::symlink(target.constData(), nativePath(destination).constData()) != 0)
        throw FileSystemError::copying(source, destination);
}

// Copies into a `destination` that does not exist; the caller cleans up after a failure.
void copyTree(const QString& source, const QString& destination) {
    const QFileInfo info(source);
    if (info.isSymLink()) return copyLink(source, destination);
    if (info.isDir()) {
        if (::mkdir(nativePath(destination).constData(), 0777) != 0)
            throw FileSystemError::copying(source, destination);
        const QStringList names =
            QDir(source).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) copyTree(source + u'/' + name, destination + u'/' + name);
        return;
    }
    if (info.isFile()) {
        if (!QFile::copy(source, destination)) throw FileSystemError::copying(source, destination);
        return;
    }
    if (!info.exists()) throw FileSystemError::reading(source);
    // A socket or a pipe: nothing that could be copied as data.
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const QString& path, qint64 maxBytes) {
    // Opened without blocking, so that a pipe cannot hold the caller at open() waiting for a
    // writer; what it is gets decided on the opened descriptor, never on the name, which might
    // be swapped in between.
    const int descriptor = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw FileSystemError::reading(path);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        throw FileSystemError::reading(path);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileSystemError::notRegularFile(path);
    }
    if (status.st_size > maxBytes) {
        ::close(descriptor);
        throw FileSystemError::tooLarge(path);
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw FileSystemError::reading(path);
    }
    return file;
}

QByteArray readFile(const QString& path, qint64 maxBytes) {
    const std::unique_ptr<QFile> file = openRegularFile(path, maxBytes);
    // One byte beyond the limit tells a file that grew since it was opened.
    QByteArray bytes = file->read(maxBytes + 1);
    if (file->error() != QFileDevice::NoError) throw FileSystemError::reading(path);
    if (bytes.size() > maxBytes) throw FileSystemError::tooLarge(path);
    return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw FileSystemError::writing(path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw FileSystemError::writing(path);
    }
    if (!file.commit()) throw FileSystemError::writing(path);
}

void createFolders(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path)) {
        // The error names the first folder that could not be made, whose own folder exists:
        // a read-only folder is then reported as such, not as a missing one further down.
        QString failed = QDir::cleanPath(QDir::current().absoluteFilePath(path));
        while (!QFileInfo(QFileInfo(failed).absolutePath()).isDir() && QFileInfo(failed).absolutePath() != failed)
            failed = QFileInfo(failed).absolutePath();
        if (existsOrDangles(failed)) throw FileSystemError::alreadyExists(failed);
        throw FileSystemError::writing(failed);
    }
}

bool createFolderIfFree(const QString& path) {
    if (::mkdir(nativePath(path).constData(), 0777) == 0) return true;
    if (errno == EEXIST) return false;
    throw FileSystemError::writing(path);
}

void copyItem(const QString& source, const QString& destination) {
    if (existsOrDangles(destination)) throw FileSystemError::alreadyExists(destination);
    try {
        copyTree(source, destination);
    } catch (...) {
        removeQuietly(destination);
        throw;
    }
}

bool moveFolderIfFree(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isDir()) throw FileSystemError::reading(source);
    // Claiming the name with an exclusive mkdir first makes the rename below replace only our own
    // empty folder: a plain rename would silently replace an empty folder someone else made.
    if (!createFolderIfFree(destination)) return false;
    if (::rename(nativePath(source).constData(), nativePath(destination).constData()) == 0) return true;
    const int renameError = errno;
    if (renameError == ENOTEMPTY || renameError == EEXIST) return false; // filled by someone else meanwhile
    if (renameError != EXDEV) {
        ::rmdir(nativePath(destination).constData());
        throw FileSystemError::moving(source, destination);
    }
    // Another file system: copy into the claimed folder, then drop the source.
    try {
        const QStringList names =
            QDir(source).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) copyTree(source + u'/' + name, destination + u'/' + name);
    } catch (...) {
        removeQuietly(destination);
        throw;
    }
    removeQuietly(source);
    return true;
}

void removeQuietly(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace vistrel::FileOperations
