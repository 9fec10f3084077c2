#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// Why a project package could not be saved. The description is what the user is told.
class ProjectFileError : public UserFacingError {
public:
    enum class Kind { packageMissing, newerVersion };

    // The package folder at `packagePath` is gone.
    static ProjectFileError packageMissing(const QString& packagePath);
    // The project, or the file it would replace, has a newer format than this release writes.
    static ProjectFileError newerVersion();

    Kind kind() const { return kind_; }
    // Only for packageMissing.
    const QString& packagePath() const { return packagePath_; }


    bool operator==(const ProjectFileError& other) const {
        return kind_ == other.kind_ && (kind_ != Kind::packageMissing || packagePath_ == other.packagePath_);
    }

private:
    ProjectFileError(Kind kind, QString packagePath);
    static QString describe(Kind kind, const QString& packagePath);

    Kind kind_;
    QString packagePath_;
};

} // namespace vistrel
