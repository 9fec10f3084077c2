#include "Render/web/engine/NavigationPolicy.h"

#include "VistrelCore/shots/WebCapturePolicy.h"

#include <QFileInfo>

namespace vistrel {
namespace {

bool isWeb(const QString& scheme) { return scheme == u"http" || scheme == u"https" || scheme == u"ws" || scheme == u"wss"; }

} // namespace

NavigationPolicy::NavigationPolicy(const WebRenderRequest& request) : local_(request.local), source_(request.source) {
    if (source_ == WebRenderRequest::Source::file) {
        const QFileInfo file(request.url.toLocalFile());
        chosenFile_ = file.canonicalFilePath();
        if (!chosenFile_.isEmpty()) chosenFolder_ = file.canonicalPath() + u'/';
    }
}

bool NavigationPolicy::webHostAllowed(const QUrl& url) const {
    if (local_ == LocalAccess::allowed || url.host().isEmpty()) return true;
    return !WebCapturePolicy::isLocal(url.host());
}

bool NavigationPolicy::insideChosenFolder(const QUrl& url) const {
    if (chosenFolder_.isEmpty() || !url.isLocalFile()) return false;
    // The canonical path, so that neither ".." nor a symbolic link leads out of the folder.
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !path.isEmpty() && path.startsWith(chosenFolder_);
}

NavigationPolicy::Verdict NavigationPolicy::mainFrame(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"about") return Verdict::allow;
    if (scheme == u"http" || scheme == u"https") return webHostAllowed(url) ? Verdict::allow : Verdict::block;
    // The HTML entry loads its text as a data address; the file entry the chosen file.
    if (scheme == u"data") return source_ == WebRenderRequest::Source::html || local_ == LocalAccess::allowed ? Verdict::allow : Verdict::block;
    if (scheme == u"file") {
        const bool chosen = !chosenFile_.isEmpty() && QFileInfo(url.toLocalFile()).canonicalFilePath() == chosenFile_;
        return chosen ? Verdict::allow : Verdict::block;
    }
    return Verdict::block;
}

bool NavigationPolicy::subFrame(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"about" || scheme == u"data" || scheme == u"blob") return true;
    if (scheme == u"http" || scheme == u"https") return webHostAllowed(url);
    if (scheme == u"file") return insideChosenFolder(url);
    return false;
}

bool NavigationPolicy::request(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    if (isWeb(scheme)) return webHostAllowed(url);
    if (scheme == u"file") return insideChosenFolder(url);
    // Addresses the engine serves itself (data, blob, about, its own internal schemes) reach
    // no network.
    return scheme == u"data" || scheme == u"blob" || scheme == u"about";
}

} // namespace vistrel
