#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// Failures shared by several areas of the application. The description is what the user is told.
class VistrelError : public UserFacingError {
public:
    enum class Kind { toolFailed, missingMedia, exportFailed, notFound, invalidArchive, archiveHoldsLink };

    static VistrelError toolFailed(const QString& toolPath, int exitStatus);
    static VistrelError missingMedia(const QString& fileName);
    static VistrelError exportFailed(const QString& message);
    static VistrelError notFound(const QString& name);
    static VistrelError invalidArchive();
    // An archive with a symbolic link among its entries, which no project holds: unpacked, it
    // could lead a later write anywhere. `entryName` is the archive's own text, cleaned here.
    static VistrelError archiveHoldsLink(const QString& entryName);

    Kind kind() const { return kind_; }
    // The tool path, file name, message, name or entry name the error carries; empty for
    // invalidArchive.
    const QString& subject() const { return subject_; }
    // Only for toolFailed.
    int exitStatus() const { return exitStatus_; }


    bool operator==(const VistrelError& other) const {
        return kind_ == other.kind_ && subject_ == other.subject_ && exitStatus_ == other.exitStatus_;
    }

private:
    VistrelError(Kind kind, QString subject, int exitStatus = 0);
    static QString describe(Kind kind, const QString& subject, int exitStatus);

    Kind kind_;
    QString subject_;
    int exitStatus_;
};

} // namespace vistrel
