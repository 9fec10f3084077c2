#include "VistrelCore/support/FileOperations.h"

#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::FileOperations {
namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool existsOrDangles(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What a file read beyond the size it had when opened reads on by: never the whole limit at once.
constexpr qint64 kReadChunkBytes = qint64(64) << 10;

// Refuses what is at `path` as checkReplaceable does; answers its permissions, or -1 when
// nothing is there.
int replaceableMode(const QString& path, Replacing replacing) {
    struct stat status {};
    if (::lstat(nativePath(path).constData(), &status) != 0) return -1;
    const bool kept = S_ISREG(status.st_mode) || (replacing == Replacing::folder && S_ISDIR(status.st_mode));
    if (!kept) throw FileSystemError::notReplaceable(path);
    return int(status.st_mode & 07777);
}

int replaceableFileMode(const QString& path) { return replaceableMode(path, Replacing::file); }

// Writes all of `bytes` to `descriptor` and syncs it to the disk; answers the errno of the first
// failure, or 0.
int writeAndSync(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

// Makes a rename into `folder` durable. A failure here comes after the new file took its place,
// so it is not reported as a failed save.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// A new partial file beside `path`, its failure named by the user's file.
PartialFile::Created createPartial(const QString& path) {
    try {
        return PartialFile::create(path);
    } catch (const FileSystemError&) {
        throw FileSystemError::writing(path);
    }
}

// Moves the finished partial file onto `path`, or removes it and throws.
void movePartialInto(const QString& partial, const QString& path) {
    try {
        replaceableFileMode(path); // a link or a folder that appeared meanwhile
    } catch (...) {
        ::unlink(nativePath(partial).constData());
        throw;
    }
    if (::rename(nativePath(partial).constData(), nativePath(path).constData()) != 0) {
        const int error = errno;
        ::unlink(nativePath(partial).constData());
        throw FileSystemError::writing(path, error);
    }
    syncFolder(QFileInfo(path).absolutePath());
}

// A partial file written and synced, its lock held until it is moved into place.
struct Written {
    QString path;
    PartialFile::Hold hold;
};

// Writes `bytes` into a new partial file beside `path`, synced to the disk and given `mode` (the
// old file's permissions, or -1 for none); answers it, or removes it and throws.
Written writePartial(const QString& path, int mode, const QByteArray& bytes) {
    const PartialFile::Created partial = createPartial(path);
    int error = mode >= 0 && ::fchmod(partial.descriptor, mode_t(mode)) != 0 ? errno : 0;
    if (error == 0) error = writeAndSync(partial.descriptor, bytes);
    // Taken before the writer's own descriptor closes, so the file is never seen unheld.
    PartialFile::Hold hold(partial.descriptor);
    if (::close(partial.descriptor) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(nativePath(partial.path).constData());
        throw FileSystemError::writing(path, error);
    }
    return {partial.path, std::move(hold)};
}

// What the regular file `source` holds, under a partial name of its own beside `destination`,
// ready to be moved onto it: a hard link, or on a file system without them a checked copy.
QString stageCopyOf(const QString& source, const QString& destination) {
    replaceableFileMode(destination);
    const PartialFile::Created claimed = createPartial(destination);
    ::close(claimed.descriptor);
    ::unlink(nativePath(claimed.path).constData());
    if (::link(nativePath(source).constData(), nativePath(claimed.path).constData()) == 0)
        return claimed.path;
    const int error = errno;
    if (error != EPERM && error != EOPNOTSUPP && error != EXDEV && error != EMLINK)
        throw FileSystemError::writing(destination, error);
    return writePartial(destination, replaceableFileMode(source), readFile(source)).path;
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
        // Another writer's file in flight is not part of the folder: it lands under its own name,
        // or not at all, and may be gone by the time it would be read.
        for (const QString& name : names)
            if (!PartialFile::isAnyPartialName(name)) copyTree(source + u'/' + name, destination + u'/' + name);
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
    // Room for the size the file had when opened and one byte more, which tells a file that grew
    // since (or one, like those of /proc, that tells no size); only such a file reads on, in
    // pieces, up to one byte beyond the limit. Straight from the descriptor, so nothing is
    // buffered on the way.
    const int descriptor = file->handle();
    QByteArray bytes(qsizetype(std::min(file->size(), maxBytes) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) throw FileSystemError::tooLarge(path);
            bytes.resize(filled + qsizetype(std::min(kReadChunkBytes, maxBytes - qint64(filled) + 1)));
        }
        const ssize_t read = ::read(descriptor, bytes.data() + filled, size_t(bytes.size() - filled));
        if (read < 0) {
            if (errno == EINTR) continue;
            throw FileSystemError::reading(path);
        }
        if (read == 0) break;
        filled += qsizetype(read);
    }
    bytes.truncate(filled);
    return bytes;
}

void checkReplaceable(const QString& path, Replacing replacing) { replaceableMode(path, replacing); }

void writeFileAtomically(const QString& requested, const QByteArray& bytes) {
    const QString path = QFileInfo(requested).absoluteFilePath();
    const Written partial = writePartial(path, replaceableFileMode(path), bytes);
    movePartialInto(partial.path, path);
}

void writeFileAtomically(const QString& requested, const QByteArray& bytes, const Backup& backup) {
    const QString path = QFileInfo(requested).absoluteFilePath();
    const QString backupPath = QFileInfo(backup.path).absoluteFilePath();
    const int mode = replaceableFileMode(path);
    std::optional<QString> kept;
    if (mode >= 0) {
        try {
            kept = stageCopyOf(path, backupPath);
        } catch (const FileSystemError&) {
            if (backup.required) throw;
        }
    }
    Written written;
    try {
        written = writePartial(path, mode, bytes);
    } catch (...) {
        if (kept) ::unlink(nativePath(*kept).constData());
        throw;
    }
    const QString& partial = written.path;
    if (kept) {
        try {
            movePartialInto(*kept, backupPath);
        } catch (const FileSystemError&) {
            if (backup.required) {
                ::unlink(nativePath(partial).constData());
                throw;
            }
        }
    }
    movePartialInto(partial, path);
}

void keepCopyOf(const QString& requestedSource, const QString& requestedDestination) {
    const QString destination = QFileInfo(requestedDestination).absoluteFilePath();
    movePartialInto(stageCopyOf(QFileInfo(requestedSource).absoluteFilePath(), destination), destination);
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
