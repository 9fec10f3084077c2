#include "Render/web/WebRenderError.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vistrel {

QString WebRenderError::description() const {
    const auto tr = [](const char* text, int n = -1) { return QCoreApplication::translate("WebRenderError", text, nullptr, n); };
    switch (kind) {
    case Kind::timedOut: {
        // The time the render really had: a budget under a second is given one second, so 0.4 s
        // reads "1 second", never "0 seconds".
        const double budget = std::isfinite(seconds) ? std::clamp(seconds, 1.0, 1e6) : 1.0;
        return tr("The page didn't finish loading within %n seconds.", int(std::floor(budget)));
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
