#pragma once

#include "VistrelCore/shots/WebCaptureOptions.h"

#include <QString>
#include <QUrl>

namespace vistrel {

// Whether a render may reach this computer and the local network. Only the user's own answer to
// the local-network question allows it.
enum class LocalAccess { refused, allowed };

// What to render and how.
struct WebRenderRequest {
    enum class Source {
        address, // `url`, an http or https address
        html,    // `html`, laid out against `url` as its base (may be empty)
        file     // `url`, a local HTML file the user chose; it may load files from its own folder
    };
    Source source = Source::address;
    QUrl url;
    QString html;
    WebCaptureOptions options;
    LocalAccess local = LocalAccess::refused;
    double scale = 2; // pixels per CSS pixel, clamped to 1…3 (2 when not finite)
};

} // namespace vistrel
