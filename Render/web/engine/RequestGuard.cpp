#include "Render/web/engine/RequestGuard.h"

#include <QMutexLocker>

namespace vistrel {

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    const bool mainFrame = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    const bool allowed = policy_.request(url);
    if (mainFrame) {
        QMutexLocker lock(&mutex_);
        lastMainFrame_ = url;
        if (!allowed) refusedMainFrame_ = url;
    }
    if (!allowed) info.block(true);
}

QUrl RequestGuard::refusedMainFrame() const {
    QMutexLocker lock(&mutex_);
    return refusedMainFrame_;
}

QUrl RequestGuard::lastMainFrame() const {
    QMutexLocker lock(&mutex_);
    return lastMainFrame_;
}

} // namespace vistrel
