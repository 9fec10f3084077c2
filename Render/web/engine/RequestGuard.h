#pragma once

#include "Render/web/engine/NavigationPolicy.h"

#include <QMutex>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace vistrel {

// Stops every request of a rendered page that the navigation policy refuses, before the engine
// sends it, and remembers the main frame's last refused address so that the render can name it.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestGuard(NavigationPolicy policy, QObject* parent = nullptr)
        : QWebEngineUrlRequestInterceptor(parent), policy_(std::move(policy)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // The main-frame address refused last, empty when none was.
    QUrl refusedMainFrame() const;
    // The main-frame address requested last (after redirects).
    QUrl lastMainFrame() const;

private:
    const NavigationPolicy policy_;
    mutable QMutex mutex_; // the engine may call from its network thread
    QUrl refusedMainFrame_;
    QUrl lastMainFrame_;
};

} // namespace vistrel
