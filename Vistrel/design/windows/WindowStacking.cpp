#include "Vistrel/design/windows/WindowStacking.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace vistrel::WindowStacking {
namespace {

constexpr int kPollMs = 20;

bool onScreen(const QPointer<QWidget>& window) {
    if (!window || !window->isVisible()) return true;
    return window->windowHandle() && window->windowHandle()->isExposed();
}

} // namespace

void onceShown(std::vector<QPointer<QWidget>> windows, std::function<void()> then) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(kPollMs);
    const QDeadlineTimer limit(kShownLimitMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, limit, windows = std::move(windows), then = std::move(then)] {
        if (!std::all_of(windows.begin(), windows.end(), onScreen) && !limit.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

void raiseOnceShown(std::vector<QPointer<QWidget>> bottomToTop, QPointer<QWidget> active) {
    std::vector<QPointer<QWidget>> waited = bottomToTop;
    if (active) waited.push_back(active);
    onceShown(std::move(waited), [bottomToTop = std::move(bottomToTop), active] {
        for (const QPointer<QWidget>& window : bottomToTop)
            if (window && window->isVisible()) window->raise();
        if (active && active->isVisible()) {
            active->raise();
            active->activateWindow();
        }
    });
}

void lowerOnceShown(std::vector<QPointer<QWidget>> windows) {
    onceShown(windows, [windows] {
        for (const QPointer<QWidget>& window : windows)
            if (window && window->isVisible()) window->lower();
    });
}

} // namespace vistrel::WindowStacking
