#include "VistrelCore/sharing/ShareFailure.h"

#include "VistrelCore/sharing/StorageReplies.h"

#include <QCoreApplication>

namespace vistrel {

namespace {

QString describeFailure(ShareFailure::Kind kind, int status, const QString& body) {
    switch (kind) {
    case ShareFailure::Kind::uploadFailed:
        return QCoreApplication::translate("ShareFailure", "Upload failed (HTTP %1). ").arg(status) +
               StorageReplies::firstCharacters(StorageReplies::errorMessage(body), 200);
    case ShareFailure::Kind::notConfigured:
        return QCoreApplication::translate("ShareFailure", "Set up a storage bucket in Settings › Storage first.");
    case ShareFailure::Kind::badEndpoint:
        return QCoreApplication::translate("ShareFailure", "The storage endpoint URL isn't valid.");
    case ShareFailure::Kind::insecureEndpoint:
        return QCoreApplication::translate(
            "ShareFailure", "The storage endpoint must start with https:// (plain http only reaches this computer).");
    case ShareFailure::Kind::offline:
        return QCoreApplication::translate(
            "ShareFailure", "Couldn't reach your storage. Check your internet connection and try again.");
    }
    return {};
}

} // namespace

ShareFailure::ShareFailure(Kind kind, int status, QString body)
    : UserFacingError(describeFailure(kind, status, body)), kind_(kind), status_(status), body_(std::move(body)) {}

} // namespace vistrel
