#include "VistrelCore/organize/OrganizeStore.h"

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <mutex>

namespace vistrel::OrganizeStore {
namespace {

// One lock per package however its path is spelled ("P", "./P/", a symbolic link to it).
std::mutex& folderLock(const QString& folder) {
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<std::mutex>> locks;
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QString key = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    std::lock_guard lock(guard);
    auto& entry = locks[key];
    if (!entry) entry = std::make_shared<std::mutex>();
    return *entry;
}

enum class FileState { missing, damaged, read };

struct Stored {
    FileState state = FileState::missing;
    QByteArray bytes;
    std::optional<OrganizeInfo> info;
};

Stored load(const QString& folder) {
    const QString path = fileURL(folder);
    if (!QFileInfo::exists(path)) return {};
    Stored stored;
    try {
        stored.bytes = FileOperations::readFile(path);
    } catch (const FileSystemError&) {
        stored.state = FileState::damaged;
        return stored;
    }
    const JsonCoding::DecodeResult json = JsonCoding::decode(stored.bytes);
    stored.info = json.value ? OrganizeInfo::fromJson(*json.value) : std::nullopt;
    stored.state = stored.info ? FileState::read : FileState::damaged;
    return stored;
}

void writeUnlocked(const OrganizeInfo& info, const QString& folder) {
    if (!QFileInfo::exists(folder)) throw ShotFileError::packageMissing();
    if (info.formatVersion > OrganizeInfo::kCurrentFormatVersion) throw ShotFileError::newerVersion();
    const std::optional<QByteArray> bytes = JsonCoding::encode(info.toJson());
    if (!bytes) throw EncodingError();
    FileOperations::writeFileAtomically(fileURL(folder), *bytes);
}

} // namespace

QString fileURL(const QString& folder) { return folder + u'/' + fileName; }

std::optional<OrganizeInfo> read(const QString& folder) { return load(folder).info; }

namespace {

// The stored record, once it is known that it may be replaced: a newer format never is, and a
// damaged file (the user's dismissals may be in it) is kept aside first.
std::optional<OrganizeInfo> replaceable(const QString& folder) {
    if (!QFileInfo::exists(folder)) throw ShotFileError::packageMissing();
    const Stored stored = load(folder);
    if (stored.info && stored.info->formatVersion > OrganizeInfo::kCurrentFormatVersion) throw ShotFileError::newerVersion();
    if (stored.state == FileState::damaged) {
        const QString aside = fileURL(folder) + QStringLiteral(".damaged-") + ProjectStore::fileStamp(QDateTime::currentDateTime());
        if (!QFileInfo::exists(aside)) FileOperations::copyItem(fileURL(folder), aside);
    }
    return stored.info;
}

} // namespace

OrganizeInfo update(const QString& folder, const std::function<void(OrganizeInfo&)>& change) {
    std::lock_guard lock(folderLock(folder));
    OrganizeInfo info = replaceable(folder).value_or(OrganizeInfo());
    change(info);
    writeUnlocked(info, folder);
    return info;
}

void write(const OrganizeInfo& info, const QString& folder) {
    std::lock_guard lock(folderLock(folder));
    replaceable(folder);
    writeUnlocked(info, folder);
}

} // namespace vistrel::OrganizeStore
