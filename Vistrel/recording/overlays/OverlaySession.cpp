#include "Vistrel/recording/overlays/OverlaySession.h"

#include <utility>

namespace vistrel::OverlaySession {
namespace {

struct Current {
    QPointer<QObject> overlay;
    std::function<void()> cancel;
};

Current& current_() {
    static Current current;
    return current;
}

} // namespace

void begin(QObject* overlay, std::function<void()> cancel) {
    Current& now = current_();
    // Taken out first: the earlier overlay's cancel ends it, which must not clear the new one.
    std::function<void()> previous = std::exchange(now.cancel, nullptr);
    const QPointer<QObject> previousOverlay = std::exchange(now.overlay, nullptr);
    if (previousOverlay && previous) previous();
    now.overlay = overlay;
    now.cancel = std::move(cancel);
}

void end(QObject* overlay) {
    Current& now = current_();
    if (now.overlay != overlay) return;
    now.overlay = nullptr;
    now.cancel = nullptr;
}

QObject* current() {
    return current_().overlay;
}

void takeKeyboard(QWidget* layer) {
    layer->activateWindow();
    layer->setFocus(Qt::ActiveWindowFocusReason);
    layer->grabKeyboard();
}

} // namespace vistrel::OverlaySession
