#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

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
    static ShotFileError writeFailed(const QString& reason);

    Kind kind() const { return kind_; }

private:
    ShotFileError(Kind kind, QString description) : UserFacingError(std::move(description)), kind_(kind) {}
    Kind kind_;
};

} // namespace vistrel
