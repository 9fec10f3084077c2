#pragma once

#include "Vistrel/hub/window/HubPage.h"

#include <functional>

class QVBoxLayout;

namespace vistrel {

namespace cloud {
struct Video;
}
class HubLinks;

// The user's hosted links: newest or largest first, with views, size, restrictions, expiry,
// upload state and viewers' reactions; copy, open in the browser, delete after asking. Signed out
// it shows the sign-in form instead. Titles and the service's texts show as plain text.
class SharedLinksPage final : public HubPage {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool(const QString& title, const QString& message)> confirmDelete;
        std::function<void(const QString& text)> copy;
        std::function<void(const QUrl& link)> open;
    };

    SharedLinksPage(HubLinks& links, Hooks hooks, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    QWidget* linkRow(const cloud::Video& video, QWidget* parent);
    QWidget* reactionsStrip(const cloud::Video& video, QWidget* parent);

    HubLinks& links_;
    Hooks hooks_;
    QWidget* body_ = nullptr;
    QWidget* signIn_ = nullptr; // kept while signed out, so its step survives redraws
};

} // namespace vistrel
