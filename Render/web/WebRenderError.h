#pragma once

#include <QString>

namespace vistrel {

// Why a page render ended without a page. `cancelled` is the caller's own stop and has no text.
struct WebRenderError {
    enum class Kind { timedOut, loadFailed, redirectBlocked, snapshotFailed, unavailable, localAddress, cancelled };
    Kind kind = Kind::loadFailed;
    QString detail;     // the reason, the blocked address or the host
    double seconds = 0; // for timedOut: the caller's time-out (the render had at least 1 s)

    static WebRenderError timedOut(double seconds) { return {Kind::timedOut, {}, seconds}; }
    static WebRenderError of(Kind kind, const QString& detail = {}) { return {kind, detail, 0}; }

    // The sentence for the user, e.g. "The page didn't finish loading within 30 seconds.".
    QString description() const;

    bool operator==(const WebRenderError&) const = default;
};

} // namespace vistrel
