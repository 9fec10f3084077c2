#include "Render/export/ExportDestination.h"

#include "Render/export/ExportError.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/Utf8Length.h"
#include "VistrelCore/support/VistrelError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::Exporter {
namespace {

constexpr QStringView kPartialMark = u".vistrel-partial";
constexpr qsizetype kMaxNameBytes = 255;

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

bool itemExists(const QString& path) {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0;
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

} // namespace

QString Destination::partialFileName(const QString& fileName) {
    // Only the last extension moves to the end; a name's leading dot starts no extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const bool hasExtension = dot > 0 && dot < fileName.size() - 1;
    QString stem = hasExtension ? fileName.left(dot) : fileName;
    const QString tail = kPartialMark.toString() + (hasExtension ? fileName.mid(dot) : QString());

    // A destination name near the file system's limit would leave no room for the mark. The
    // stem is then cut, and a digest of the whole name keeps partial files of destinations
    // that share the cut stem apart.
    if (1 + utf8Length(stem) + utf8Length(tail) > kMaxNameBytes) {
        const QString digest =
            QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
        const qsizetype room = kMaxNameBytes - 1 - utf8Length(tail) - 1 - digest.size();
        stem = prefixWithinUtf8Bytes(stem, room) + u'~' + digest;
    }
    return u'.' + stem + tail;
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
    std::unique_ptr<Destination> destination(
        new Destination(path, QDir(folder).filePath(partialFileName(fileName)), key));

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
    destination->removePartial();
    return destination;
}

Destination::Destination(QString path, QString partial, QString key)
    : path_(std::move(path)), partial_(std::move(partial)), key_(std::move(key)) {}

Destination::~Destination() {
    release();
}

bool Destination::isReleased() const {
    const std::lock_guard lock(registry().lock);
    return released_;
}

void Destination::commit() {
    if (!itemExists(partial_))
        throw VistrelError::exportFailed(
            QStringLiteral("The rendered file went missing before it could be saved."));
    // A folder or a special item may have appeared at the destination while the export ran.
    checkReplaceable(path_);
    syncToDisk(partial_);
    // One rename, in the same folder: the destination holds the old file until the new one
    // takes its place, and a link that appears meanwhile is replaced, never followed.
    if (std::rename(nativePath(partial_).constData(), nativePath(path_).constData()) != 0)
        throw FileSystemError::writing(path_);
}

void Destination::removePartial() noexcept {
    ::unlink(nativePath(partial_).constData());
}

void Destination::release() noexcept {
    Registry& shared = registry();
    const std::lock_guard lock(shared.lock);
    if (released_) return;
    released_ = true;
    shared.keys.erase(key_);
}

} // namespace vistrel::Exporter
