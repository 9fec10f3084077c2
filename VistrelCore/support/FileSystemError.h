#pragma once

#include "VistrelCore/support/UserFacingError.h"

#include <cerrno>

namespace vistrel {

// A file or folder operation that failed: reading, writing, listing, copying or moving. The
// description names the item and the reason; `path` names the item at fault when the thrower
// knew it.
class FileSystemError : public UserFacingError {
public:
    enum class Kind {
        noSuchFile,   // the item, or a folder on its path, does not exist
        noPermission, // the item or its folder may not be read or written
        fileExists,   // something already occupies the destination
        other,
    };

    explicit FileSystemError(QString description) : FileSystemError(Kind::other, {}, std::move(description)) {}

    FileSystemError(Kind kind, QString path, QString description, QString systemReason = {})
        : UserFacingError(std::move(description)), kind_(kind), path_(std::move(path)),
          systemReason_(std::move(systemReason)) {}

    // Errors of a failed operation on `path`, their kind read from the file system as it is now
    // (what is missing, what may not be read or written).
    static FileSystemError reading(const QString& path);
    // Else a write names the system's reason, `errorNumber` (an errno): by default the one the
    // failed call just left, so call it straight after that call. 0 gives no reason.
    static FileSystemError writing(const QString& path, int errorNumber = errno);
    static FileSystemError copying(const QString& source, const QString& destination);
    static FileSystemError moving(const QString& source, const QString& destination);
    static FileSystemError listing(const QString& folderPath);
    static FileSystemError alreadyExists(const QString& path);
    // A reader met something other than a regular file (a pipe, a device, a folder), or a file
    // larger than it reads.
    static FileSystemError notRegularFile(const QString& path);
    static FileSystemError tooLarge(const QString& path);
    // A writer found a link, a folder or another special item where it replaces a file: it
    // never writes through a link, nor replaces what is not a file.
    static FileSystemError notReplaceable(const QString& path);

    Kind kind() const { return kind_; }
    const QString& path() const { return path_; }
    // Why, as the end of a sentence that names what the user knows in place of the file
    // (failureText): the system's reason when it gave one ("No space left on device"), else the
    // description without its full stop.
    QString reason() const;

private:
    Kind kind_;
    QString path_;
    QString systemReason_;
};

} // namespace vistrel
