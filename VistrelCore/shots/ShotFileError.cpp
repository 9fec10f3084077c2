#include "VistrelCore/shots/ShotFileError.h"

#include "VistrelCore/support/FileFailureText.h"
#include "VistrelCore/support/FileSystemError.h"

namespace vistrel {

ShotFileError ShotFileError::missingFile(const QString& name) {
    return {Kind::missingFile, name + QStringLiteral(" is missing from the shot.")};
}

ShotFileError ShotFileError::damaged() {
    return {Kind::damaged, QStringLiteral("shot.json is damaged. Vistrel won't change it.")};
}

ShotFileError ShotFileError::packageMissing() {
    return {Kind::packageMissing, QStringLiteral("The shot was moved or deleted.")};
}

ShotFileError ShotFileError::newerVersion() {
    return {Kind::newerVersion,
            QStringLiteral("This shot was saved by a newer version of Vistrel. Vistrel won't change it.")};
}

ShotFileError ShotFileError::writeFailed(const QString& reason) {
    return {Kind::writeFailed, QStringLiteral("The shot couldn't be saved: ") + reason};
}

ShotFileError ShotFileError::savingFailed(const QString& title, const FileSystemError& error) {
    return {Kind::writeFailed, failureText(QStringLiteral("Saving"), title, error.reason())};
}

} // namespace vistrel
