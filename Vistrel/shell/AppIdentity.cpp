#include "Vistrel/shell/AppIdentity.h"

#include <QCoreApplication>

namespace vistrel {

void AppIdentity::apply(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("Vistrel"));
    app.setOrganizationDomain(QStringLiteral("vistrel.com"));
    app.setApplicationVersion(QStringLiteral(VISTREL_VERSION));
}

} // namespace vistrel
