#include "VistrelCore/shots/ShotStore.h"

#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/Utf8Length.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <future>

namespace vistrel::ShotStore {
namespace {

const QStringList& renderFiles() {
    static const QStringList names = {ShotPackage::renderFileName, ShotPackage::renderKeyFileName,
                                      ShotPackage::thumbnailFileName};
    return names;
}

std::optional<Shot> decodeShot(const QByteArray& bytes) {
    const JsonCoding::DecodeResult json = JsonCoding::decode(bytes);
    return json.value ? Shot::fromJson(*json.value) : std::nullopt;
}

QByteArray encodeShot(const Shot& shot) {
    const std::optional<QByteArray> bytes = JsonCoding::encode(shot.toJson());
    return bytes ? *bytes : JsonCoding::encodeSanitized(shot.toJson());
}

// A folder name made from the title, at most 100 characters, never empty.
QString folderName(const QString& title) {
    const QString name = graphemePrefix(fileTitle(title), 100).trimmed();
    return name.isEmpty() ? QStringLiteral("Shot") : name;
}

// Moves `temporary` to a free "<name>.vistrelshot", "<name> 2.vistrelshot", … in `folder`.
QString moveIntoPlace(const QString& temporary, const QString& folder, const QString& name) {
    for (int number = 1;; ++number) {
        const QString candidate = QDir(folder).filePath(
            (number == 1 ? name : name + u' ' + QString::number(number)) + u'.' + ShotPackage::extension);
        if (FileOperations::moveFolderIfFree(temporary, candidate)) return candidate;
    }
}

QString makeTemporaryFolder(const QString& folder) {
    FileOperations::createFolders(folder);
    const QString temporary = QDir(folder).filePath(u'.' + uuidText(newId()) + QStringLiteral(".tmp"));
    if (!FileOperations::createFolderIfFree(temporary)) throw FileSystemError::writing(temporary);
    return temporary;
}

} // namespace

QString folderURL() { return QDir(ProjectStore::projectsRoot()).filePath(QStringLiteral("Shots")); }

QString fileTitle(const QString& title) {
    QString name = fileNameSafeText(QString(title).replace(u':', u'.'));
    name = prefixWithinUtf8Bytes(name, ExportFileNames::kMaxTitleBytes).trimmed();
    // A leading dot would hide the file.
    while (name.startsWith(u'.') || name.startsWith(u' ')) name.remove(0, 1);
    return name;
}

QString defaultTitle(const QString& when) {
    return OrganizeNames::shotName(when);
}

ShotPackage create(const QByteArray& originalPNG, const Shot& shot, const QString& folder) {
    const QString temporary = makeTemporaryFolder(folder);
    try {
        // Both files reach the disk at once: each write waits for the disk to hold it.
        std::future<void> original = std::async(std::launch::async, [&] {
            FileOperations::writeFileAtomically(temporary + u'/' + ShotPackage::originalFileName, originalPNG);
        });
        FileOperations::writeFileAtomically(temporary + u'/' + ShotPackage::shotFileName, encodeShot(shot));
        original.get();
        return ShotPackage(moveIntoPlace(temporary, folder, folderName(shot.title)));
    } catch (...) {
        FileOperations::removeQuietly(temporary);
        throw;
    }
}

Shot read(const ShotPackage& package) {
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(package.shotJSONURL());
    } catch (const FileSystemError&) {
        throw ShotFileError::missingFile(ShotPackage::shotFileName);
    }
    std::optional<Shot> shot = decodeShot(bytes);
    if (!shot) throw ShotFileError::damaged();
    if (!QFileInfo(package.originalURL()).isFile()) throw ShotFileError::missingFile(ShotPackage::originalFileName);
    return std::move(*shot);
}

QByteArray save(const Shot& shot, const ShotPackage& package) {
    if (shot.formatVersion > Shot::kCurrentFormatVersion) throw ShotFileError::newerVersion();
    if (!QFileInfo(package.url).isDir()) throw ShotFileError::packageMissing();
    const QByteArray bytes = encodeShot(shot);
    try {
        if (QFileInfo::exists(package.shotJSONURL())) {
            const QByteArray previous = FileOperations::readFile(package.shotJSONURL());
            if (previous == bytes) return bytes;
            const std::optional<Shot> stored = decodeShot(previous);
            if (!stored) throw ShotFileError::damaged();
            if (stored->formatVersion > Shot::kCurrentFormatVersion) throw ShotFileError::newerVersion();
        }
        FileOperations::writeFileAtomically(package.shotJSONURL(), bytes, {.path = package.backupURL()});
    } catch (const FileSystemError& error) {
        // Named as the user knows the shot: its title, else its folder's name.
        const QString title = shot.title.trimmed();
        throw ShotFileError::savingFailed(title.isEmpty() ? QFileInfo(package.url).completeBaseName() : title, error);
    }
    return bytes;
}

Shot modify(const ShotPackage& package, const std::function<void(Shot&)>& change) {
    Shot shot = read(package);
    change(shot);
    save(shot, package);
    return shot;
}

Shot rename(const ShotPackage& package, const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) return read(package);
    return modify(package, [&](Shot& shot) { shot.title = trimmed; });
}

Shot setTags(const ShotPackage& package, const QStringList& tags) {
    QStringList kept;
    for (const QString& tag : tags) {
        const QString trimmed = tag.trimmed();
        if (!trimmed.isEmpty() && !kept.contains(trimmed)) kept.append(trimmed);
    }
    return modify(package, [&](Shot& shot) { shot.tags = kept; });
}

ShotPackage duplicate(const ShotPackage& package) {
    Shot shot = read(package);
    shot.id = newId();
    shot.created = QDateTime::currentDateTimeUtc();
    shot.title += QStringLiteral(" copy");
    const QString folder = QFileInfo(package.url).absolutePath();
    const QString temporary = makeTemporaryFolder(folder);
    try {
        const QDir source(package.url);
        for (const QString& name : source.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (renderFiles().contains(name) || name == ShotPackage::shotFileName ||
                name == ShotPackage::backupFileName || PartialFile::isAnyPartialName(name))
                continue;
            FileOperations::copyItem(source.filePath(name), temporary + u'/' + name);
        }
        FileOperations::writeFileAtomically(temporary + u'/' + ShotPackage::shotFileName, encodeShot(shot));
        return ShotPackage(moveIntoPlace(temporary, folder, folderName(shot.title)));
    } catch (...) {
        FileOperations::removeQuietly(temporary);
        throw;
    }
}

void removeRenders(const ShotPackage& package) {
    for (const QString& name : renderFiles()) FileOperations::removeQuietly(package.fileURL(name));
}

std::vector<ShotListing> list(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    if (!QFileInfo(folder).isReadable()) throw FileSystemError::listing(folder);
    struct Entry {
        QString path;
        QString name;
        QDateTime date;
    };
    std::vector<Entry> entries;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.fileName().startsWith(u'.') || info.suffix() != ShotPackage::extension) continue;
        entries.push_back({info.absoluteFilePath(), info.fileName(), info.lastModified()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.date != b.date ? a.date > b.date : a.name < b.name;
    });
    std::vector<ShotListing> result;
    for (const Entry& entry : entries) {
        ShotPackage package(entry.path);
        try {
            result.push_back({package, read(package), {}});
        } catch (const UserFacingError& error) {
            result.push_back({package, std::nullopt, error.description()});
        }
    }
    return result;
}

std::vector<ShotListing> listings(const QString& folder) {
    try {
        return list(folder);
    } catch (const UserFacingError&) {
        return {};
    }
}

} // namespace vistrel::ShotStore
