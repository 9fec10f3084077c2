#include "Render/web/engine/CapturePage.h"

namespace vistrel {

CapturePage::CapturePage(QWebEngineProfile* profile, NavigationPolicy policy, QObject* parent)
    : QWebEnginePage(profile, parent), policy_(std::move(policy)) {}

bool CapturePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (!isMainFrame) return policy_.subFrame(url);
    switch (policy_.mainFrame(url)) {
    case NavigationPolicy::Verdict::allow: return true;
    case NavigationPolicy::Verdict::block:
        if (onBlocked) onBlocked(url);
        return false;
    }
    return false;
}

QWebEnginePage* CapturePage::createWindow(WebWindowType) {
    return nullptr; // pop-ups and new windows are not opened
}

void CapturePage::javaScriptAlert(const QUrl&, const QString&) {}

bool CapturePage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool CapturePage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString* result) {
    if (result) result->clear();
    return false;
}

} // namespace vistrel
