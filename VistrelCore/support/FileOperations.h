#pragma once

// File operations of the stores, each reporting a failure as a FileSystemError. Paths are
// absolute local paths. None of them ever replaces an item it did not create, except
// writeFileAtomically, whose job is to replace one file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace vistrel::FileOperations {

// The most a document of a package or a store (project.json, the input log, shot.json, a list
// file) may hold: far beyond any real one, and small enough to read into memory.
constexpr qint64 kMaxDocumentBytes = qint64(256) << 20;

// Opens a regular file of at most `maxBytes` for reading. Anything else at `path` (a pipe, which
// would block the reader forever, a device such as /dev/zero, which never ends, a folder) and a
// file larger than that are refused with a FileSystemError; a link is followed to what it names.
std::unique_ptr<QFile> openRegularFile(const QString& path, qint64 maxBytes = kMaxDocumentBytes);

// The whole content of a regular file of at most `maxBytes`, opened as openRegularFile does; a
// file that grows past the limit while it is read is refused too.
QByteArray readFile(const QString& path, qint64 maxBytes = kMaxDocumentBytes);

// Replaces the file at `path` in one step: a reader sees the old bytes or the new ones, never a
// mix. The bytes go into a partial file of their own beside it (PartialFile), are synced to the
// disk and only then moved onto `path`, keeping the old file's permissions; a write that did not
// reach the disk is a FileSystemError with the system's reason, at every size, and leaves the old
// file as it was and nothing beside it. A link, a folder or a special item at `path` is refused
// (FileSystemError::notReplaceable): a writer never writes through a link.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Where a save keeps the file it replaces, and whether the save may go ahead without it.
struct Backup {
    QString path;
    bool required = true;
};

// Writes as above and keeps the file it replaces as `backup.path`, as keepCopyOf would, but the
// backup takes its place only once the new bytes are on the disk, just before they take theirs:
// a save that fails leaves the file and its backup as they were. Nothing at `path`: nothing to
// keep. A backup that cannot be made stops the save when it is required (the file unchanged), and
// is left as it was otherwise.
void writeFileAtomically(const QString& path, const QByteArray& bytes, const Backup& backup);

// What a writer may replace: nothing, or a regular file (or a folder, for a writer of folders).
// Anything else at `path`, a link above all, is refused with FileSystemError::notReplaceable;
// a final link is never followed.
enum class Replacing { file, folder };
void checkReplaceable(const QString& path, Replacing replacing = Replacing::file);

// Makes `destination` (in the folder of `source`) hold what the regular file `source` holds,
// without rewriting its bytes through a path that may fail: a hard link, or on a file system
// without them a copy written as writeFileAtomically writes. Replaces `destination` in one step.
void keepCopyOf(const QString& source, const QString& destination);

// Creates a folder with the folders above it; an existing folder is fine.
void createFolders(const QString& path);

// Creates one folder whose parent exists. False when something is at `path` already.
bool createFolderIfFree(const QString& path);

// Copies a file or a whole folder to `destination`, which must not exist. Symbolic links are
// copied as links; sockets and pipes are left out. A failure removes the partial copy.
void copyItem(const QString& source, const QString& destination);

// Moves the folder `source` to `destination`, copying when the two lie on different file
// systems. False, with nothing moved, when something is at `destination` already.
bool moveFolderIfFree(const QString& source, const QString& destination);

// Removes a file, a link or a folder with its content; errors are ignored. A link is removed
// itself, never followed.
void removeQuietly(const QString& path);

} // namespace vistrel::FileOperations
