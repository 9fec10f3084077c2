#include "VistrelCore/support/VistrelError.h"

namespace vistrel {

VistrelError::VistrelError(Kind kind, QString subject, int exitStatus)
    : kind_(kind), subject_(std::move(subject)), exitStatus_(exitStatus), what_(description().toUtf8()) {}

VistrelError VistrelError::toolFailed(const QString& toolPath, int exitStatus) {
    return {Kind::toolFailed, toolPath, exitStatus};
}

VistrelError VistrelError::missingMedia(const QString& fileName) { return {Kind::missingMedia, fileName}; }

VistrelError VistrelError::exportFailed(const QString& message) { return {Kind::exportFailed, message}; }

VistrelError VistrelError::notFound(const QString& name) { return {Kind::notFound, name}; }

VistrelError VistrelError::invalidArchive() { return {Kind::invalidArchive, {}}; }

QString VistrelError::description() const {
    switch (kind_) {
    case Kind::toolFailed:
        return QStringLiteral("%1 failed with exit code %2.").arg(subject_, QString::number(exitStatus_));
    case Kind::missingMedia:
        return QStringLiteral("The media file %1 is missing from the project.").arg(subject_);
    case Kind::exportFailed:
        return QStringLiteral("Export failed: ") + subject_;
    case Kind::notFound:
        return subject_ + QStringLiteral(" was not found.");
    case Kind::invalidArchive:
        return QStringLiteral("The file is not a Vistrel project archive.");
    }
    return {};
}

} // namespace vistrel
