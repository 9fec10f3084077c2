#include "VistrelCore/project/ProjectFileError.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

ProjectFileError::ProjectFileError(Kind kind, QString packagePath)
    : UserFacingError(describe(kind, packagePath)), kind_(kind), packagePath_(std::move(packagePath)) {}

ProjectFileError ProjectFileError::packageMissing(const QString& packagePath) {
    return {Kind::packageMissing, packagePath};
}

ProjectFileError ProjectFileError::newerVersion() { return {Kind::newerVersion, {}}; }

QString ProjectFileError::describe(Kind kind, const QString& packagePath) {
    switch (kind) {
    case Kind::packageMissing:
        return QStringLiteral("The project %1 was moved or deleted.")
            .arg(QFileInfo(QDir::cleanPath(packagePath)).completeBaseName());
    case Kind::newerVersion:
        return QStringLiteral("This project was saved by a newer version of Vistrel. Update Vistrel to edit it.");
    }
    return {};
}

} // namespace vistrel
