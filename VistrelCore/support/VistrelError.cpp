#include "VistrelCore/support/VistrelError.h"

#include "VistrelCore/support/OutsideText.h"

namespace vistrel {

VistrelError::VistrelError(Kind kind, QString subject, int exitStatus)
    : UserFacingError(describe(kind, subject, exitStatus)), kind_(kind), subject_(std::move(subject)),
      exitStatus_(exitStatus) {}

VistrelError VistrelError::toolFailed(const QString& toolPath, int exitStatus) {
    return {Kind::toolFailed, toolPath, exitStatus};
}

VistrelError VistrelError::missingMedia(const QString& fileName) { return {Kind::missingMedia, fileName}; }

VistrelError VistrelError::exportFailed(const QString& message) { return {Kind::exportFailed, message}; }

VistrelError VistrelError::notFound(const QString& name) { return {Kind::notFound, name}; }

VistrelError VistrelError::invalidArchive() { return {Kind::invalidArchive, {}}; }

VistrelError VistrelError::archiveHoldsLink(const QString& entryName) {
    return {Kind::archiveHoldsLink, OutsideText::clean(entryName, {.maxCharacters = 80})};
}

QString VistrelError::describe(Kind kind, const QString& subject, int exitStatus) {
    switch (kind) {
    case Kind::toolFailed:
        return QStringLiteral("%1 failed with exit code %2.").arg(subject, QString::number(exitStatus));
    case Kind::missingMedia:
        return QStringLiteral("The media file %1 is missing from the project.").arg(subject);
    case Kind::exportFailed:
        return QStringLiteral("Export failed: ") + subject;
    case Kind::notFound:
        return subject + QStringLiteral(" was not found.");
    case Kind::invalidArchive:
        return QStringLiteral("The file is not a Vistrel project archive.");
    case Kind::archiveHoldsLink:
        return QStringLiteral("The file is not a Vistrel project archive: it holds a link, “%1”.").arg(subject);
    }
    return {};
}

} // namespace vistrel
