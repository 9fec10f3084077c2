#pragma once

#include "Render/web/engine/NavigationPolicy.h"

#include <QWebEnginePage>

#include <functional>

namespace vistrel {

// The rendered page's answers to what a page asks of its browser: navigations by the policy,
// no new windows, and dialogs answered at once without showing anything.
class CapturePage : public QWebEnginePage {
    Q_OBJECT
public:
    CapturePage(QWebEngineProfile* profile, NavigationPolicy policy, QObject* parent = nullptr);

    // Told of a main-frame navigation the policy blocks, with its address.
    std::function<void(const QUrl&)> onBlocked;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    const NavigationPolicy policy_;
};

} // namespace vistrel
