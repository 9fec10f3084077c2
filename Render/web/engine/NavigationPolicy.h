#pragma once

#include "Render/web/WebRenderRequest.h"

#include <QUrl>

namespace vistrel {

// What a rendered page may load, decided on the address alone; the filtering proxy then checks
// where each host really resolves to. A local file is loaded only when the user chose it: the
// chosen file itself in the main frame, and files of its own folder as its parts.
class NavigationPolicy {
public:
    enum class Verdict { allow, block }; // block: the render ends with redirectBlocked

    NavigationPolicy() = default;
    NavigationPolicy(const WebRenderRequest& request);

    // A navigation of the main frame (typed, a link, a redirect, a script's).
    Verdict mainFrame(const QUrl& url) const;
    // A navigation of an inline frame: it loads or it does not, the render goes on.
    bool subFrame(const QUrl& url) const;
    // Any request of the page (images, scripts, styles, frames, fetches, sockets).
    bool request(const QUrl& url) const;

private:
    bool webHostAllowed(const QUrl& url) const;
    bool insideChosenFolder(const QUrl& url) const;

    LocalAccess local_ = LocalAccess::refused;
    WebRenderRequest::Source source_ = WebRenderRequest::Source::address;
    QString chosenFile_;   // canonical path of the user's file, for Source::file
    QString chosenFolder_; // its folder, with a trailing "/"
};

} // namespace vistrel
