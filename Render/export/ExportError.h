#pragma once

#include "VistrelCore/support/UserFacingError.h"

#include <QString>

namespace vistrel {

// An export failure the user reads, with its message as the description.
class ExportError : public UserFacingError {
public:
    enum class Kind {
        destinationIsFolder, // path
        destinationNotAFile, // path
        folderMissing,       // path of the destination's folder
        alreadyExporting,    // file name of the destination
        gifTooLong,          // seconds, limit
        emptyEdit,
    };

    static ExportError destinationIsFolder(const QString& path);
    static ExportError destinationNotAFile(const QString& path);
    static ExportError folderMissing(const QString& folderPath);
    static ExportError alreadyExporting(const QString& fileName);
    static ExportError gifTooLong(double seconds, double limit);
    static ExportError emptyEdit();

    Kind kind() const { return kind_; }
    // The path or file name; empty for gifTooLong and emptyEdit.
    const QString& subject() const { return subject_; }
    // Only for gifTooLong.
    double seconds() const { return seconds_; }
    double limit() const { return limit_; }

    bool operator==(const ExportError& other) const {
        return kind_ == other.kind_ && subject_ == other.subject_ && seconds_ == other.seconds_ &&
               limit_ == other.limit_;
    }

private:
    ExportError(Kind kind, QString subject, double seconds = 0, double limit = 0);

    Kind kind_;
    QString subject_;
    double seconds_;
    double limit_;
};

} // namespace vistrel
