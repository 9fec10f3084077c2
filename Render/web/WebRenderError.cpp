#include "Render/web/WebRenderError.h"

#include <QCoreApplication>

#include <cmath>

namespace vistrel {

QString WebRenderError::description() const {
    const auto tr = [](const char* text) { return QCoreApplication::translate("WebRenderError", text); };
    switch (kind) {
    case Kind::timedOut: {
        // Whole seconds, never rounded up past what was waited: 0.4 s reads 0, 30 s reads 30.
        const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0;
        return tr("The page didn't finish loading within %1 seconds.").arg(qlonglong(whole));
    }
    case Kind::loadFailed: return tr("The page couldn't be loaded: %1").arg(detail);
    case Kind::redirectBlocked:
        return tr("The page redirected to %1, which is on your local network or not a web address. Allow local "
                  "addresses to capture it.")
            .arg(detail);
    case Kind::snapshotFailed: return tr("The page couldn't be drawn: %1").arg(detail);
    case Kind::unavailable: return tr("Web pages can't be rendered here: %1").arg(detail);
    case Kind::localAddress:
        return tr("%1 points to this computer or your local network. Allow local addresses to capture it.").arg(detail);
    case Kind::cancelled: return {};
    }
    return {};
}

} // namespace vistrel
