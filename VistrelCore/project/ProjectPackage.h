#pragma once

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vistrel {

// The handle on one project package: a folder "<name>.vistrel" holding "project.json", its
// backup "project.json.bak", and the media and input log files the document names. Every call
// goes to the disk; there is no cache and no lock, so callers serialise their use of a package.
//
// Failures are thrown: FileSystemError for the disk, DecodingError for a document that cannot
// be read, EncodingError for one that cannot be written, ProjectFileError for the rules of
// saving.
struct ProjectPackage {
    static inline const QString projectFileName = QStringLiteral("project.json");
    static inline const QString backupFileName = QStringLiteral("project.json.bak");
    // Followed by a time stamp (ProjectStore::fileStamp).
    static inline const QString damagedFilePrefix = QStringLiteral("project.json.damaged-");

    // Absolute path of the package folder.
    QString url;

    explicit ProjectPackage(QString url) : url(std::move(url)) {}

    // The path of `name` inside the package.
    QString fileURL(const QString& name) const;
    QString projectFile() const { return fileURL(projectFileName); }
    QString backupFile() const { return fileURL(backupFileName); }

    Project load() const;
    // Removes what killed saves of the document, its backup or its input log left in the package
    // (PartialFile::removeAbandoned); load and save do it first.
    void removeAbandonedPartials() const;

    // Whether a save may go ahead when the previous document could not be kept as the backup.
    enum class Backup { whenPossible, required };

    // Writes `project` with a fresh `modifiedAt` and answers the bytes written. The previous
    // document becomes the backup once the new one is on the disk, so a failed save leaves both
    // as they were; a previous file that does not decode is kept aside under a damaged name
    // instead, so a good backup is never replaced by garbage. Neither a project nor a file of a
    // newer format is ever overwritten. With Backup::required a backup that cannot be made stops
    // the save with its FileSystemError, the document unchanged.
    QByteArray save(const Project& project, Backup backup = Backup::whenPossible) const;

    bool hasBackup() const;
    Project loadBackup() const;
    // Moves the current document aside under a damaged name, puts a copy of the backup in its
    // place (the backup stays) and answers the restored project.
    Project restoreFromBackup() const;

    // When "project.json" last changed; absent when that cannot be read.
    std::optional<QDateTime> modifiedDate() const;

    // The input log the project names; an empty log when it is missing or cannot be read.
    InputLog loadInputLog(const Project& project) const;
    // The same, throwing instead.
    InputLog readInputLog(const Project& project) const;
    // Writes the whole log; the take's journal (inputLogJournalFile), which it replaces, goes once
    // the log is on the disk.
    void saveInputLog(const InputLog& log, const Project& project) const;
    // Where a take that is recording keeps its input log (InputLogJournal) until it is finished.
    QString inputLogJournalFile(const Project& project) const;
    // The input log of a take that ended without its stop: what its journal holds when it left
    // one, else the log file's (loadInputLog).
    InputLog loadInterruptedInputLog(const Project& project) const;

    // Bytes allocated on disk by the regular files of the package, hidden ones included; 0 when
    // the folder cannot be read.
    qint64 diskSize() const;

    // The bytes save() writes: the shared encoding, or, when the project holds a non-finite
    // number, the encoding of the project after a round trip through the sanitising coders,
    // which replaces those numbers by their fields' defaults.
    static QByteArray encodeSanitized(const Project& project);

    bool operator==(const ProjectPackage&) const = default;

private:
    QString inputLogFile(const Project& project) const;
    QString freeDamagedFileName() const;
};

} // namespace vistrel
