#include "Vistrel/design/windows/WindowsAside.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace vistrel {

void WindowsAside::stepAside(std::function<void(Hold)> then, Wait wait) {
    auto hold = std::make_shared<WindowsAside>();
    if (!hold->hidAny() || wait == Wait::none) return then(std::move(hold));
    QTimer::singleShot(kUnmapMs, qApp, [then = std::move(then), hold]() mutable { then(std::move(hold)); });
}

WindowsAside::WindowsAside() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized()) hidden_.emplace_back(window, window->pos());
    for (const auto& [window, place] : hidden_) window->hide();
}

WindowsAside::~WindowsAside() {
    bringBack();
}

void WindowsAside::bringBack() {
    // A window closed for good meanwhile stays closed. Each comes back where it was: a window
    // manager places a window mapped again as a new one, unless it is told its place. A widget
    // moved to where it already is tells the window system nothing, so a window the window
    // manager had placed would still go without a place: its native window takes it as its own.
    for (const auto& [window, place] : std::exchange(hidden_, {}))
        if (window) {
            window->move(place);
            if (QWindow* handle = window->windowHandle()) handle->setFramePosition(place);
            window->show();
        }
}

} // namespace vistrel
