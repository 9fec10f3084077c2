#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

class FileSystemError;

// Why a shot package could not be read or saved. The description is what the user is told.
class ShotFileError : public UserFacingError {
public:
    enum class Kind { missingFile, damaged, packageMissing, newerVersion, writeFailed };

    // "<name> is missing from the shot."
    static ShotFileError missingFile(const QString& name);
    // "shot.json is damaged. Vistrel won't change it."
    static ShotFileError damaged();
    // "The shot was moved or deleted."
    static ShotFileError packageMissing();
    static ShotFileError newerVersion();
    // "The shot couldn't be saved: <reason>"
    static ShotFileError writeFailed(const QString& reason);
    // "Saving “<title>” failed: <the system's reason>.": shot.json could not be written.
    static ShotFileError savingFailed(const QString& title, const FileSystemError& error);

    Kind kind() const { return kind_; }

private:
    ShotFileError(Kind kind, QString description) : UserFacingError(std::move(description)), kind_(kind) {}
    Kind kind_;
};

} // namespace vistrel
