#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/MediaFiles.h"
#include "VistrelCore/support/PartialFile.h"

#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/inputs/InputLogJournal.h"
#include "VistrelCore/project/ProjectFileError.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace vistrel {
namespace {

QJsonValue decodeJson(const QByteArray& bytes) {
    JsonCoding::DecodeResult decoded = JsonCoding::decode(bytes);
    if (!decoded.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
    return *decoded.value;
}

Project decodeProject(const QByteArray& bytes) { return Project::fromJson(decodeJson(bytes)); }

std::optional<QByteArray> readIfPossible(const QString& path) {
    try {
        return FileOperations::readFile(path);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
}

// What a save finds on the disk before it; one of a newer format stops the save.
enum class PreviousDocument { none, good, damaged };
PreviousDocument previousDocument(const QString& projectFile) {
    const std::optional<QByteArray> previous = readIfPossible(projectFile);
    if (!previous) return PreviousDocument::none; // a new package: nothing to keep
    std::optional<Project> stored;
    try {
        stored = decodeProject(*previous);
    } catch (const DecodingError&) {
        return PreviousDocument::damaged;
    }
    if (stored->version > Project::currentFormatVersion) throw ProjectFileError::newerVersion();
    return PreviousDocument::good;
}

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString ProjectPackage::fileURL(const QString& name) const { return url + u'/' + name; }

void ProjectPackage::removeAbandonedPartials() const {
    PartialFile::removeAbandoned(url, {projectFileName, backupFileName, MediaFiles{}.inputLog});
}

Project ProjectPackage::load() const {
    removeAbandonedPartials();
    return decodeProject(FileOperations::readFile(projectFile()));
}

QByteArray ProjectPackage::save(const Project& project, Backup backup) const {
    if (project.version > Project::currentFormatVersion) throw ProjectFileError::newerVersion();
    if (!QFileInfo::exists(url)) throw ProjectFileError::packageMissing(url);
    removeAbandonedPartials();

    Project written = project;
    written.modifiedAt = QDateTime::currentDateTimeUtc();
    const QByteArray bytes = encodeSanitized(written);

    switch (previousDocument(projectFile())) {
    case PreviousDocument::damaged:
        // Garbage must not replace the last good backup; it is kept aside instead, and losing
        // it would be worse than not saving.
        FileOperations::keepCopyOf(projectFile(), fileURL(freeDamagedFileName()));
        [[fallthrough]];
    case PreviousDocument::none:
        FileOperations::writeFileAtomically(projectFile(), bytes);
        break;
    case PreviousDocument::good:
        // The old file itself becomes the backup once the new one is on the disk: its bytes are
        // never written again, and a save that fails leaves both as they were. A missing backup
        // must not stop an ordinary save, which the user asked for.
        FileOperations::writeFileAtomically(projectFile(), bytes,
                                            {.path = backupFile(), .required = backup == Backup::required});
        break;
    }
    return bytes;
}

QString ProjectPackage::freeDamagedFileName() const {
    const QString stamped = damagedFilePrefix + ProjectStore::fileStamp(QDateTime::currentDateTime());
    QString name = stamped;
    for (int number = 2; isTaken(fileURL(name)); ++number) name = stamped + u'-' + QString::number(number);
    return name;
}

bool ProjectPackage::hasBackup() const { return isTaken(backupFile()); }

Project ProjectPackage::loadBackup() const { return decodeProject(FileOperations::readFile(backupFile())); }

Project ProjectPackage::restoreFromBackup() const {
    const QByteArray backupBytes = FileOperations::readFile(backupFile());
    const Project restored = decodeProject(backupBytes);
    if (isTaken(projectFile())) {
        const QString aside = fileURL(freeDamagedFileName());
        if (!QFile::rename(projectFile(), aside)) throw FileSystemError::moving(projectFile(), aside);
    }
    FileOperations::writeFileAtomically(projectFile(), backupBytes);
    return restored;
}

std::optional<QDateTime> ProjectPackage::modifiedDate() const {
    const QFileInfo info(projectFile());
    if (!info.exists()) return std::nullopt;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid()) return std::nullopt;
    return modified;
}

QString ProjectPackage::inputLogFile(const Project& project) const {
    const QString& name = project.media.inputLog;
    if (!isSinglePathComponent(name)) throw FileSystemError::reading(name);
    return fileURL(name);
}

InputLog ProjectPackage::loadInputLog(const Project& project) const {
    try {
        return readInputLog(project);
    } catch (const std::exception&) {
        return InputLog::empty;
    }
}

InputLog ProjectPackage::readInputLog(const Project& project) const {
    return InputLogFile::read(inputLogFile(project));
}

void ProjectPackage::saveInputLog(const InputLog& log, const Project& project) const {
    InputLogFile::write(log, inputLogFile(project));
    QFile::remove(inputLogJournalFile(project));
}

QString ProjectPackage::inputLogJournalFile(const Project& project) const {
    return InputLogJournal::pathBeside(inputLogFile(project));
}

InputLog ProjectPackage::loadInterruptedInputLog(const Project& project) const {
    try {
        const QString journal = inputLogJournalFile(project);
        if (QFileInfo::exists(journal)) return InputLogJournal::read(journal);
    } catch (const std::exception&) {
        // An unreadable journal leaves the log file, if any.
    }
    return loadInputLog(project);
}

qint64 ProjectPackage::diskSize() const {
    qint64 total = 0;
    QDirIterator entries(url, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        struct stat status {};
        if (::lstat(QFile::encodeName(entries.next()).constData(), &status) == 0 && S_ISREG(status.st_mode))
            total += static_cast<qint64>(status.st_blocks) * 512; // st_blocks counts 512-byte units
    }
    return total;
}

QByteArray ProjectPackage::encodeSanitized(const Project& project) {
    if (std::optional<QByteArray> bytes = JsonCoding::encode(project.toJson())) return *bytes;
    if (std::optional<QByteArray> bytes = JsonCoding::encode(ProjectStore::sanitizingCoders(project).toJson()))
        return *bytes;
    throw EncodingError();
}

} // namespace vistrel
