#include "VistrelCore/support/FileFailureText.h"

#include <QFileInfo>

namespace vistrel {

QString fileFailureText(const QString& action, const QString& path, const QString& reason) {
    return failureText(action, QFileInfo(path).fileName(), reason);
}

QString failureText(const QString& action, const QString& name, const QString& reason) {
    return QStringLiteral("%1 “%2” failed: %3.").arg(action, name, reason);
}

} // namespace vistrel
