#include "Render/export/ExportDestination.h"

#include "Render/export/ExportError.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::Exporter {
namespace {

// The keys of every destination claimed in this process. The lock also guards each
// destination's released flag; it is never held across file-system work.
struct Registry {
    std::mutex lock;
    std::set<QString> keys;
};

Registry& registry() {
    static Registry shared;
    return shared;
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool isFolder(const QString& path) {
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes what was written to `path` durable before it replaces anything: after a crash the
// destination then holds the old file or the complete new one.
void syncToDisk(const QString& path) {
    const int descriptor = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw FileSystemError::reading(path);
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!synced) throw FileSystemError::writing(path);
}

QString standardizedPath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Closes a descriptor when it goes out of scope, which also drops a lock held through it.
struct DescriptorCloser {
    int descriptor;
    ~DescriptorCloser() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

// Deletes the partial file at `path` unless a live export holds its lock; returns false then.
bool removeIfStale(const QString& path) {
    const int descriptor = ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return true;
    const DescriptorCloser closer{descriptor};
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    ::unlink(nativePath(path).constData());
    return true;
}

} // namespace

QString Destination::partialFileName(const QString& fileName, const QString& token) {
    return PartialFile::name(fileName, token);
}

void Destination::checkReplaceable(const QString& path) {
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0) return; // nothing there
    if (S_ISREG(info.st_mode)) return;
    if (S_ISDIR(info.st_mode)) throw ExportError::destinationIsFolder(path);
    throw ExportError::destinationNotAFile(path);
}

std::unique_ptr<Destination> Destination::claim(const QString& requested) {
    const QString path = standardizedPath(requested);
    const QString fileName = QFileInfo(path).fileName();
    if (requested.endsWith(u'/') || fileName.isEmpty()) throw ExportError::destinationIsFolder(path);

    checkReplaceable(path);

    const QString folder = QFileInfo(path).path();
    if (!isFolder(folder)) throw ExportError::folderMissing(folder);

    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    const QString key = QDir(resolvedFolder.isEmpty() ? folder : resolvedFolder).filePath(fileName).toLower();
    std::unique_ptr<Destination> destination(new Destination(path, key));

    bool inserted = false;
    {
        Registry& shared = registry();
        const std::lock_guard lock(shared.lock);
        inserted = shared.keys.insert(key).second;
        // The key belongs to the export that holds it: disposing of this refused claim must
        // not release it.
        if (!inserted) destination->released_ = true;
    }
    if (!inserted) throw ExportError::alreadyExporting(fileName);
    destination->claimAcrossProcesses();
    return destination;
}

Destination::Destination(QString path, QString key) : path_(std::move(path)), key_(std::move(key)) {}

void Destination::claimAcrossProcesses() {
    const QString folder = QFileInfo(path_).path();
    const QString fileName = QFileInfo(path_).fileName();
    // Claims in one folder are made one at a time across processes: the folder's lock is held
    // only while looking for live partial files and creating this export's own.
    const DescriptorCloser folderLock{::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folderLock.descriptor < 0) throw FileSystemError::writing(path_);
    ::flock(folderLock.descriptor, LOCK_EX);

    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries)
        if (PartialFile::isNameOf(entry, fileName) && !removeIfStale(QDir(folder).filePath(entry)))
            throw ExportError::alreadyExporting(fileName);

    const PartialFile::Created created = PartialFile::create(path_);
    ::flock(created.descriptor, LOCK_EX | LOCK_NB);
    partial_ = created.path;
    partialLock_ = created.descriptor;
}

Destination::~Destination() {
    release();
}

bool Destination::isReleased() const {
    const std::lock_guard lock(registry().lock);
    return released_;
}

void Destination::commit() {
    struct stat info {};
    if (::lstat(nativePath(partial_).constData(), &info) != 0)
        throw VistrelError::exportFailed(
            QStringLiteral("The rendered file went missing before it could be saved."));
    // The partial file is created empty for the export: still empty, nothing was rendered.
    if (S_ISREG(info.st_mode) && info.st_size == 0)
        throw VistrelError::exportFailed(QStringLiteral("Nothing was rendered into the file."));
    // A folder or a special item may have appeared at the destination while the export ran.
    checkReplaceable(path_);
    syncToDisk(partial_);
    // One rename, in the same folder: the destination holds the old file until the new one
    // takes its place, and a link that appears meanwhile is replaced, never followed.
    if (std::rename(nativePath(partial_).constData(), nativePath(path_).constData()) != 0)
        throw FileSystemError::writing(path_);
    committed_ = true;
}

void Destination::removePartial() noexcept {
    ::unlink(nativePath(partial_).constData());
}

void Destination::release() noexcept {
    {
        Registry& shared = registry();
        const std::lock_guard lock(shared.lock);
        if (released_) return;
        released_ = true;
        shared.keys.erase(key_);
    }
    // An uncommitted partial file goes while its lock is still held, so no other export ever
    // finds it unlocked.
    if (!committed_ && !partial_.isEmpty()) removePartial();
    if (partialLock_ >= 0) ::close(partialLock_);
    partialLock_ = -1;
}

} // namespace vistrel::Exporter
