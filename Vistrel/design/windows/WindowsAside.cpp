#include "Vistrel/design/windows/WindowsAside.h"

#include <QApplication>
#include <QTimer>

namespace vistrel {

void WindowsAside::stepAside(std::function<void(Hold)> then) {
    auto hold = std::make_shared<WindowsAside>();
    if (!hold->hidAny()) return then(std::move(hold));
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
    // manager places a window mapped again as a new one (at the top of the screen), unless it is
    // told its place.
    for (const auto& [window, place] : std::exchange(hidden_, {}))
        if (window) {
            window->move(place);
            window->show();
        }
}

} // namespace vistrel
