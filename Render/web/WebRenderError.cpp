#include "Render/web/WebRenderError.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vistrel {

QString WebRenderError::description() const {
    switch (kind) {
    case Kind::timedOut: {
        // The time the render really had: a budget under a second is given one second, so 0.4 s
        // reads "1 second", never "0 seconds".
        const double budget = std::isfinite(seconds) ? std::clamp(seconds, 1.0, 1e6) : 1.0;
        const int whole = int(std::floor(budget));
        return QCoreApplication::translate("WebRenderError", "The page didn't finish loading within %n seconds.",
                                           nullptr, whole);
    }
    case Kind::loadFailed:
        return QCoreApplication::translate("WebRenderError", "The page couldn't be loaded: %1").arg(detail);
    case Kind::redirectBlocked:
        return QCoreApplication::translate("WebRenderError",
                                           "The page redirected to %1, which is on your local network or not a web "
                                           "address. Allow local addresses to capture it.")
            .arg(detail);
    case Kind::snapshotFailed:
        return QCoreApplication::translate("WebRenderError", "The page couldn't be drawn: %1").arg(detail);
    case Kind::unavailable:
        return QCoreApplication::translate("WebRenderError", "Web pages can't be rendered here: %1").arg(detail);
    case Kind::localAddress:
        return QCoreApplication::translate("WebRenderError", "%1 points to this computer or your local network. Allow "
                                                             "local addresses to capture it.")
            .arg(detail);
    case Kind::cancelled: return {};
    }
    return {};
}

} // namespace vistrel
